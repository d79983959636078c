// The press-tending moves to the stations' standby and upper points and to
// the pick and drop points (PH_TOPREVSAFEPOS .. PH_REACHDROPPOS): a local P
// or E point of the open job, a global GP or GE point, or a new local point
// made from the robot's live position; joint or linear interpolation, speed,
// PL, for six of the keywords a pallet process, and SYNC for E points moved
// linearly.
//
// The live position comes from the motion page's panel (polled while the
// page is shown, records of the current robot only). Global points count
// only once the controller answered for exactly that name and robot.
// Teaching and hand modification of the chosen point are in
// pressteaching.cpp.
#include "press/presscommon.h"

#include "instructioneditor.h"
#include "motion/motionpointpanel.h"
#include "press/presspage.h"
#include "press/presspoint.h"
#include "shared/pointcomboxwidget.h"

#include "app.h"
#include "command.h"
#include "currentrobot.h"
#include "editorvalidators.h"
#include "jobprogram.h"
#include "validators.h"
#include "jobdocument.h"
#include "jobpointsources.h"
#include "replies.h"
#include "robot.h"
#include "snackbarmessage.h"
#include "switchbutton.h"

#include "ui_punchsafeposcommand.h"
#include "jsonread.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <cmath>

namespace {

const QString kPage = QStringLiteral("PunchSafePosCommand");
const QString kKind = QStringLiteral("m_pPosType");
const QString kWay = QStringLiteral("m_pInterpolationWay");
const QString kPallet = QStringLiteral("m_pPalletOn");
const char *const kNameCombos[4] = {"m_pPosName", "m_pGPosName", "m_pEPosName", "m_pGEPosName"};
const char *const kKeywords[10] = {"PH_TOPREVSAFEPOS", "PH_REPREVSAFEPOS", "PH_TOLOCALSAFEPOS", "PH_RELOCALSAFEPOS",
                                   "PH_TOPREVUPPOS",   "PH_REPREVUPPOS",   "PH_TOLOCALUPPOS",   "PH_RELOCALUPPOS",
                                   "PH_REACHPICKPOS",  "PH_REACHDROPPOS"};
const char *const kPalletLabels[6] = {"m_pLabelArgu_5", "m_pLabelComment_6", "m_pLabelArgu_6",
                                      "m_pLabelComment_7", "m_pPalletOn",    "m_pPalletID"};

QString tr(const char *text)
{
    return QCoreApplication::translate("PunchSafePosCommand", text);
}

bool hasPallet(int type)
{
    return type >= PH_TOPREVUPPOS && type <= PH_REACHDROPPOS;
}

template <class T> T *w(const InstructionEditor &e, const char *name)
{
    return qobject_cast<T *>(e.formWidget(QString::fromLatin1(name)));
}

void setVisible(const InstructionEditor &e, std::initializer_list<const char *> names, bool on)
{
    for (const char *n : names)
        if (QWidget *x = e.formWidget(QString::fromLatin1(n)))
            x->setVisible(on);
}

InstructionEditor *shownPage()
{
    auto *page = qobject_cast<InstructionEditor *>(TeachBoxWidgetFoundation::findMainPage(kPage).data());
    return page && page->isVisible() ? page : nullptr;
}

// The position a new local point is made from: the live record's numbers
// (never the label texts), for an E point with the external axes' reply.
bool capturedBlock(QVector<double> &block)
{
    InstructionEditor *page = shownPage();
    MotionPointPanel *panel = page ? MotionPointPanel::of(page) : nullptr;
    if (!panel)
        return false;
    if (App::Simulation)
        return panel->currentPoint(block);
    QVector<double> live;
    int coord = 0, configuration = 0;
    if (!panel->currentRecord(live, coord, configuration))
        return false;
    for (double v : live)
        if (!std::isfinite(v))
            return false;
    // The taught point: the record's own frame and numbers, the posture by
    // the press-tending rule, the frames of the selector.
    QPointer<PointComboxWidget> selector = PointComboxWidget::getInstance();
    const auto selected = [&selector](const char *key) {
        return selector ? std::max(0, selector->attributeValue(QString::fromLatin1(key))) : 0;
    };
    PressPoint::Input in;
    in.robotType = Robot::getInstance()->robotType;
    in.kind = PressPoint::Kind::P;
    in.source = PressPoint::Source::Taught;
    in.frame = qBound(0, coord, 3);
    in.posture.hand = selected("leftOrRight");
    in.posture.configuration = selected("configuration");
    in.posture.tool = selected("toolcoord");
    in.posture.user = selected("usercoord");
    in.posture.currentConfiguration = configuration; // the record's, under "current"
    in.values = live;
    in.base = QVector<double>(21, 0.0);
    return PressPoint::build(in, block);
}

void installReaders()
{
    jobPointSources().punchSafePos = [](QVector<double> &values) { return capturedBlock(values); };
    jobPointSources().punchSafePosList = [](bool &valid) {
        valid = false;
        QStringList list;
        QVector<double> block;
        InstructionEditor *page = shownPage();
        PressExternalAxes *axes = page ? PressExternalAxes::of(*page) : nullptr;
        const int n = Robot::getInstance()->syncAxisCount();
        if (!capturedBlock(block) || !axes || n <= 0 || (!App::Simulation && !axes->known()))
            return list;
        for (int i = 0; i < 5; ++i)
            block[14 + i] = i < axes->values().size() && i < n ? axes->values().at(i) : 0.0;
        // The list holds shown values: angles in degrees while the page
        // shows degrees; the job takes them back once.
        const int coord = int(block[0]);
        for (int i = 0; i < 19; ++i) {
            double v = block[i];
            if (App::isDeg && coord != 0 && i >= 10 && i <= 12)
                v = v * 180.0 / 3.1415926;
            list << QString::number(v, 'g', 17);
        }
        valid = true;
        return list;
    };
}

using PressPage::kindShown;

// Axis rows of the robot type, counted from the first.
int robotRows(int type)
{
    static const int rows[19] = {0, 6, 6, 6, 0, 5, 4, 4, 4, 4, 4, 0, 4, 3, 3, 3, 4, 7, 1};
    return type >= 0 && type <= 18 ? rows[type] : 0;
}

QWidget *named(const InstructionEditor &e, const QString &name)
{
    return e.formWidget(name);
}

void showRows(InstructionEditor &e)
{
    const int n = robotRows(Robot::getInstance()->robotType);
    for (int i = 0; i < 7; ++i)
        for (const QString &name : {QStringLiteral("label_Axis%1").arg(i + 1), QStringLiteral("label_C%1").arg(i),
                                    QStringLiteral("label_P%1").arg(i)})
            if (QWidget *x = named(e, name))
                x->setVisible(i < n);
    const int kind = kindShown(e);
    const int axes = kind == 2 || kind == 3 ? qMin(Robot::getInstance()->syncAxisCount(), 5) : 0;
    for (int i = 1; i <= 5; ++i)
        for (const QString &name : {QStringLiteral("label_AxisO%1").arg(i), QStringLiteral("label_O%1").arg(i),
                                    QStringLiteral("label_P%1").arg(6 + i)})
            if (QWidget *x = named(e, name))
                x->setVisible(i <= axes);
}

// The values of a P point the robot's group shows, in row order.
QVector<int> shownValues(int type, int frame, bool external)
{
    if (external)
        return {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
    switch (PressPoint::groupOf(type)) {
    case PressPoint::Group::SevenAxis: return {7, 8, 9, 10, 11, 12, 13};
    case PressPoint::Group::SixAxis: return {7, 8, 9, 10, 11, 12};
    case PressPoint::Group::FiveAxis: return {7, 8, 9, 10, 11};
    case PressPoint::Group::FourAxis: return frame == 0 ? QVector<int>{7, 8, 9, 10} : QVector<int>{7, 8, 9, 12};
    case PressPoint::Group::ThreeAxisCartesian: return {7, 8, 9};
    case PressPoint::Group::OneAxis: return {7};
    case PressPoint::Group::Other: break;
    }
    return {};
}

void showValues(InstructionEditor &e, const QVector<double> &block, bool external)
{
    for (int i = 0; i < 12; ++i)
        if (auto *edit = qobject_cast<QLineEdit *>(named(e, QStringLiteral("label_P%1").arg(i))))
            edit->setText(QStringLiteral("0"));
    if (block.size() < 14)
        return;
    const int frame = int(block[0]);
    const QVector<int> rows = shownValues(Robot::getInstance()->robotType, frame, external);
    for (int r = 0; r < rows.size(); ++r) {
        const int index = rows.at(r);
        if (index >= block.size())
            continue;
        double v = block.at(index);
        if (App::isDeg && frame != 0 && index >= 10 && index <= 12)
            v = v * 180.0 / 3.1415926;
        if (auto *edit = qobject_cast<QLineEdit *>(named(e, QStringLiteral("label_P%1").arg(r))))
            edit->setText(QString::number(v, 'f', 4));
    }
    if (auto *coord = w<QComboBox>(e, "pPointCombox"))
        if (frame >= 0 && frame < 4)
            coord->setCurrentIndex(frame);
}

} // namespace

// The chosen point's values: a local point from the open job, a global one
// once the controller answered for it; a new point shows zeros. The point
// area follows: a new point takes the selector's posture and frames (values
// and buttons off), a stored one shows its own (selector off, buttons and
// hand editing on offer).
void PressPage::showPoint(InstructionEditor &e)
{
    const int kind = kindShown(e);
    auto *names = kind >= 0 && kind < 4 ? w<QComboBox>(e, kNameCombos[kind]) : nullptr;
    const QString name = names ? names->currentText() : QString();
    const bool fresh = (kind == 0 || kind == 2) && name == InstructionEditor::newPointText();
    QVector<double> block;
    if (!fresh && (kind == 0 || kind == 2)) {
        JobDocument *doc = e.sink() ? e.sink()->jobDocument() : nullptr;
        if (JobPosition *p = doc ? doc->findPosition(name.toStdString()) : nullptr)
            for (int i = 0; i < JobPosition::kValues; ++i)
                block << p->data[i];
    } else if (kind == 1 || kind == 3) {
        PressGlobalPoints *g = PressGlobalPoints::of(e);
        if (g && g->known(name))
            block = g->values();
    }
    showValues(e, block, kind == 2 || kind == 3);
    if (auto *title = w<QLabel>(e, "pPosition")) {
        static const char *const titles[4] = {"P点位置", "GP点位置", "E点位置", "GE点位置"};
        title->setText(fresh || kind < 0 ? tr("未定义") : tr(titles[kind]));
    }
    static const char *const moves[4] = {"将机器人\n移动到P点", "将机器人\n移动到GP点", "将机器人\n移动到E点",
                                         "将机器人\n移动到GE点"};
    if (kind >= 0 && kind < 4)
        if (auto *b = w<QPushButton>(e, "btnMoveToP"))
            b->setText(tr(moves[kind]));
    const bool stored = !fresh && !name.isEmpty() && (kind == 1 || kind == 3 || !block.isEmpty());
    QPointer<PointComboxWidget> selector = PointComboxWidget::getInstance();
    if (fresh) {
        if (auto *sw = w<SwitchButton>(e, "handOpSwitchButton"))
            sw->setSwitchState(false);
        if (selector) {
            selector->setCombosEnabled(true);
            selector->setLeftOrRight(0);
            selector->setConfiguration(1);
        }
    } else if (block.size() >= 14) {
        // The selector shows the stored point's posture and frames.
        const int type = Robot::getInstance()->robotType;
        if (selector) {
            if (type == R_GENERAL_6S)
                selector->setConfiguration(int(block[2]) + 1);
            else if (PressPoint::groupOf(type) == PressPoint::Group::FourAxis)
                selector->setLeftOrRight(int(block[2]));
            selector->setToolCoord(int(block[3]));
            selector->setUserCoord(int(block[4]));
        }
    }
    const bool editing = PressPage::handEditing(e);
    if (selector && !fresh)
        selector->setCombosEnabled(editing);
    for (int i = 0; i < 12; ++i)
        if (QWidget *edit = e.formWidget(QStringLiteral("label_P%1").arg(i)))
            edit->setEnabled(editing && stored);
    // Moving, teaching and hand editing need a stored point; the frame of a
    // local one can be converted.
    for (const char *button : {"btnMoveToP", "btnSetCurToP", "handOpSwitchButton"})
        if (QWidget *b = e.formWidget(QString::fromLatin1(button)))
            b->setEnabled(stored);
    if (QWidget *frame = e.formWidget(QStringLiteral("pPointCombox")))
        frame->setEnabled(stored && (kind == 0 || kind == 2));
    static const char *const sets[4] = {"将当前位置\n设置为P点", "将当前位置\n设置为GP点", "将当前位置\n设置为E点",
                                        "将当前位置\n设置为GE点"};
    static const char *const typed[4] = {"将修改位置\n设置为P点", "将修改位置\n设置为GP点", "将修改位置\n设置为E点",
                                         "将修改位置\n设置为GE点"};
    if (kind >= 0 && kind < 4)
        if (auto *b = w<QPushButton>(e, "btnSetCurToP"))
            b->setText(tr(editing ? typed[kind] : sets[kind]));
}

namespace {

using PressPage::showPoint;

void placeSelector(InstructionEditor &e);

// Which name combo, labels and rows the kind and interpolation show.
void showLayout(InstructionEditor &e)
{
    const int kind = kindShown(e);
    for (int i = 0; i < 4; ++i)
        setVisible(e, {kNameCombos[i]}, i == kind);
    const bool linear = e.choiceCode(kWay) == 1;
    if (auto *l = w<QLabel>(e, "m_pLabelArgu_3"))
        l->setText(linear ? QStringLiteral("V") : QStringLiteral("VJ"));
    if (auto *l = w<QLabel>(e, "m_pLabelComment_4"))
        l->setText(linear ? tr("速度范围2-9999mm/s") : tr("速度范围1-100"));
    setVisible(e, {"m_pLabelArgu_7", "m_pLabelComment_8"}, (kind == 2 || kind == 3) && linear);
    const bool pallet = hasPallet(e.typeCode());
    setVisible(e, {"m_pLabelArgu_5", "m_pLabelComment_6", "m_pPalletOn"}, pallet);
    const bool palletOn = pallet && e.choiceCode(kPallet) == 1;
    setVisible(e, {"m_pLabelArgu_6", "m_pLabelComment_7"}, palletOn);
    // A palletised move takes its point from the pallet process.
    setVisible(e, {"frame", "btnMoveToP", "btnSetCurToP", "movhandoplabel", "handOpSwitchButton", "curCoord",
                   "pPointCombox"},
               !palletOn);
    for (const char *name : {"m_pPosType", "m_pPosName", "m_pEPosName", "m_pGPosName", "m_pGEPosName"})
        if (QWidget *x = e.formWidget(QString::fromLatin1(name)))
            x->setEnabled(!palletOn);
    showRows(e);
    placeSelector(e);
}

void askGlobal(InstructionEditor &e)
{
    PressGlobalPoints *g = PressGlobalPoints::of(e);
    const int kind = kindShown(e);
    if (!g || (kind != 1 && kind != 3))
        return;
    g->ask(e.rowText(QString::fromLatin1(kNameCombos[kind])), kind == 3);
}

void pointChanged(InstructionEditor &e)
{
    // Another point: the typed values are not its values.
    if (PressPage::handEditing(e)) {
        if (auto *sw = w<SwitchButton>(e, "handOpSwitchButton"))
            sw->setSwitchState(false);
    }
    askGlobal(e);
    showPoint(e);
}

// The posture selector: shown on the page beside the point, in the mode of
// the robot type, hidden with the point area.
void placeSelector(InstructionEditor &e)
{
    QPointer<PointComboxWidget> selector = PointComboxWidget::getInstance();
    if (!selector)
        return;
    if (selector->parentWidget() != &e) {
        selector->setParent(&e);
        selector->move(screenMode == 1 ? QPoint(540, 55) : QPoint(422, 42));
    }
    selector->setPostureMode(PressPage::postureMode(Robot::getInstance()->robotType));
    const bool palletOn = hasPallet(e.typeCode()) && e.choiceCode(kPallet) == 1;
    selector->setVisible(!palletOn);
    selector->raise();
}

// The frame the live position is asked in, kept for the next page.
int lastLiveCoordinate = 0;

// OK stores the typed values first; a global point's store goes on after
// the confirmation and read-back, and OK follows once it succeeded.
bool storeBeforeOk(InstructionEditor &e)
{
    if (e.property("pressPointStored").toBool()) {
        e.setProperty("pressPointStored", false);
        return true;
    }
    QPointer<InstructionEditor> page(&e);
    return PressPage::storeTypedValues(e, [page] {
        if (!page)
            return;
        page->setProperty("pressPointStored", true);
        if (!page->confirm())
            page->setProperty("pressPointStored", false);
    });
}

void fillNames(InstructionEditor &e)
{
    InstructionSink *sink = e.sink();
    for (int kind : {0, 2}) {
        auto *box = w<QComboBox>(e, kNameCombos[kind]);
        if (!box)
            continue;
        QStringList names = sink ? sink->pointNames(kind == 0 ? 1 : 2) : QStringList();
        std::sort(names.begin(), names.end());
        box->clear();
        box->addItem(InstructionEditor::newPointText());
        box->addItems(names);
        box->setCurrentIndex(0);
    }
    for (int kind : {1, 3}) {
        if (auto *box = w<QComboBox>(e, kNameCombos[kind])) {
            fillCombo(box, EditorList::globalPoints(kind == 1 ? QStringLiteral("GP") : QStringLiteral("GE")), sink);
            box->setCurrentIndex(0);
        }
    }
}

void setupPage(InstructionEditor &e)
{
    auto *live = w<QComboBox>(e, "curCoord");
    if (live) {
        live->setCurrentIndex(qBound(0, lastLiveCoordinate, live->count() - 1));
        QObject::connect(live, QOverload<int>::of(&QComboBox::currentIndexChanged), &e, [](int index) {
            if (index >= 0)
                lastLiveCoordinate = index;
        });
    }
    (new MotionPointPanel(&e))->leavePointToPage(live);
    auto *globals = new PressGlobalPoints(&e);
    globals->onKnown = [&e] { showPoint(e); };
    auto *axes = new PressExternalAxes(&e);
    axes->onTick = [&e] {
        if (QPointer<PointComboxWidget> selector = PointComboxWidget::getInstance())
            selector->setPostureMode(PressPage::postureMode(Robot::getInstance()->robotType));
    };
    if (auto *sw = w<SwitchButton>(e, "handOpSwitchButton")) {
        sw->setSwitchState(false);
        QObject::connect(sw, &QPushButton::pressed, &e, [&e] {
            PressPage::setHandEditing(e, !PressPage::handEditing(e));
            showPoint(e);
        });
    }
    if (auto *set = w<QPushButton>(e, "btnSetCurToP"))
        QObject::connect(set, &QPushButton::clicked, &e, [&e] { PressPage::setPointClicked(e); });
    // Only the operator's own choice of frame asks for a conversion.
    if (auto *frame = w<QComboBox>(e, "pPointCombox"))
        QObject::connect(frame, QOverload<int>::of(&QComboBox::activated), &e,
                         [&e](int target) { PressPage::convert(e, target); });
    Replies::on(0x2A13, &e, [&e](const Json::Value &r) {
        if (e.isVisible())
            PressPage::showConverted(e, r);
    });
    fillNames(e);
    if (auto *move = w<QPushButton>(e, "btnMoveToP"))
        QObject::connect(move, &QPushButton::clicked, &e, [&e] {
            const int kind = kindShown(e);
            MotionPointPanel *panel = MotionPointPanel::of(&e);
            if (panel && kind >= 0 && kind < 4)
                panel->moveToNamedPoint(e.rowText(QString::fromLatin1(kNameCombos[kind])));
        });
    if (auto *pl = w<QLineEdit>(e, "m_pLineEditPL"))
        pl->setText(QStringLiteral("0"));
    for (const char *source : {"m_pPosType", "m_pInterpolationWay", "m_pPalletOn"})
        if (auto *box = w<QComboBox>(e, source))
            QObject::connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), &e, [&e](int) {
                showLayout(e);
                pointChanged(e);
            });
    for (const char *name : kNameCombos)
        if (auto *box = w<QComboBox>(e, name))
            QObject::connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), &e,
                             [&e](int) { pointChanged(e); });
    axes->forget();
    if (Robot::getInstance()->syncAxisCount() > 0)
        axes->ask();
    axes->start();
    showLayout(e);
    showPoint(e);
}

