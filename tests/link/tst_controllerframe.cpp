// The controller frame, the CRC, the JSON payload form and the lenient reader
// of what the controller sends.
#include "controllerframe.h"
#include "jsonpayload.h"
#include "jsonread.h"
#include "testsupport.h"

#include <QRandomGenerator>
#include <QtTest>
#include <zlib.h>

namespace {

// Bit-by-bit reference CRC-32, independent of the table the code uses.
quint32 referenceCrc(const QByteArray &data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char ch : data) {
        crc ^= quint8(ch);
        for (int k = 0; k < 8; ++k)
            crc = (crc & 1) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return crc ^ 0xFFFFFFFFu;
}

QByteArray be32(quint32 v)
{
    QByteArray b(4, 0);
    b[0] = char(v >> 24);
    b[1] = char(v >> 16);
    b[2] = char(v >> 8);
    b[3] = char(v);
    return b;
}

QByteArray hex(const char *h)
{
    return QByteArray::fromHex(h);
}

struct Collected {
    QList<quint16> commands;
    QList<QByteArray> payloads;
};

Collected scanAll(QByteArray &buffer)
{
    Collected c;
    ControllerFrame::scan(buffer, [&c](quint16 cmd, const QByteArray &p) {
        c.commands << cmd;
        c.payloads << p;
    });
    return c;
}

} // namespace

class TestControllerFrame : public QObject
{
    Q_OBJECT
private slots:
    void crcMatchesStandard();
    void crcMatchesZlibOverRandomBuffers();
    void scanHandsPayloadsInPlace();
    void workedExamplesByteForByte();
    void scanner_data();
    void scanner();
    void garbageAndDamagedCrcDebugLines();
    void oversizedPayloadIsNotFramed();
    void doubleText_data();
    void doubleText();
    void payloadForm();
    void parseStopsAtZeroByte();
    void readerValues_data();
    void readerValues();
    void readerStructure();
    void readerLogsOutOfRangeOncePerCode();
};

void TestControllerFrame::crcMatchesStandard()
{
    QCOMPARE(calcCrc32(QByteArray()), 0u);
    QCOMPARE(calcCrc32(nullptr, 0), 0u);
    QCOMPARE(calcCrc32(QByteArray("123456789")), 0xCBF43926u);
    QByteArray mixed;
    for (int i = 0; i < 1000; ++i)
        mixed.append(char((i * 37) ^ (i >> 3)));
    QCOMPARE(calcCrc32(mixed), referenceCrc(mixed));
    QCOMPARE(calcCrc32(mixed.constData(), mixed.size()), referenceCrc(mixed));
}

void TestControllerFrame::crcMatchesZlibOverRandomBuffers()
{
    // Every length up to a few frames (each remainder modulo 16 and 64, the
    // short path and the folded one), from every alignment, then long ones.
    QRandomGenerator rng(20261217);
    QByteArray pool(70000 + 64, Qt::Uninitialized);
    for (char &c : pool)
        c = char(rng.generate());
    auto zlibCrc = [](const char *p, int n) {
        return quint32(::crc32(0L, reinterpret_cast<const Bytef *>(p), uInt(n)));
    };
    for (int length = 0; length <= 600; ++length) {
        for (int offset = 0; offset < 16; ++offset) {
            const char *p = pool.constData() + offset + length % 37;
            QCOMPARE(calcCrc32(p, length), length ? zlibCrc(p, length) : 0u);
        }
    }
    for (int round = 0; round < 200; ++round) {
        const int length = int(rng.bounded(65536 + 10));
        const char *p = pool.constData() + rng.bounded(64);
        QCOMPARE(calcCrc32(p, length), length ? zlibCrc(p, length) : 0u);
    }
}

