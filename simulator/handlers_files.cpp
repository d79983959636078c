// The controller's side of the file transfer: downloads paced by 0x5524,
// uploads taken whole and judged by size, the job-file lists with their MD5
// sums, the log list, the configuration file list and the software upload
// permission on the link. Every step can be broken by a fault switch.
#include "controllersimulator.h"
#include "simfiles.h"
#include "simjobs.h"

#include "link/controllerframe.h"
#include "link/jsonpayload.h"
#include "jsonread.h"

#include <QCryptographicHash>
#include <QTimer>
#include <cstring>

namespace {

using Req = ControllerSimulator::Request;
using Ch = ControllerSimulator::Channel;

QString textOf(const Req &r, const char *key)
{
    if (r.isJson && r.json.isObject() && JsonRead::member(r.json, key).isString())
        return JsonRead::textOf(r.json, key);
    return QString();
}

qint64 intOf(const Req &r, const char *key, qint64 fallback)
{
    if (r.isJson && r.json.isObject() && JsonRead::member(r.json, key).isNumeric())
        return JsonRead::int64Of(r.json, key);
    return fallback;
}

Json::Value obj() { return Json::Value(Json::objectValue); }

// Writes one frame on the file port, applying the framing faults.
void sendFileFrame(ControllerSimulator &sim, quint16 code, const QByteArray &payload, bool data)
{
    const SimFileFaults &f = simFileStore(sim).faults;
    const QByteArray frame = ControllerFrame::write(code, payload);
    if (data && f.garbage)
        sim.sendBytes(QByteArray("\x4b\x00garbage\x4bw\x00", 12), Ch::FileTransfer);
    if (data && f.badCrc) {
        QByteArray broken = frame;
        broken[broken.size() - 1] = char(broken.at(broken.size() - 1) ^ 0x5a);
        sim.sendBytes(broken, Ch::FileTransfer);
    }
    if (!f.splitFrames) {
        sim.sendBytes(frame, Ch::FileTransfer);
        return;
    }
    const int a = qMin(3, frame.size());
    const int b = qMin(frame.size(), a + frame.size() / 2);
    sim.sendBytes(frame.left(a), Ch::FileTransfer);
    QPointer<ControllerSimulator> guard(&sim);
    QTimer::singleShot(2, &sim, [guard, frame, a, b] {
        if (guard)
            guard->sendBytes(frame.mid(a, b - a), Ch::FileTransfer);
    });
    QTimer::singleShot(4, &sim, [guard, frame, b] {
        if (guard)
            guard->sendBytes(frame.mid(b), Ch::FileTransfer);
    });
}

void sendJson(ControllerSimulator &sim, quint16 code, const Json::Value &v)
{
    sendFileFrame(sim, code, JsonPayload::toBytes(v), false);
}

// Counts a data frame; true when the connection was dropped for it.
bool countDataFrame(ControllerSimulator &sim)
{
    SimFileStore &store = simFileStore(sim);
    ++store.dataFrames;
    if (store.faults.dropAfterChunks >= 0 && store.dataFrames > store.faults.dropAfterChunks) {
        store.upload.active = false;
        store.download.active = false;
        sim.disconnectClient(Ch::FileTransfer);
        return true;
    }
    return false;
}

bool robotOfJobPath(const QString &path, int &robot, QString &name)
{
    for (int n = 1; n <= 4; ++n) {
        const QString dir = SimFileStore::jobDir(n);
        if (path.startsWith(dir)) {
            robot = n;
            name = path.mid(dir.size());
            return !name.isEmpty() && !name.contains(QLatin1Char('/'));
        }
    }
    return false;
}

void onUploadRequest(ControllerSimulator &sim, const Req &r)
{
    SimFileStore &store = simFileStore(sim);
    if (store.faults.silent)
        return;
    const QString name = textOf(r, "name");
    const qint64 size = intOf(r, "size", -1);
    Json::Value answer = obj();
    if (store.faults.refuse || name.isEmpty() || size < 0) {
        answer["answer"] = "no";
        sendJson(sim, 0x5502, answer);
        return;
    }
    store.upload = SimFileStore::Upload();
    store.upload.name = name;
    store.upload.path = store.pathForUpload(name);
    store.upload.size = size;
    store.upload.active = true;
    answer["answer"] = "yes";
    sendJson(sim, 0x5502, answer);
}

void onUploadData(ControllerSimulator &sim, const Req &r)
{
    SimFileStore &store = simFileStore(sim);
    if (store.faults.silent || !store.upload.active)
        return;
    if (countDataFrame(sim))
        return;
    store.upload.received += r.payload.size();
    if (!store.syntheticFiles)
        store.upload.data.append(r.payload);
}

void onUploadEnd(ControllerSimulator &sim, const Req &)
{
    SimFileStore &store = simFileStore(sim);
    if (store.faults.silent || !store.upload.active)
        return;
    SimFileStore::Upload up = store.upload;
    store.upload = SimFileStore::Upload();
    const bool ok = up.received == up.size && !store.faults.verdictFalse;
    if (ok && !store.syntheticFiles) {
        store.files.insert(up.path, up.data);
        store.storedUploads << up.path;
        int robot = 0;
        QString name;
        if (robotOfJobPath(up.path, robot, name))
            simJobStore(sim).putFile(robot, name, up.data);
    }
    Json::Value verdict = obj();
    verdict["finish"] = ok;
    sendJson(sim, 0x5513, verdict);
}

void onDownloadRequest(ControllerSimulator &sim, const Req &r)
{
    SimFileStore &store = simFileStore(sim);
    if (store.faults.silent)
        return;
    const QString name = textOf(r, "name");
    const QString path = store.pathForDownload(name);
    Json::Value answer = obj();
    answer["name"] = name.toStdString();
    if (store.faults.refuse || !store.exists(path)) {
        answer["answer"] = "no";
        answer["size"] = 0;
        sendJson(sim, 0x5505, answer);
        return;
    }
    store.download = SimFileStore::Download();
    store.download.data = store.content(path);
    store.download.active = true;
    answer["answer"] = "yes";
    if (store.faults.wrongName)
        answer["name"] = (name + QStringLiteral("X")).toStdString();
    answer["size"] = Json::Int64(store.download.data.size() + store.faults.sizeDelta);
    sendJson(sim, 0x5505, answer);
}

void onNextChunk(ControllerSimulator &sim, const Req &)
{
    SimFileStore &store = simFileStore(sim);
    SimFileStore::Download &d = store.download;
    if (store.faults.silent || !d.active)
        return;
    if (d.offset >= d.data.size()) {
        d.active = false;
        sendFileFrame(sim, 0x5522, QByteArray(), false);
        return;
    }
    if (countDataFrame(sim))
        return;
    const int n = int(qMin<qint64>(store.downloadChunk, d.data.size() - d.offset));
    int sequence = d.sequence + (store.faults.wrongSequence ? 1 : 0);
    QByteArray payload;
    payload.reserve(n + 2);
    payload.append(char((sequence >> 8) & 0xff));
    payload.append(char(sequence & 0xff));
    payload.append(d.data.constData() + d.offset, n);
    d.offset += n;
    ++d.sequence;
    sendFileFrame(sim, 0x5521, payload, true);
}

void onVerdict(ControllerSimulator &sim, const Req &r)
{
    SimFileStore &store = simFileStore(sim);
    store.downloadVerdicts << (r.isJson && JsonRead::member(r.json, "finish").isBool() && JsonRead::boolOf(r.json, "finish"));
}

void onAbandon(ControllerSimulator &sim, const Req &)
{
    simFileStore(sim).download = SimFileStore::Download();
}

// ---- the link's lists ----

void onJobListRequest(ControllerSimulator &sim, const Req &)
{
    SimFileStore &store = simFileStore(sim);
    if (store.faults.silent)
        return;
    Json::Value sum = obj();
    sum["absolutepath"] = Json::Value(Json::arrayValue);
    sum["jobfilenum"] = Json::Value(Json::arrayValue);
    for (int n = 1; n <= 4; ++n) {
        sum["absolutepath"].append(SimFileStore::jobDir(n).toStdString());
        sum["jobfilenum"].append(int(store.jobNames(n).size()) + (n == 1 ? store.faults.countMismatch : 0));
    }
    sim.send(0x5533, sum);
    for (int n = 1; n <= 4; ++n) {
        const QStringList names = store.jobNames(n);
        for (int start = 0; start < names.size(); start += qMax(1, store.listSplit)) {
            Json::Value list = obj();
            list["robot"] = n;
            list["jobfilelist"] = Json::Value(Json::arrayValue);
            const int end = qMin(names.size(), start + qMax(1, store.listSplit));
            for (int i = start; i < end; ++i) {
                Json::Value entry = obj();
                entry["name"] = names.at(i).toStdString();
                entry["MD5"] = QCryptographicHash::hash(store.job(n, names.at(i)), QCryptographicHash::Md5)
                                   .toHex()
                                   .toStdString();
                list["jobfilelist"].append(entry);
            }
            list["listnum"] = end - start;
            sim.send(0x5534, list);
        }
    }
    sim.sendRaw(0x5535, QByteArray());
}

void onLogListRequest(ControllerSimulator &sim, const Req &r)
{
    SimFileStore &store = simFileStore(sim);
    if (store.faults.silent)
        return;
    const int wanted = int(intOf(r, "num", 5));
    Json::Value list = obj();
    list["absolutepath"] = SimFileStore::logDir().toStdString();
    list["logfilelist"] = Json::Value(Json::arrayValue);
    int count = 0;
    for (auto it = store.files.constBegin(); it != store.files.constEnd() && count < wanted; ++it) {
        if (it.key().startsWith(SimFileStore::logDir())) {
            list["logfilelist"].append(it.key().mid(SimFileStore::logDir().size()).toStdString());
            ++count;
        }
    }
    list["logfilenum"] = count;
    sim.send(0x5543, list);
}

void onConfigListRequest(ControllerSimulator &sim, const Req &)
{
    SimFileStore &store = simFileStore(sim);
    Json::Value list = obj();
    list["filenum"] = int(store.configNames.size());
    list["filelist"] = Json::Value(Json::arrayValue);
    for (const QString &name : store.configNames)
        list["filelist"].append(name.toStdString());
    sim.send(0x5508, list);
}

// The controller program is offered on the link; its bytes then come on the
// file port without a request of their own.
void onSoftwareRequest(ControllerSimulator &sim, const Req &r)
{
    SimFileStore &store = simFileStore(sim);
    const SimFileFaults &f = store.faults;
    if (f.silentSoftware)
        return;
    Json::Value answer = obj();
    answer["answer"] = f.refuseSoftware ? "no" : "yes";
    if (!f.refuseSoftware) {
        store.upload = SimFileStore::Upload();
        store.upload.name = textOf(r, "name");
        store.upload.path = QStringLiteral("/rbctrl/") + store.upload.name;
        store.upload.size = intOf(r, "size", 0);
        store.upload.active = true;
        store.upload.software = true;
    }
    sim.send(0x5502, answer);
}

} // namespace