void loadPage(InstructionEditor &e, const Json::Value &json)
{
    const QString name = JsonRead::textOf(json, "positionId");
    const int kind = positionKindOfName(name.toStdString());
    int index = -1;
    switch (kind) {
    case 1: index = 0; break;
    case 5: index = 1; break;
    case 2: index = 2; break;
    case 6: index = 3; break;
    default: break;
    }
    if (index >= 0) {
        if (auto *box = w<QComboBox>(e, "m_pPosType"))
            box->setCurrentIndex(index);
        if (auto *names = w<QComboBox>(e, kNameCombos[index])) {
            const int found = names->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
            // A local point deleted meanwhile is made anew from the live
            // position.
            names->setCurrentIndex(found >= 0 ? found : (index == 0 || index == 2 ? 0 : -1));
        }
    }
    const std::string move = JsonRead::stdTextOf(json, "moveType");
    if (auto *way = w<QComboBox>(e, "m_pInterpolationWay")) {
        if (move == "MovJ")
            way->setCurrentIndex(0);
        else if (move == "MovL")
            way->setCurrentIndex(1);
    }
    if (auto *v = w<QLineEdit>(e, "m_pLineEditV"))
        v->setText(QString::number(JsonRead::doubleOf(json, "V"), 'g', 6));
    // SYNC became a row only now that the kind and the interpolation show.
    if (auto *sync = w<QComboBox>(e, "m_pSYNC")) {
        const int stored = JsonRead::intOf(json, "sync");
        sync->setCurrentIndex(stored >= 0 && stored < sync->count() ? stored : -1);
    }
    showLayout(e);
    pointChanged(e);
}

