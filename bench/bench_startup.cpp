// Start-up time and memory of the pendant program against its floor.
//
// The pendant (build/pendant/velmo) starts offscreen against the controller
// simulator (velmo-sim, a process of its own); its start-up probe
// ($VELMO_STARTUP_PROBE) reports once the main window is built and ends the
// program there. The floor is the smallest Qt Widgets program with a window
// of the same size (startup_floor.cpp). Both are started the same number of
// times, one after the other in turn, so that they share the machine's load;
// a run's time is from the spawn to the probe's line, its memory the
// resident set the probe reports at that moment. The processor time of the
// programs is printed too: on a loaded machine it varies less than the wall
// time.
//
// Goals: start-up at most 5 times the floor, memory at most 3 times.
//
//   build/bench/bench_startup [--runs N]
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

struct Child {
    pid_t pid = -1;
    int out = -1;   // the child's standard output
};

// Starts a program with extra environment entries, its standard output on a
// pipe.
Child spawn(const std::string &program, const std::vector<std::string> &args, const std::vector<std::string> &extraEnv)
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    // The programs' own debug output would bury the figures.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> env = extraEnv;
    for (char **e = environ; *e; ++e) {
        const std::string entry(*e);
        const std::string name = entry.substr(0, entry.find('='));
        const bool overridden = std::any_of(extraEnv.begin(), extraEnv.end(), [&](const std::string &x) {
            return x.compare(0, name.size() + 1, name + "=") == 0;
        });
        if (!overridden)
            env.push_back(entry);
    }
    std::vector<char *> envp;
    for (std::string &e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> argStore = args;
    argStore.insert(argStore.begin(), program);
    std::vector<char *> argv;
    for (std::string &a : argStore)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    Child child;
    const int rc = posix_spawn(&child.pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        std::fprintf(stderr, "bench_startup: cannot start %s: %s\n", program.c_str(), std::strerror(rc));
        return {};
    }
    child.out = fds[0];
    return child;
}

// Reads the child's output until a line starting with `prefix` or until
// `timeoutMs`; the line, or "" on time-out or end of output.
std::string readLine(int fd, const std::string &prefix, int timeoutMs)
{
    std::string buffer;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        size_t start = 0;
        for (size_t end; (end = buffer.find('\n', start)) != std::string::npos; start = end + 1) {
            const std::string line = buffer.substr(start, end - start);
            if (line.compare(0, prefix.size(), prefix) == 0)
                return line;
        }
        buffer.erase(0, start);
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return {};
        pollfd p {fd, POLLIN, 0};
        if (poll(&p, 1, int(left.count())) <= 0)
            continue;
        char chunk[4096];
        const ssize_t n = read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return {};
        buffer.append(chunk, size_t(n));
    }
}

struct Sample {
    double ms = 0;      // wall time from the spawn to the probe's line
    double cpuMs = 0;   // the program's processor time (user and system), all threads
    long rssKib = 0;
};