void TestControllerFrame::scanHandsPayloadsInPlace()
{
    // The in-place scan hands out views into the buffer itself; the copying
    // form hands out payloads that outlive it.
    QByteArray buffer = ControllerFrame::write(0x2002, "{\"robot\":1}\n") + ControllerFrame::write(0x7267)
                        + ControllerFrame::write(0x2003, "x").left(7);
    const char *start = buffer.constData();
    QList<QPair<quint16, qptrdiff>> seen;
    QCOMPARE(ControllerFrame::scanInPlace(buffer, [&](quint16 cmd, ControllerFrame::PayloadView p) {
                 seen.append({cmd, p.data - start});
                 if (cmd == 0x2002)
                     QCOMPARE(p.copy(), QByteArray("{\"robot\":1}\n"));
                 else
                     QCOMPARE(p.size, 0);
             }),
             2);
    QCOMPARE(seen, (QList<QPair<quint16, qptrdiff>>{{0x2002, 6}, {0x7267, 12 + 10 + 6}}));
    QCOMPARE(buffer.size(), 7);   // the incomplete frame waits

    QByteArray again = ControllerFrame::write(0x2004, "abc");
    const QVector<ControllerFrame::Frame> frames = ControllerFrame::scan(again);
    again.fill('z', 64);
    QCOMPARE(frames.size(), 1);
    QCOMPARE(frames.first().payload, QByteArray("abc"));
}

void TestControllerFrame::workedExamplesByteForByte()
{
    // 0x7267 with an empty payload: exactly ten bytes.
    const QByteArray alive = ControllerFrame::write(0x7267);
    QCOMPARE(alive.size(), 10);
    QCOMPARE(alive, QByteArray("Kw") + hex("00007267") + be32(referenceCrc(hex("00007267"))));

    // 0x2002 {"robot":1}\n
    Json::Value v(Json::objectValue);
    v["robot"] = 1;
    const QByteArray payload = JsonPayload::toBytes(v);
    QCOMPARE(payload, QByteArray("{\"robot\":1}\n"));
    const QByteArray frame = ControllerFrame::write(0x2002, payload);
    const QByteArray covered = hex("000C2002") + hex("7B22726F626F74223A317D0A");
    QCOMPARE(frame, QByteArray("Kw") + covered + be32(referenceCrc(covered)));
}

void TestControllerFrame::scanner_data()
{
    QTest::addColumn<QList<QByteArray>>("reads");
    QTest::addColumn<QList<quint16>>("expected");
    QTest::addColumn<int>("leftOver");

    const QByteArray a = ControllerFrame::write(0x2003, "{\"robot\":1,\"status\":3}\n");
    const QByteArray b = ControllerFrame::write(0x7267);
    const QByteArray c = ControllerFrame::write(0x2103, "{\"mode\":2}\n");

    QTest::newRow("empty payload") << QList<QByteArray>{b} << QList<quint16>{0x7267} << 0;
    QTest::newRow("split over two reads")
        << QList<QByteArray>{a.left(7), a.mid(7)} << QList<quint16>{0x2003} << 0;
    QTest::newRow("two in one read") << QList<QByteArray>{a + c} << QList<quint16>{0x2003, 0x2103} << 0;
    QTest::newRow("stray bytes in front") << QList<QByteArray>{QByteArray("xyz") + c} << QList<quint16>{0x2103} << 0;
    QByteArray damaged = a;
    damaged[damaged.size() - 1] = char(damaged.at(damaged.size() - 1) ^ 0x5A);
    QTest::newRow("damaged crc then valid") << QList<QByteArray>{damaged + c} << QList<quint16>{0x2103} << 0;
    QTest::newRow("nine-byte Kw prefix waits") << QList<QByteArray>{a.left(9)} << QList<quint16>{} << 9;
    QTest::newRow("incomplete long frame waits") << QList<QByteArray>{c + a.left(12)} << QList<quint16>{0x2103} << 12;
    QTest::newRow("byte by byte")
        << [&] { QList<QByteArray> l; for (char ch : a + b) l << QByteArray(1, ch); return l; }()
        << QList<quint16>{0x2003, 0x7267} << 0;
}

void TestControllerFrame::scanner()
{
    QFETCH(QList<QByteArray>, reads);
    QFETCH(QList<quint16>, expected);
    QFETCH(int, leftOver);

    TestSupport::MessageCapture quiet;
    QByteArray buffer;
    QList<quint16> got;
    for (const QByteArray &r : reads) {
        buffer.append(r);
        got += scanAll(buffer).commands;
    }
    QCOMPARE(got, expected);
    QCOMPARE(buffer.size(), leftOver);
}

