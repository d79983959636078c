#include "ioboards.h"

#include "app.h"
#include "jsonread.h"
#include "replies.h"
#include "robot.h"
#include "validators.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

int ioBoardCount()
{
    return qBound(0, App::ioBoardCount, 4);
}

int ioBoardType()
{
    return App::ioBoardKind;
}

void setIoBoardState(int count, int type)
{
    App::ioBoardCount = qBound(0, count, 4);
    App::ioBoardKind = type;
}

void applyIoConfiguration(const Json::Value &reply)
{
    using namespace JsonRead;
    const int count = qBound(0, intOf(reply, "num"), 4);
    QVector<IoBoardConfig> boards;
    const auto placeholder = [] {
        IoBoardConfig b;
        b.digitalPortCounts = {0, 0};
        b.analogPortCounts = {0, 0};
        return b;
    };
    if (count == 0) {
        for (int i = 0; i < 4; ++i)
            boards << placeholder();
    } else if (has(reply, "portNum")) {
        const Json::Value &rows = reply["portNum"];
        for (int i = 0; i < count; ++i) {
            const Json::Value row = at(rows, i);
            IoBoardConfig b;
            b.digitalPortCounts = {qMax(0, toInt(at(row, 0))), qMax(0, toInt(at(row, 1)))};
            b.analogPortCounts = {qMax(0, toInt(at(row, 2))), qMax(0, toInt(at(row, 3)))};
            boards << b;
        }
        while (boards.size() < 4)
            boards << placeholder();
    }
    int kind = ioBoardType();
    if (count == 0) {
        kind = 0;
    } else if (reply["type"].isArray()) {
        const QString huatai = QCoreApplication::translate("SetingWidget", "华太");
        const Json::Value &types = reply["type"];
        for (Json::ArrayIndex i = 0; i < types.size(); ++i) {
            kind = toText(types[i]) == huatai ? 2 : 1;
            if (int(i) < boards.size())
                boards[int(i)].type = kind;
        }
    }
    Robot::getInstance()->ioBoards = boards;
    setIoBoardState(count, kind);
}

void followIoConfiguration(QObject *context)
{
    Replies::on(0x2F23, context, [](const Json::Value &reply) {
        if (reply.isObject())
            applyIoConfiguration(reply);
    });
}

QVector<int> digitalPortCounts(bool outputs)
{
    QVector<int> counts;
    const QVector<IoBoardConfig> &boards = Robot::getInstance()->ioBoards;
    for (int b = 0; b < ioBoardCount(); ++b)
        counts << (b < boards.size() ? boards.at(b).digitalPortCounts.value(outputs ? 1 : 0, 0) : 0);
    return counts;
}

int portWidthOfPrefix(const QString &prefix)
{
    if (prefix == QLatin1String("IN#") || prefix == QLatin1String("OT#"))
        return SinglePort;
    if (prefix == QLatin1String("IGH#") || prefix == QLatin1String("OGH#"))
        return GroupOf4;
    if (prefix == QLatin1String("IG#") || prefix == QLatin1String("OG#"))
        return GroupOf8;
    return -1;
}

QString portPrefix(int width, bool outputs)
{
    switch (width) {
    case SinglePort: return outputs ? QStringLiteral("OT#") : QStringLiteral("IN#");
    case GroupOf4: return outputs ? QStringLiteral("OGH#") : QStringLiteral("IGH#");
    case GroupOf8: return outputs ? QStringLiteral("OG#") : QStringLiteral("IG#");
    default: return QString();
    }
}

namespace portcodec {

int unitsOnBoard(int ports, int width)
{
    switch (width) {
    case SinglePort: return ports;
    case GroupOf4: return ports / 4;
    case GroupOf8: return (ports - 1) / 8 + 1;
    default: return -1;
    }
}

int boardOffset(const QVector<int> &counts, int board, int width)
{
    int ports = 0;
    int octets = 0;
    for (int b = 0; b < board && b < counts.size(); ++b) {
        ports += counts.at(b);
        octets += unitsOnBoard(counts.at(b), GroupOf8);
    }
    switch (width) {
    case SinglePort: return ports;
    case GroupOf4: return ports / 4; // the sum first, divided once
    case GroupOf8: return octets;
    default: return 0;
    }
}

bool inRange(const QVector<int> &counts, int board, int width, int n)
{
    if (board < 0 || board >= counts.size())
        return false;
    const int units = unitsOnBoard(counts.at(board), width);
    return n >= 1 && n <= units;
}

int encode(const QVector<int> &counts, int board, int width, int n)
{
    return inRange(counts, board, width, n) ? n + boardOffset(counts, board, width) : 0;
}

bool decode(const QVector<int> &counts, int width, int global, int *board, int *n)
{
    if (global < 1 || unitsOnBoard(0, width) < 0)
        return false;
    for (int b = 0; b < counts.size(); ++b) {
        const int start = boardOffset(counts, b, width);
        const int end = start + unitsOnBoard(counts.at(b), width);
        if (global > start && global <= end) {
            *board = b;
            *n = global - start;
            return true;
        }
    }
    return false;
}

} // namespace portcodec

