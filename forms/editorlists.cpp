#include "editorlists.h"

#include "instructionsink.h"

#include "app.h"
#include "robot.h"

#include <QComboBox>

#include <algorithm>

namespace {

QStringList numberedNames(const QString &prefix, int last)
{
    QStringList names;
    names.reserve(last);
    for (int i = 1; i <= last; ++i)
        names << prefix + QString::number(i).rightJustified(3, QLatin1Char('0'));
    return names;
}

QString variableLetter(int varType)
{
    switch (varType) {
    case 1: return QStringLiteral("B");
    case 2: return QStringLiteral("I");
    case 3: return QStringLiteral("D");
    default: return QString();
    }
}

} // namespace

EditorList EditorList::fixed(const QStringList &items)
{
    EditorList l;
    l.kind = Fixed;
    l.items = items;
    return l;
}

EditorList EditorList::local(int varType)
{
    EditorList l;
    l.kind = Local;
    l.varType = varType;
    return l;
}

EditorList EditorList::global(int varType, const QString &lead)
{
    EditorList l;
    l.kind = Global;
    l.varType = varType;
    l.lead = lead;
    l.leadIsDefault = !lead.isEmpty();
    return l;
}

EditorList EditorList::numbers(int from, int to, const QString &lead)
{
    EditorList l;
    l.kind = Numbers;
    l.from = from;
    l.to = to;
    l.lead = lead;
    return l;
}

EditorList EditorList::ports(IoPortKind kind, const QString &lead, const QString &storedPrefix)
{
    EditorList l;
    l.kind = Ports;
    l.port = kind;
    l.lead = lead;
    l.portPrefix = storedPrefix;
    l.portOffset = lead.isEmpty() ? 1 : 0;
    l.visibleItems = kind == IoPortKind::Dout ? 9 : 8;
    return l;
}

EditorList EditorList::externalAxes(const QString &lead)
{
    EditorList l;
    l.kind = ExternalAxes;
    l.lead = lead;
    return l;
}

EditorList EditorList::jobPoints(int pointKind)
{
    EditorList l;
    l.kind = JobPoints;
    l.pointKind = pointKind;
    return l;
}

EditorList EditorList::globalPoints(const QString &prefix)
{
    EditorList l;
    l.kind = GlobalPoints;
    l.prefix = prefix;
    return l;
}

EditorList EditorList::labels()
{
    EditorList l;
    l.kind = Labels;
    return l;
}

QStringList localVariableNames(int varType)
{
    const QString letter = variableLetter(varType);
    return letter.isEmpty() ? QStringList() : numberedNames(letter, 100);
}

QStringList globalVariableNames(int varType)
{
    const QString letter = variableLetter(varType);
    return letter.isEmpty() ? QStringList() : numberedNames(QStringLiteral("G") + letter, 990);
}

QStringList ioPortLabels(IoPortKind kind)
{
    QStringList labels;
    Robot *robot = Robot::getInstance();
    const int boards = qBound(0, qMin(App::ioBoardCount, 4), robot->ioBoards.size());
    for (int b = 0; b < boards; ++b) {
        const IoBoardConfig &board = robot->ioBoards.at(b);
        switch (kind) {
        case IoPortKind::Din: labels += board.dinLabels; break;
        case IoPortKind::Dout: labels += board.doutLabels; break;
        case IoPortKind::Ain: labels += board.ainLabels; break;
        case IoPortKind::Aout: labels += board.aoutLabels; break;
        }
    }
    return labels;
}

void fillPortLabels(QComboBox *box, IoPortKind kind, const QString &first)
{
    if (!box)
        return;
    const QStringList ports = ioPortLabels(kind);
    box->clear();
    if (ports.isEmpty()) {
        box->addItem(first);
        return;
    }
    if (!first.isEmpty())
        box->addItem(first);
    box->addItems(ports);
}

QStringList externalAxisChoices()
{
    QStringList names;
    const int n = Robot::getInstance()->syncAxisCount();
    for (int i = 1; i <= n; ++i)
        names << QStringLiteral("O") + QString::number(i);
    return names;
}

void fillCombo(QComboBox *box, const EditorList &list, const InstructionSink *sink)
{
    if (!box || list.kind == EditorList::None)
        return;
    box->clear();
    QStringList items;
    switch (list.kind) {
    case EditorList::None: break;
    case EditorList::Fixed: items = list.items; break;
    case EditorList::Local: items = localVariableNames(list.varType); break;
    case EditorList::Global: items = globalVariableNames(list.varType); break;
    case EditorList::Numbers:
        for (int i = list.from; i <= list.to; ++i)
            items << QString::number(i);
        break;
    case EditorList::Ports: items = ioPortLabels(list.port); break;
    case EditorList::ExternalAxes: items = externalAxisChoices(); break;
    case EditorList::JobPoints:
        if (sink && !(list.emptyInBackgroundTask && sink->isBackgroundTask())) {
            items = sink->pointNames(list.pointKind);
            std::sort(items.begin(), items.end());
        }
        break;
    case EditorList::GlobalPoints: items = numberedNames(list.prefix, 999); break;
    case EditorList::Labels:
        if (sink)
            items = sink->labelNames();
        break;
    }
    // A port list without a lead gets nothing when there are no ports; an
    // axis list with a lead ("全部轴") only when there are axes.
    const bool lead = !list.lead.isEmpty() && !(list.kind == EditorList::ExternalAxes && items.isEmpty());
    if (lead) {
        if (list.leadIsDefault)
            box->addItem(list.lead, 0);
        else
            box->addItem(list.lead);
    }
    box->addItems(items);
    if (list.visibleItems > 0)
        box->setMaxVisibleItems(list.visibleItems);
}

QString portText(const EditorList &list, int index)
{
    return list.portPrefix + QString::number(index + list.portOffset);
}

int portIndex(const EditorList &list, const QString &stored)
{
    if (!stored.startsWith(list.portPrefix))
        return -1;
    bool ok = false;
    const int number = stored.mid(list.portPrefix.size()).toInt(&ok);
    if (!ok)
        return -1;
    return number - list.portOffset;
}