void TestControllerFrame::garbageAndDamagedCrcDebugLines()
{
    const QByteArray good = ControllerFrame::write(0x2103, "{\"mode\":0}\n");
    {
        TestSupport::MessageCapture cap;
        QByteArray buffer = QByteArray("\x01\x02\x03", 3) + good;
        const Collected c = scanAll(buffer);
        QCOMPARE(c.commands, QList<quint16>{0x2103});
        QCOMPARE(c.payloads.first(), QByteArray("{\"mode\":0}\n"));
        const QString head = QStringLiteral("onTcpSocketReadyRead: head error");
        QCOMPARE(cap.lines(), (QStringList{head, head, head}));
    }
    {
        // A wrong last CRC byte: one line with the received CRC in hex, one
        // crc32 error line, then head errors up to the next magic.
        QByteArray damaged = ControllerFrame::write(0x2003, "{\"robot\":1}\n");
        damaged[damaged.size() - 1] = char(quint8(damaged.at(damaged.size() - 1)) ^ 0x01);
        const quint32 received = (quint32(quint8(damaged[damaged.size() - 4])) << 24)
            | (quint32(quint8(damaged[damaged.size() - 3])) << 16)
            | (quint32(quint8(damaged[damaged.size() - 2])) << 8) | quint32(quint8(damaged[damaged.size() - 1]));
        TestSupport::MessageCapture cap;
        QByteArray buffer = damaged + good;
        const Collected c = scanAll(buffer);
        QCOMPARE(c.commands, QList<quint16>{0x2103});
        const QStringList lines = cap.lines();
        QCOMPARE(lines.value(0), QString::number(received, 16));
        QCOMPARE(lines.value(1), QStringLiteral("onTcpSocketReadyRead: crc32 error"));
        QCOMPARE(lines.size(), 2 + damaged.size() - 1);
        QCOMPARE(cap.count(QStringLiteral("onTcpSocketReadyRead: head error")), damaged.size() - 1);
        QVERIFY(buffer.isEmpty());
    }
}

void TestControllerFrame::oversizedPayloadIsNotFramed()
{
    QVERIFY(ControllerFrame::write(0x5501, QByteArray(65536, 'x')).isEmpty());
    const QByteArray max = ControllerFrame::write(0x5501, QByteArray(65535, 'x'));
    QCOMPARE(max.size(), 65545);
    QByteArray buffer = max;
    QCOMPARE(scanAll(buffer).payloads.value(0).size(), 65535);
}

void TestControllerFrame::doubleText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("1.5") << 1.5 << "1.50";
    QTest::newRow("1.25") << 1.25 << "1.250";
    QTest::newRow("0.1") << 0.1 << "0.10";
    QTest::newRow("123.456") << 123.456 << "123.4560";
    QTest::newRow("2.0") << 2.0 << "2.0";
    QTest::newRow("100.0") << 100.0 << "100.0";
    QTest::newRow("0.0") << 0.0 << "0.0";
    QTest::newRow("-0.5") << -0.5 << "-0.50";
    QTest::newRow("-90.0") << -90.0 << "-90.0";
    QTest::newRow("0.000001") << 0.000001 << "0.0000010";
    QTest::newRow("1/3") << 1.0 / 3.0 << "0.333333333333";
    QTest::newRow("-1/3") << -1.0 / 3.0 << "-0.333333333333";
    QTest::newRow("1e-13") << 0.0000000000001 << "0.0";
    QTest::newRow("-123.456") << -123.456 << "-123.4560";
    QTest::newRow("large") << 123456789.125 << "123456789.1250";
    QTest::newRow("nan") << qQNaN() << "null";
    QTest::newRow("inf") << qInf() << "null";
}

void TestControllerFrame::doubleText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(JsonPayload::formatDouble(value)), text);
}