QString SimFileStore::jobDir(int robot) { return QStringLiteral("/rbctrl/robotJob/R%1/").arg(robot); }
QString SimFileStore::logDir() { return QStringLiteral("/rbctrl/log/"); }
QString SimFileStore::configDir() { return QStringLiteral("/rbctrl/config/"); }
QString SimFileStore::uploadDir() { return QStringLiteral("/rbctrl/upload/"); }

void SimFileStore::putJob(int robot, const QString &name, const QByteArray &content)
{
    files.insert(jobDir(robot) + name, content);
}

QByteArray SimFileStore::job(int robot, const QString &name) const
{
    return files.value(jobDir(robot) + name);
}

QStringList SimFileStore::jobNames(int robot) const
{
    QStringList out;
    const QString dir = jobDir(robot);
    for (auto it = files.constBegin(); it != files.constEnd(); ++it)
        if (it.key().startsWith(dir))
            out << it.key().mid(dir.size());
    return out;
}

void SimFileStore::putLog(const QString &name, const QByteArray &content)
{
    files.insert(logDir() + name, content);
}

void SimFileStore::putConfig(const QString &name, const QByteArray &content)
{
    files.insert(configDir() + name, content);
}

QString SimFileStore::pathForUpload(const QString &name) const
{
    if (name.startsWith(QLatin1Char('/')))
        return name;
    if (configNames.contains(name))
        return configDir() + name;
    return uploadDir() + name;
}