// ------------------------------------------------------------------ chooser

IoPortChooser::IoPortChooser(bool outputs, QComboBox *board, QComboBox *width, QLineEdit *number, QLabel *hint,
                             QObject *parent)
    : QObject(parent), m_outputs(outputs), m_board(board), m_width(width), m_number(number), m_hint(hint)
{
    const auto reset = [this](int) {
        if (m_hint)
            m_hint->setStyleSheet(m_okStyle);
        if (m_number)
            m_number->setText(QStringLiteral("1"));
        refreshHint();
    };
    if (m_board)
        connect(m_board, QOverload<int>::of(&QComboBox::currentIndexChanged), this, reset);
    if (m_width)
        connect(m_width, QOverload<int>::of(&QComboBox::currentIndexChanged), this, reset);
    // A hint that a refused number turned red goes back as soon as the
    // number fits the board's range.
    if (m_number) {
        connect(m_number, &QLineEdit::textChanged, this, [this](const QString &text) {
            if (!m_hint || m_hint->styleSheet() != m_badStyle || boardState() != Ok)
                return;
            if (exactRegExpMatch(text, QStringLiteral("[0-9]{1,4}"))
                && portcodec::inRange(counts(), m_board->currentIndex(), currentWidth(), text.toInt()))
                m_hint->setStyleSheet(m_okStyle);
        });
    }
}

void IoPortChooser::setHintStyles(const QString &okStyle, const QString &badStyle)
{
    m_okStyle = okStyle;
    m_badStyle = badStyle;
}

void IoPortChooser::fillBoards()
{
    if (!m_board)
        return;
    const QSignalBlocker block(m_board);
    m_board->clear();
    if (ioBoardType() == 0 || ioBoardCount() == 0) {
        m_board->addItem(QCoreApplication::translate("IoPortChooser", "无"));
    } else {
        for (int n = 1; n <= ioBoardCount(); ++n)
            m_board->addItem(QString::number(n));
    }
    m_board->setCurrentIndex(0);
    if (m_number)
        m_number->setText(QStringLiteral("1"));
    if (m_hint)
        m_hint->setStyleSheet(m_okStyle);
    refreshHint();
}

int IoPortChooser::currentBoard() const
{
    return m_board ? m_board->currentIndex() : -1;
}

int IoPortChooser::currentWidth() const
{
    return m_width ? m_width->currentIndex() : 0;
}

void IoPortChooser::refreshHint()
{
    if (!m_hint)
        return;
    if (ioBoardCount() < 1) {
        m_hint->setText(QStringLiteral(" "));
        return;
    }
    const QVector<int> c = counts();
    int units = -1;
    if (m_variablePort) {
        int sum = 0;
        for (int v : c)
            sum += v;
        units = portcodec::unitsOnBoard(sum, currentWidth());
    } else {
        units = portcodec::unitsOnBoard(c.value(qBound(0, currentBoard(), 3), 0), currentWidth());
    }
    if (units >= 0)
        m_hint->setText(QCoreApplication::translate("IoPortChooser", "输入合理组号:1-%1").arg(units));
}

void IoPortChooser::show(int global, int width)
{
    if (!m_board)
        return;
    if (m_width && width >= 0 && width < m_width->count())
        m_width->setCurrentIndex(width);
    int board = -1;
    int n = 0;
    if (ioBoardType() == 0 || !portcodec::decode(counts(), width, global, &board, &n)) {
        m_board->setCurrentIndex(-1);
        return;
    }
    m_board->setCurrentIndex(board);
    if (m_number)
        m_number->setText(QString::number(n));
    refreshHint();
}

IoPortChooser::Outcome IoPortChooser::boardState() const
{
    if (!m_board)
        return NoBoardChosen;
    const QString boardText = m_board->currentText();
    if (boardText == QCoreApplication::translate("IoPortChooser", "无"))
        return NoBoardConfigured;
    if (boardText.isEmpty() || m_board->currentIndex() < 0)
        return NoBoardChosen;
    return Ok;
}

IoPortChooser::Outcome IoPortChooser::read(int width, int *global)
{
    const Outcome chosen = boardState();
    if (chosen != Ok)
        return chosen;
    const QString text = m_number ? m_number->text() : QString();
    // One to four digits; the board's range from the counts read now, the
    // same counts the number is then encoded with.
    const QVector<int> c = counts();
    const int board = m_board->currentIndex();
    const int n = text.toInt();
    if (!exactRegExpMatch(text, QStringLiteral("[0-9]{1,4}")) || !portcodec::inRange(c, board, width, n)) {
        if (m_hint)
            m_hint->setStyleSheet(m_badStyle);
        return BadNumber;
    }
    if (m_hint)
        m_hint->setStyleSheet(m_okStyle);
    *global = portcodec::encode(c, board, width, n);
    return Ok;
}

void IoPortChooser::setVariablePort(bool variable)
{
    m_variablePort = variable;
    if (m_board) {
        if (variable && m_board->count() > 0)
            m_board->setCurrentIndex(0);
        m_board->setEnabled(!variable);
    }
    refreshHint();
}