void TestControllerFrame::payloadForm()
{
    Json::Value v(Json::objectValue);
    v["zeta"] = 2;                        // integer stays an integer
    v["alpha"] = 2.0;                     // a double keeps its point
    v["name"] = "机器人\"1\"\\\n\x01";
    v["flag"] = true;
    v["none"] = Json::Value();
    v["list"].append(-3);
    v["list"].append(0.25);
    v["empty"] = Json::Value(Json::objectValue);
    v["big"] = Json::UInt64(4000000000u);
    const QByteArray bytes = JsonPayload::toBytes(v);
    QCOMPARE(bytes,
             QByteArray("{\"alpha\":2.0,\"big\":4000000000,\"empty\":{},\"flag\":true,\"list\":[-3,0.250],"
                        "\"name\":\"机器人\\\"1\\\"\\\\\\n\\u0001\",\"none\":null,\"zeta\":2}\n"));
    Json::Value back;
    QVERIFY(JsonPayload::parse(bytes, back));
    QCOMPARE(QString::fromStdString(back["name"].asString()), QString::fromUtf8("机器人\"1\"\\\n\x01"));
    QVERIFY(back["zeta"].isInt());
}

void TestControllerFrame::parseStopsAtZeroByte()
{
    Json::Value v;
    QVERIFY(JsonPayload::parse(QByteArray("{\"a\":1}\0garbage", 16), v));
    QCOMPARE(v["a"].asInt(), 1);
    QVERIFY(!JsonPayload::parse(QByteArray("not json"), v));
    QVERIFY(v.isNull());
    QVERIFY(!JsonPayload::parse(QByteArray(), v));
}

void TestControllerFrame::readerValues_data()
{
    QTest::addColumn<QByteArray>("json");   // the member's value as JSON text
    QTest::addColumn<int>("asInt");
    QTest::addColumn<uint>("asUInt");
    QTest::addColumn<qint64>("asInt64");
    QTest::addColumn<double>("asDouble");
    QTest::addColumn<bool>("asBool");
    QTest::addColumn<QString>("asText");
    // Defaults are 0, false and "" unless a row says otherwise; a value out
    // of the target's range reads as the default.
    QTest::newRow("int") << QByteArray("7") << 7 << 7u << qint64(7) << 7.0 << true << QString();
    QTest::newRow("negative") << QByteArray("-3") << -3 << 0u << qint64(-3) << -3.0 << true << QString();
    QTest::newRow("float") << QByteArray("2.9") << 2 << 2u << qint64(2) << 2.9 << true << QString();
    QTest::newRow("negative float") << QByteArray("-2.9") << -2 << 0u << qint64(-2) << -2.9 << true << QString();
    QTest::newRow("-0.0") << QByteArray("-0.0") << 0 << 0u << qint64(0) << 0.0 << false << QString();
    QTest::newRow("INT_MAX") << QByteArray("2147483647") << INT_MAX << 2147483647u << qint64(INT_MAX)
                             << 2147483647.0 << true << QString();
    QTest::newRow("INT_MAX + 1") << QByteArray("2147483648") << 0 << 2147483648u << qint64(2147483648LL)
                                 << 2147483648.0 << true << QString();
    QTest::newRow("INT_MIN") << QByteArray("-2147483648") << INT_MIN << 0u << qint64(INT_MIN) << -2147483648.0
                             << true << QString();
    QTest::newRow("INT_MIN - 1") << QByteArray("-2147483649") << 0 << 0u << qint64(-2147483649LL)
                                 << -2147483649.0 << true << QString();
    QTest::newRow("float past INT_MAX") << QByteArray("2147483648.5") << 0 << 2147483648u
                                        << qint64(2147483648LL) << 2147483648.5 << true << QString();
    QTest::newRow("UINT_MAX + 1") << QByteArray("4294967296") << 0 << 0u << qint64(4294967296LL) << 4294967296.0
                                  << true << QString();
    QTest::newRow("largest uint64") << QByteArray("18446744073709551615") << 0 << 0u << qint64(0)
                                    << 18446744073709551615.0 << true << QString();
    QTest::newRow("1e308") << QByteArray("1e308") << 0 << 0u << qint64(0) << 1e308 << true << QString();
    QTest::newRow("-1e308") << QByteArray("-1e308") << 0 << 0u << qint64(0) << -1e308 << true << QString();
    QTest::newRow("true") << QByteArray("true") << 1 << 1u << qint64(1) << 1.0 << true << QString();
    QTest::newRow("false") << QByteArray("false") << 0 << 0u << qint64(0) << 0.0 << false << QString();
    QTest::newRow("text") << QByteArray("\"12\"") << 0 << 0u << qint64(0) << 0.0 << false << QStringLiteral("12");
    QTest::newRow("NaN as text") << QByteArray("\"NaN\"") << 0 << 0u << qint64(0) << 0.0 << false
                                 << QStringLiteral("NaN");
    QTest::newRow("empty text") << QByteArray("\"\"") << 0 << 0u << qint64(0) << 0.0 << false << QString();
    QTest::newRow("null") << QByteArray("null") << 0 << 0u << qint64(0) << 0.0 << false << QString();
    QTest::newRow("array") << QByteArray("[1,2]") << 0 << 0u << qint64(0) << 0.0 << false << QString();
    QTest::newRow("object") << QByteArray("{\"a\":1}") << 0 << 0u << qint64(0) << 0.0 << false << QString();
    QTest::newRow("empty object") << QByteArray("{}") << 0 << 0u << qint64(0) << 0.0 << false << QString();
    QTest::newRow("missing") << QByteArray() << 0 << 0u << qint64(0) << 0.0 << false << QString();
}