QString SimFileStore::pathForDownload(const QString &name) const
{
    if (name.startsWith(QLatin1Char('/')))
        return name;
    if (configNames.contains(name))
        return configDir() + name;
    return QStringLiteral("/rbctrl/") + name;
}

namespace {
// "<folder>/bench-<size>.bin": the size of a synthetic file, or -1.
qint64 syntheticSize(const QString &path)
{
    const int at = path.lastIndexOf(QLatin1String("/bench-"));
    if (at < 0 || !path.endsWith(QLatin1String(".bin")))
        return -1;
    bool ok = false;
    const qint64 size = path.mid(at + 7, path.size() - at - 11).toLongLong(&ok);
    return ok ? size : -1;
}
} // namespace

bool SimFileStore::exists(const QString &path) const
{
    if (syntheticFiles && syntheticSize(path) >= 0)
        return true;
    return files.contains(path);
}

QByteArray SimFileStore::content(const QString &path) const
{
    if (syntheticFiles && syntheticSize(path) >= 0)
        return simSyntheticFile(syntheticSize(path));
    return files.value(path);
}

QByteArray simSyntheticFile(qint64 size)
{
    // The last one made is kept: a benchmark asks for the same file again
    // and again, and making it is the controller's time, not the transfer's.
    static QByteArray last;
    if (last.size() == size)
        return last;
    // The pattern repeats every 251 * 256 bytes: one period is computed and
    // the rest copied from what is already there.
    constexpr qint64 kPeriod = 251 * 256;
    QByteArray out(int(size), Qt::Uninitialized);
    char *p = out.data();
    for (qint64 i = 0; i < qMin(size, kPeriod); ++i)
        p[i] = char((i * 7 + i / 251) & 0xff);
    for (qint64 done = kPeriod; done < size; done *= 2)
        memcpy(p + done, p, size_t(qMin(done, size - done)));
    last = out;
    return out;
}