bool speedFits(const QString &text, const InstructionEditor &e)
{
    if (text.isEmpty())
        return true;
    return editorAccepts(e.choiceCode(kWay) == 1 ? QStringLiteral("linearSpeed") : QStringLiteral("speedPercent"),
                         text);
}

bool plFits(const QString &text, const InstructionEditor &)
{
    return text.isEmpty() || editorAccepts(QStringLiteral("smoothing"), text);
}

bool buildMove(InstructionEditor &e, Json::Value &json)
{
    const int kind = kindShown(e);
    auto *names = w<QComboBox>(e, kind >= 0 && kind < 4 ? kNameCombos[kind] : "");
    if (!names)
        return false;
    if ((kind == 2 || kind == 3) && Robot::getInstance()->syncAxisCount() == 0) {
        SnackbarMessage::showMessage(tr("当前机器人没有外部轴,不能插入E点！"), 3000, 2, true);
        return false;
    }
    const QString shown = names->currentText();
    QString name;
    if (kind == 0 || kind == 2) {
        int number = 0;
        if (shown == InstructionEditor::newPointText())
            number = names->count() > 1 ? names->itemText(names->count() - 1).right(3).toInt() + 1 : 1;
        else
            number = shown.right(3).toInt();
        name = QStringLiteral("%1%2").arg(kind == 0 ? QStringLiteral("P") : QStringLiteral("E"))
                   .arg(number, 3, 10, QLatin1Char('0'));
        // Past 999 the name ends in "000": refused.
        if (!isValidPointIndex(name.right(3))) {
            if (auto *l = w<QLabel>(e, "m_pLabelComment_2"))
                l->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
            return false;
        }
    } else {
        PressGlobalPoints *g = PressGlobalPoints::of(e);
        if (!g || !g->known(shown)) {
            SnackbarMessage::showMessage(shown + tr("未定义！"), 3000, 3, true);
            return false;
        }
        name = (kind == 1 ? QStringLiteral("GP") : QStringLiteral("GE"))
               + QStringLiteral("%1").arg(shown.right(3).toInt(), 3, 10, QLatin1Char('0'));
        if (!isValidPointIndex(name.right(3)))
            return false;
    }
    if (auto *l = w<QLabel>(e, "m_pLabelComment_2"))
        l->setStyleSheet(QString());
    const bool linear = e.choiceCode(kWay) == 1;
    std::unique_ptr<Command> fresh(createCommandOfType(JsonRead::intOf(json, "type")));
    Json::Value built = fresh->toJson();
    built["type"] = json["type"];
    built["logout"] = json["logout"];
    built["positionId"] = name.toStdString();
    built["moveType"] = linear ? "MovL" : "MovJ";
    built["vUnit"] = linear ? 1 : 2;
    const QString speed = e.rowText(QStringLiteral("m_pLineEditV"));
    built["V"] = speed.isEmpty() ? 10.0 : speed.toDouble();
    built["pl"] = json["pl"];
    if (hasPallet(JsonRead::intOf(json, "type"))) {
        built["palletOn"] = json["palletOn"];
        built["ID"] = json["ID"];
    }
    if ((kind == 2 || kind == 3) && linear)
        built["sync"] = json["sync"];
    json = built;
    return true;
}

} // namespace

