// The floor of the start-up benchmark: the smallest Qt Widgets program with a
// window of the pendant's size. It reports like the pendant's start-up probe
// (bench_startup.cpp) once its window is built and shown, and ends at once.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

long residentKib()
{
    long kib = 0;
    if (FILE *status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status))
            if (std::sscanf(line, "VmRSS: %ld", &kib) == 1)
                break;
        std::fclose(status);
    }
    return kib;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(1181, 600);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Hello")));
    window.show();
    std::printf("velmo-startup-probe rss_kib=%ld\n", residentKib());
    std::fflush(stdout);
    std::_Exit(0);
}
