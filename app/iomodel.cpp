#include "iomodel.h"

#include "app.h"
#include "jsonpayload.h"
#include "robot.h"
#include "jsonread.h"

#include <QCoreApplication>
#include <cmath>

IoModel::IoModel(const QVector<IoBoardConfig> &boards, int boardCount)
{
    m_boardCount = qBound(0, boardCount, qMin(4, boards.size()));
    for (int b = 0; b < boards.size(); ++b) {
        const IoBoardConfig &c = boards[b];
        const int n[4] = {c.digitalPortCounts.value(0), c.digitalPortCounts.value(1),
                          c.analogPortCounts.value(0), c.analogPortCounts.value(1)};
        for (int k = 0; k < 4; ++k) {
            m_allCounts[k] << qMax(0, n[k]);
            if (b < m_boardCount)
                m_counts[k] << qMax(0, n[k]);
        }
    }
}

IoModel IoModel::current()
{
    return IoModel(Robot::getInstance()->ioBoards, App::ioBoardCount);
}

int IoModel::count(int kind, int board) const
{
    if (kind < 0 || kind > 3)
        return 0;
    return m_counts[kind].value(board);
}

int IoModel::offset(int kind, int board) const
{
    int sum = 0;
    for (int b = 0; b < board && b < m_boardCount; ++b)
        sum += count(kind, b);
    return sum;
}

int IoModel::globalPort(int kind, int board, int local) const
{
    if (board < 0 || board >= m_boardCount || local < 1 || local > count(kind, board))
        return 0;
    return offset(kind, board) + local;
}

int IoModel::total(int kind) const
{
    return offset(kind, m_boardCount);
}

int IoModel::totalAllBoards(int kind) const
{
    int sum = 0;
    if (kind >= 0 && kind <= 3)
        for (int n : m_allCounts[kind])
            sum += n;
    return sum;
}

int IoModel::pageCount(int ports)
{
    return ports <= RowsPerPage ? 1 : (ports + RowsPerPage - 1) / RowsPerPage;
}

int IoModel::rowsOnPage(int kind, int board, int page) const
{
    const int n = count(kind, board);
    const int first = page * RowsPerPage;
    if (n <= first)
        return 0;
    return qMin(RowsPerPage, n - first);
}

QString IoModel::noneText()
{
    return QCoreApplication::translate("IoModel", "无");
}

QStringList IoModel::digitalValues(int kind, const QByteArray &states) const
{
    QStringList out;
    // The state array holds 128 ports; ports beyond it have no state.
    const int n = total(kind);
    for (int i = 0; i < n; ++i) {
        const signed char b = i < states.size() ? static_cast<signed char>(states.at(i)) : 0;
        out << (b == 0 ? QStringLiteral("0") : b == 1 ? QStringLiteral("1") : noneText());
    }
    for (int i = 0; i < RowsPerPage; ++i)
        out << QStringLiteral("0");
    return out;
}

QStringList IoModel::analogValues(int kind, const QByteArray &json, int decimals) const
{
    QStringList out;
    Json::Value reply;
    if (!JsonPayload::parse(json, reply) || !reply.isObject() || !JsonRead::has(reply, "value"))
        return out;
    const Json::Value values = reply["value"];
    const int n = totalAllBoards(kind);
    for (int i = 0; i < n; ++i) {
        double v = 0;
        if (values.isArray() && Json::ArrayIndex(i) < values.size() && JsonRead::at(values, i).isNumeric())
            v = JsonRead::toDouble(JsonRead::at(values, i));
        if (v == -1)
            out << noneText();
        else
            out << (decimals < 0 ? QString::number(v, 'g', 6) : QString::number(v, 'f', decimals));
    }
    for (int i = 0; i < RowsPerPage; ++i)
        out << QStringLiteral("0");
    return out;
}

quint16 IoModel::queryCode(int kind)
{
    switch (kind) {
    case Din: return 0x3605;
    case Dout: return 0x3602;
    case Ain: return 0x360a;
    case Aout: return 0x3608;
    }
    return 0;
}

QByteArray IoModel::doutPayload(int globalPort, int status)
{
    Json::Value v;
    v["port"] = globalPort;
    v["status"] = status;
    return JsonPayload::toBytes(v);
}

QByteArray IoModel::aoutPayload(int globalPort, double value)
{
    Json::Value v;
    v["port"] = globalPort;
    v["value"] = value;
    return JsonPayload::toBytes(v);
}

bool IoModel::parseAnalogOutput(const QString &text, double *value)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v) || v < 0 || v > 10)
        return false;
    if (value)
        *value = v;
    return true;
}