// One start: from the spawn to the probe's line.
bool measure(const std::string &program, const std::vector<std::string> &env, Sample &sample)
{
    const auto t0 = std::chrono::steady_clock::now();
    Child child = spawn(program, {}, env);
    if (child.pid < 0)
        return false;
    const std::string line = readLine(child.out, "velmo-startup-probe ", 60000);
    const auto t1 = std::chrono::steady_clock::now();
    close(child.out);
    int status = 0;
    if (line.empty())
        kill(child.pid, SIGKILL);
    rusage usage {};
    wait4(child.pid, &status, 0, &usage);
    if (line.empty()) {
        std::fprintf(stderr, "bench_startup: %s gave no probe line\n", program.c_str());
        return false;
    }
    sample.ms = std::chrono::duration<double, std::milli>(t1 - t0).count();
    sample.cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
                   + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    const size_t at = line.find("rss_kib=");
    sample.rssKib = at == std::string::npos ? 0 : std::atol(line.c_str() + at + 8);
    return true;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string loadAverage()
{
    std::string text;
    if (FILE *f = std::fopen("/proc/loadavg", "r")) {
        char buf[128] = {};
        if (std::fgets(buf, sizeof buf, f))
            text = buf;
        std::fclose(f);
    }
    const size_t cut = text.find(' ', text.find(' ', text.find(' ') + 1) + 1);
    return text.substr(0, cut);
}

struct Summary {
    double ms, cpuMs, mib;
};

Summary summarise(const char *name, const std::vector<Sample> &samples)
{
    std::vector<double> ms, cpu, rss;
    for (const Sample &s : samples) {
        ms.push_back(s.ms);
        cpu.push_back(s.cpuMs);
        rss.push_back(double(s.rssKib) / 1024.0);
    }
    const Summary out {median(ms), median(cpu), median(rss)};
    std::printf("%-8s start-up ms: median %7.1f  min %7.1f  max %7.1f   processor ms: median %7.1f   resident MiB: "
                "median %6.1f\n",
                name, out.ms, *std::min_element(ms.begin(), ms.end()), *std::max_element(ms.begin(), ms.end()),
                out.cpuMs, out.mib);
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    int runs = 15;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
    }
    char rootTemplate[] = "/tmp/velmo-bench-startup-XXXXXX";
    if (!mkdtemp(rootTemplate)) {
        std::perror("bench_startup: mkdtemp");
        return 1;
    }
    const std::string root = rootTemplate;

    // The controller simulator on free loopback ports.
    Child sim = spawn(VELMO_SIMULATOR, {"--link-port", "0", "--file-port", "0", "--position-ms", "0"}, {});
    const std::string listening = readLine(sim.out, "velmo-sim: listening on ", 10000);
    unsigned linkPort = 0, filePort = 0;
    char address[64] = {};
    if (listening.empty()
        || std::sscanf(listening.c_str(), "velmo-sim: listening on %63[^:]:%u (link) and :%u", address, &linkPort, &filePort)
            != 3) {
        std::fprintf(stderr, "bench_startup: the simulator did not start\n");
        if (sim.pid > 0)
            kill(sim.pid, SIGKILL);
        return 1;
    }

    const std::vector<std::string> common = {"QT_QPA_PLATFORM=offscreen", "VELMO_STARTUP_PROBE=1"};
    std::vector<std::string> pendantEnv = common;
    pendantEnv.insert(pendantEnv.end(), {"VELMO_ROOT=" + root, "VELMO_CONTROLLER_IP=" + std::string(address),
                                         "VELMO_LINK_PORT=" + std::to_string(linkPort),
                                         "VELMO_FILE_PORT=" + std::to_string(filePort)});

    // The first start creates the databases and folders; it is not counted,
    // like one start of each program that brings its files into the cache.
    Sample warm;
    bool ok = measure(VELMO_PENDANT, pendantEnv, warm) && measure(VELMO_FLOOR, common, warm);
    std::vector<Sample> pendant, floor;
    for (int i = 0; ok && i < runs; ++i) {
        Sample a, b;
        ok = measure(VELMO_FLOOR, common, a) && measure(VELMO_PENDANT, pendantEnv, b);
        floor.push_back(a);
        pendant.push_back(b);
    }
    kill(sim.pid, SIGTERM);
    waitpid(sim.pid, nullptr, 0);
    close(sim.out);
    if (!ok)
        return 1;

    std::printf("bench_startup: %d runs each, load average %s, %ld cores online\n", runs, loadAverage().c_str(),
                sysconf(_SC_NPROCESSORS_ONLN));
    const Summary f = summarise("floor", floor);
    const Summary p = summarise("pendant", pendant);
    std::printf("start-up ratio %.2f (goal <= 5)   memory ratio %.2f (goal <= 3)   processor-time ratio %.2f\n",
                p.ms / f.ms, p.mib / f.mib, p.cpuMs / f.cpuMs);
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
    return 0;
}