void TestControllerFrame::readerValues()
{
    QFETCH(QByteArray, json);
    QFETCH(int, asInt);
    QFETCH(uint, asUInt);
    QFETCH(qint64, asInt64);
    QFETCH(double, asDouble);
    QFETCH(bool, asBool);
    QFETCH(QString, asText);
    // The value as a member of a reply (or no member at all).
    Json::Value reply;
    QVERIFY(JsonRead::object("{" + (json.isEmpty() ? QByteArray() : "\"m\":" + json) + "}", reply));
    const Json::Value &m = JsonRead::member(reply, "m");
    QCOMPARE(JsonRead::toInt(m), asInt);
    QCOMPARE(JsonRead::toUInt(m), asUInt);
    QCOMPARE(JsonRead::toInt64(m), asInt64);
    QCOMPARE(JsonRead::toDouble(m), asDouble);
    QCOMPARE(JsonRead::toBool(m), asBool);
    QCOMPARE(JsonRead::toText(m), asText);
    QCOMPARE(JsonRead::textOf(reply, "m"), asText);
    QCOMPARE(JsonRead::intOf(reply, "m"), asInt);
    QCOMPARE(JsonRead::doubleOf(reply, "m"), asDouble);
    QCOMPARE(JsonRead::boolOf(reply, "m"), asBool);
    // A default of the caller's stands where nothing usable is.
    const bool number = m.isNumeric() || m.isBool();
    if (!number) {
        QCOMPARE(JsonRead::intOf(reply, "m", -1), -1);
        QCOMPARE(JsonRead::doubleOf(reply, "m", 9.5), 9.5);
        QCOMPARE(JsonRead::boolOf(reply, "m", true), true);
    }
    if (!m.isString())
        QCOMPARE(JsonRead::textOf(reply, "m", QStringLiteral("none")), QStringLiteral("none"));
    // The same value asked of where no object is: each element of an array,
    // a member of the value itself.
    QCOMPARE(JsonRead::toInt(JsonRead::member(m, "m")), 0);
    QCOMPARE(JsonRead::textOf(m, "m"), QString());
    QCOMPARE(JsonRead::has(m, "a"), m.isObject() && json.contains("\"a\""));
    QCOMPARE(JsonRead::toInt(JsonRead::at(m, 5)), 0);
}

