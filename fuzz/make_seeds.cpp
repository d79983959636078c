// Writes the seed corpora of the fuzz targets (run by fuzz/run.sh):
//   frame/        frames of every size class, among them payloads at and just
//                 under the 65,535-byte limit, one with a broken checksum and
//                 one behind a small frame (run with -max_len 140000);
//   instruction/  the job corpus files as they are, the JSON form of every
//                 instruction they hold, and the shapes that once crashed;
//   simulator/    one record per request code the simulator's sources name,
//                 on each channel, with an empty, a typical and a non-object
//                 payload, plus a job session (new, open, insert, modify,
//                 points).
// Usage: make_seeds <output folder> <simulator source folder> <job file>...
#include "command.h"
#include "controllerframe.h"
#include "jobprogram.h"
#include "jsonpayload.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <cstdio>
#include <memory>

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(bytes) == bytes.size();
}

QByteArray record(bool files, quint16 code, const QByteArray &payload)
{
    QByteArray r;
    r.append(char(files ? 1 : 0));
    r.append(char(code >> 8)).append(char(code & 0xFF));
    const int n = qMin(payload.size(), 0xFFFF);
    r.append(char(n >> 8)).append(char(n & 0xFF));
    r.append(payload.left(n));
    return r;
}

QByteArray json(const char *text)
{
    return QByteArray(text) + '\n';
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: make_seeds <output folder> <simulator source folder> <job file>...\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    for (const char *sub : {"frame", "instruction", "simulator"})
        out.mkpath(QString::fromLatin1(sub));
    int written = 0;
    auto put = [&](const char *sub, const QString &name, const QByteArray &bytes) {
        if (writeFile(out.filePath(QString::fromLatin1(sub) + QLatin1Char('/') + name), bytes))
            ++written;
    };

    // ---- frames
    const QByteArray small = ControllerFrame::write(0x7266);
    put("frame", QStringLiteral("heartbeat"), small);
    put("frame", QStringLiteral("reply"), ControllerFrame::write(0x2103, json("{\"mode\":0,\"robot\":1}")));
    for (int size : {0xFFFF, 0xFFFE, 0x8000}) {
        const QByteArray payload(size, 'a');
        put("frame", QStringLiteral("payload-%1").arg(size), ControllerFrame::write(0x3504, payload));
    }
    QByteArray broken = ControllerFrame::write(0x3504, QByteArray(0xFFFF, 'b'));
    broken[broken.size() - 1] = char(broken.at(broken.size() - 1) ^ 0x5A);
    put("frame", QStringLiteral("payload-65535-bad-crc"), broken);
    put("frame", QStringLiteral("small-then-65535"), small + ControllerFrame::write(0x5534, QByteArray(0xFFFF, '{')));
    put("frame", QStringLiteral("garbage-then-65534"), QByteArray("Kw\xFF\xFF", 4) + ControllerFrame::write(0x2003, QByteArray(0xFFFE, ' ')));

    // ---- instructions
    QByteArray firstInstruction = json("{\"type\":1,\"pl\":1}");
    for (int i = 3; i < argc; ++i) {
        QFile f(QString::fromLocal8Bit(argv[i]));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = f.readAll();
        put("instruction", QFileInfo(f).fileName(), text);
        std::unique_ptr<JobProgram> program(parseJobText(text.constData(), size_t(text.size())));
        if (!program)
            continue;
        for (int line = 0; line < program->commandCount(); ++line) {
            const Command *c = program->commandAt(line);
            if (!c)
                continue;
            const QByteArray one = JsonPayload::toBytes(c->toJson());
            if (c->type == MOVJ && firstInstruction.contains("\"pl\":1}"))
                firstInstruction = one;
            put("instruction", QStringLiteral("%1-line%2-type%3").arg(QFileInfo(f).baseName()).arg(line).arg(c->type),
                one);
        }
    }
    const char *const shapes[] = {
        "{\"type\":1,\"RobotPos\":0}", "{\"type\":1,\"RobotPos\":[1,2]}", "{\"type\":1,\"RobotPos\":\"P001\"}",
        "{\"type\":1,\"pl\":1e10}", "{\"type\":1,\"pl\":-1e300,\"ParaPL\":[]}", "{\"type\":9,\"ifCondition\":7}",
        "{\"type\":1,\"RobotPos\":{\"key\":\"P001\",\"ctype\":1,\"data\":\"x\"},\"noFile\":1}", "[{\"type\":2},{\"type\":116}]",
        "{\"type\":4294967296}", "{\"type\":-0.0}",
    };
    int n = 0;
    for (const char *s : shapes)
        put("instruction", QStringLiteral("shape-%1").arg(++n), json(s));

    // ---- simulator requests
    QSet<quint16> codes;
    const QDir simulator(QString::fromLocal8Bit(argv[2]));
    static const QRegularExpression handlerCode(QStringLiteral(R"((?:setHandler\(|\{)\s*0x([0-9A-Fa-f]{4}))"));
    for (const QString &name : simulator.entryList({QStringLiteral("*.cpp")}, QDir::Files)) {
        QFile f(simulator.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        auto it = handlerCode.globalMatch(QString::fromUtf8(f.readAll()));
        while (it.hasNext())
            codes.insert(quint16(it.next().captured(1).toUInt(nullptr, 16)));
    }
    for (const bool files : {false, true}) {
        for (const quint16 code : codes) {
            const QString base = QStringLiteral("%1-%2").arg(files ? "files" : "link").arg(code, 4, 16, QLatin1Char('0'));
            put("simulator", base + QStringLiteral("-empty"), record(files, code, QByteArray()));
            put("simulator", base + QStringLiteral("-array"), record(files, code, json("[1]")));
            put("simulator", base + QStringLiteral("-typical"),
                record(files, code,
                       json("{\"robot\":1,\"type\":1,\"name\":\"P001\",\"jobname\":\"A\",\"jobName\":\"A\","
                            "\"suffixname\":\".JBR\",\"pos\":1,\"line\":1,\"num\":1,\"index\":0,\"count\":1,"
                            "\"varname\":\"I001\",\"vartype\":1,\"value\":1,\"switch\":true,\"coord\":0}")));
        }
    }
    QByteArray session = record(false, 0x3113, json("{\"robot\":1,\"jobName\":\"A\",\"suffixname\":\".JBR\"}"));
    session += record(false, 0x3114, json("{\"robot\":1,\"jobName\":\"A\",\"suffixname\":\".JBR\"}"));
    session += record(false, 0x3121, "{\"robot\":1,\"pos\":1,\"cmd\":" + firstInstruction.trimmed() + "}\n");
    session += record(false, 0x3122, "{\"robot\":1,\"pos\":1,\"cmd\":" + firstInstruction.trimmed() + "}\n");
    session += record(false, 0x3124, json("{\"robot\":1,\"robotpos\":{\"key\":\"P002\",\"ctype\":1,\"data\":[1,2,3]}}"));
    session += record(false, 0x3125, json("{\"robot\":1,\"robotpos\":{\"key\":\"P002\",\"ctype\":1,\"data\":[4]}}"));
    session += record(false, 0x3123, json("{\"robot\":1,\"pos\":1}"));
    put("simulator", QStringLiteral("job-session"), session);

    std::printf("make_seeds: %d seeds in %s\n", written, argv[1]);
    return written > 0 ? 0 : 1;
}