SimFileStore &simFileStore(ControllerSimulator &sim)
{
    SimState &state = sim.state();
    if (!state.files) {
        state.files = std::make_shared<SimFileStore>();
        for (const QString &name : state.files->configNames)
            state.files->putConfig(name, QByteArray("# ") + name.toUtf8() + "\nvalue=1\n");
        for (int i = 1; i <= 3; ++i)
            state.files->putLog(QStringLiteral("run%1.log").arg(i), QByteArray("log line\n").repeated(100 * i));
    }
    return *state.files;
}

void installFileHandlers(ControllerSimulator &sim)
{
    sim.setHandler(0x5501, onUploadRequest, Ch::FileTransfer);
    sim.setHandler(0x5511, onUploadData, Ch::FileTransfer);
    sim.setHandler(0x5512, onUploadEnd, Ch::FileTransfer);
    sim.setHandler(0x5504, onDownloadRequest, Ch::FileTransfer);
    sim.setHandler(0x5524, onNextChunk, Ch::FileTransfer);
    sim.setHandler(0x5523, onVerdict, Ch::FileTransfer);
    sim.setHandler(0x5525, onAbandon, Ch::FileTransfer);
    sim.setHandler(0x5544, [](ControllerSimulator &, const Req &) {}, Ch::FileTransfer);
    sim.setHandler(0x5532, onJobListRequest);
    sim.setHandler(0x5542, onLogListRequest);
    sim.setHandler(0x5507, onConfigListRequest);
    sim.setHandler(0x5501, onSoftwareRequest);
    sim.setHandler(0x3503, [](ControllerSimulator &, const Req &) {});
    sim.setHandler(0x5061, [](ControllerSimulator &, const Req &) {});
    QObject::connect(&sim, &ControllerSimulator::clientConnected, &sim, [&sim](int channel) {
        if (channel == Ch::FileTransfer) {
            SimFileStore &store = simFileStore(sim);
            store.dataFrames = 0;
            if (!store.upload.software)
                store.upload = SimFileStore::Upload();
            store.download = SimFileStore::Download();
        }
    });
}