void TestControllerFrame::readerStructure()
{
    Json::Value v;
    // A payload that is no object reads as an empty object.
    for (const QByteArray &payload : {QByteArray("[1]"), QByteArray("7"), QByteArray("\"x\""), QByteArray("null"),
                                      QByteArray("{\"a\":"), QByteArray()}) {
        QVERIFY2(!JsonRead::object(payload, v), payload.constData());
        QVERIFY(v.isObject());
        QCOMPARE(JsonRead::count(v), 0);
    }
    QVERIFY(JsonRead::object(QByteArray("{\"a\":[1,\"2\",3.5,null],\"o\":{\"k\":\"v\"},\"n\":null}"), v));
    QVERIFY(JsonRead::has(v, "n"));              // present, though null
    QVERIFY(!JsonRead::has(v, "z"));
    QVERIFY(!JsonRead::has(JsonRead::member(v, "a"), "k"));   // an array has no members
    QCOMPARE(JsonRead::intsOf(v, "a"), (QVector<int>{1, 0, 3, 0}));
    QCOMPARE(JsonRead::doublesOf(v, "a", 6), (QVector<double>{1, 0, 3.5, 0, 0, 0}));
    QCOMPARE(JsonRead::textsOf(v, "a", 2), (QStringList{QString(), QStringLiteral("2")}));
    QCOMPARE(JsonRead::textsOf(v, "o"), QStringList());             // no array
    QCOMPARE(JsonRead::textOf(JsonRead::member(v, "o"), "k"), QStringLiteral("v"));
    QCOMPARE(JsonRead::textOf(JsonRead::at(v, 0), "k"), QString()); // no array
    QCOMPARE(JsonRead::toInt(JsonRead::at(JsonRead::member(v, "a"), -1)), 0);
    QCOMPARE(JsonRead::toInt(JsonRead::at(JsonRead::member(v, "a"), 4)), 0);
    QCOMPARE(JsonRead::count(JsonRead::member(v, "a")), 4);
    QCOMPARE(JsonRead::memberNames(v), (QStringList{"a", "n", "o"}));
    QCOMPARE(JsonRead::memberNames(JsonRead::member(v, "a")), QStringList());
    QVERIFY(JsonRead::arrayOf(v, "o").isNull());
    QVERIFY(JsonRead::objectMember(v, "a").isNull());
    // A name the controller sends as text or as a number.
    QVERIFY(JsonRead::object(QByteArray("{\"t\":\"P1\",\"i\":12,\"d\":1.5,\"b\":true}"), v));
    QCOMPARE(JsonRead::toTextOrNumber(JsonRead::member(v, "t")), QStringLiteral("P1"));
    QCOMPARE(JsonRead::toTextOrNumber(JsonRead::member(v, "i")), QStringLiteral("12"));
    QCOMPARE(JsonRead::toTextOrNumber(JsonRead::member(v, "d")), QStringLiteral("1.5"));
    QCOMPARE(JsonRead::toTextOrNumber(JsonRead::member(v, "b")), QString());
}

void TestControllerFrame::readerLogsOutOfRangeOncePerCode()
{
    TestSupport::MessageCapture capture;
    Json::Value v;
    QVERIFY(JsonRead::object(QByteArray("{\"big\":1e10,\"small\":5,\"text\":\"x\"}"), v));
    {
        const JsonRead::ReplyScope scope(0x7A71);
        QCOMPARE(JsonRead::currentCode(), 0x7A71);
        QCOMPARE(JsonRead::intOf(v, "big"), 0);
        QCOMPARE(JsonRead::intOf(v, "big", 4), 4);
        QCOMPARE(JsonRead::intOf(v, "small"), 5);
        QCOMPARE(JsonRead::intOf(v, "text"), 0);     // a wrong type is no range fault: not logged
        {
            const JsonRead::ReplyScope inner(0x7A72);
            QCOMPARE(JsonRead::toUInt(JsonRead::member(v, "big")), 0u);
        }
        QCOMPARE(JsonRead::currentCode(), 0x7A71);
    }
    QCOMPARE(JsonRead::currentCode(), -1);
    const QStringList lines = capture.lines().filter(QStringLiteral("out of range"));
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines.at(0).contains(QStringLiteral("reply 0x7a71")), qPrintable(lines.at(0)));
    QVERIFY2(lines.at(0).contains(QStringLiteral("10000000000")), qPrintable(lines.at(0)));
    QVERIFY2(lines.at(1).contains(QStringLiteral("reply 0x7a72")), qPrintable(lines.at(1)));
}

QTEST_GUILESS_MAIN(TestControllerFrame)
#include "tst_controllerframe.moc"