void declarePressPositionEditor()
{
    EditorSpec s =
        EditorSpec::frame(kPage,
                          {PH_TOPREVSAFEPOS, PH_REPREVSAFEPOS, PH_TOLOCALSAFEPOS, PH_RELOCALSAFEPOS, PH_TOPREVUPPOS,
                           PH_REPREVUPPOS, PH_TOLOCALUPPOS, PH_RELOCALUPPOS, PH_REACHPICKPOS, PH_REACHDROPPOS},
                          {"m_pPhWidget", "WidgetCenter", "widget", "m_pPhCmdLabel", "m_pBtnPhSafePosEnsure",
                           "m_pBtnPhSafePosCancel", {}})
            .withForm<Ui_PunchSafePosCommand>()
            .describedAs(QStringLiteral("PunchSafePosCommand界面 "));
    s.restyleLabels = false;
    s.restyleCombos = false;
    s.backgroundTask = false;
    for (int row = 0; row < 10; ++row) {
        EditorVariant v;
        const QString word = QString::fromLatin1(kKeywords[row]);
        v.texts = {{QStringLiteral("m_pPhCmdLabel"), word},
                   {QStringLiteral("m_pLabelExample"),
                    QStringLiteral("示例：") + word + QStringLiteral(" P001 MovJ VJ = 10% PL = 0")}};
        s.variants[PH_TOPREVSAFEPOS + row] = v;
    }
    const std::set<int> pallet{PH_TOPREVUPPOS, PH_REPREVUPPOS, PH_TOLOCALUPPOS,
                               PH_RELOCALUPPOS, PH_REACHPICKPOS, PH_REACHDROPPOS};
    const Refusal red = Refusal::redLabel(QStringLiteral("color: rgb(255, 0, 0);"), QString(""));
    RowBinding palletId = RowBinding::choice(QStringLiteral("m_pPalletID"), "ID")
                              .offset(1)
                              .activeWhen(kPallet, {1})
                              .hiddenWhenInactive()
                              .only(pallet);
    palletId.list = EditorList::numbers(1, 99);
    s.rows = {
        // The kind and the name are settled by the build hook.
        RowBinding::choice(kKind, std::string()),
        RowBinding::names(QString::fromLatin1(kNameCombos[0]), std::string()).activeWhen(kKind, {0}),
        RowBinding::names(QString::fromLatin1(kNameCombos[1]), std::string()).activeWhen(kKind, {1}),
        RowBinding::names(QString::fromLatin1(kNameCombos[2]), std::string()).activeWhen(kKind, {2}),
        RowBinding::names(QString::fromLatin1(kNameCombos[3]), std::string()).activeWhen(kKind, {3}),
        RowBinding::choice(kWay, std::string()),
        RowBinding::text(QStringLiteral("m_pLineEditV"), "V", RowBinding::Double, QStringLiteral("any"))
            .withLabel(QStringLiteral("m_pLabelComment_4"))
            .check(speedFits, red),
        RowBinding::text(QStringLiteral("m_pLineEditPL"), "pl", RowBinding::Int, QStringLiteral("any"))
            .withLabel(QStringLiteral("m_pLabelComment_5"))
            .check(plFits, red),
        RowBinding::choice(kPallet, "palletOn").only(pallet),
        palletId,
        RowBinding::choice(QStringLiteral("m_pSYNC"), "sync")
            .activeWhen(kKind, {2, 3})
            .activeWhen(kWay, {1})
            .hiddenWhenInactive()
            .whenInactive(0),
    };
    s.bindsPoint = true;
    s.pointHand = [](const InstructionEditor &) {
        QPointer<PointComboxWidget> selector = PointComboxWidget::getInstance();
        return selector ? std::max(0, selector->attributeValue(QStringLiteral("leftOrRight"))) : 0;
    };
    s.onConfirm = storeBeforeOk;
    s.onSetup = setupPage;
    s.onLoad = loadPage;
    s.onBuild = buildMove;
    EditorDeclarations::instance().declare(s);
    installReaders();
}
