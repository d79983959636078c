// REFP (with the robot's current position), SPOTWELD (weld files from the
// controller's notes), the weld-path instructions WELDPATHSTART/STOP,
// STARTOFFSETWELD, WELDPATHOFFSET and WELDPATHCOUNT, DRAG_TRAJECTORY (names
// from the controller), READPOSMSG and POS_STRETCH.
#include "instructioneditors.h"
#include "miscfamilies.h"
#include "pallet/palletrows.h"
#include "tracking/searchpointpanel.h"

#include "instructioneditor.h"
#include "instructionsink.h"
#include "weldnotes.h"

#include "app.h"
#include "command.h"
#include "currentrobot.h"
#include "jobdocument.h"
#include "jobprogram.h"
#include "jobpointsources.h"
#include "robot.h"
#include "snackbarmessage.h"
#include "validators.h"

#include "ui_dragtrajectorycommand.h"
#include "ui_pathmemocommand.h"
#include "ui_pathoffsetcommand.h"
#include "ui_pathsnumbercommand.h"
#include "ui_posstretchcommand.h"
#include "ui_readposmsgcommand.h"
#include "ui_refpcommand.h"
#include "ui_spotweldcommand.h"
#include "jsonread.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

#include <cmath>

using namespace PalletRows;

namespace {

QComboBox *combo(const InstructionEditor &e, const char *name)
{
    return qobject_cast<QComboBox *>(e.formWidget(QString::fromLatin1(name)));
}

QString tr(const InstructionEditor &e, const char *text)
{
    return QCoreApplication::translate(e.spec().pageName.toUtf8().constData(), text);
}

// ---- REFP

// The REFP page's capture of the robot's Cartesian position: the shared
// position panel, asking every 400 ms while the page is shown for the
// current robot in the Cartesian frame; a reply counts only as a whole
// record of that robot and frame. A new point takes X .. C of it; its
// seventh value and its frames stay 0.
SearchPointPanel *refpCapture(const InstructionEditor &e)
{
    return SearchPointPanel::of(&e);
}

void attachRefpCapture(InstructionEditor &e)
{
    SearchPointPanel::Layout layout;
    layout.askedCoord = 1;
    layout.wholeRecord = true;
    layout.reader = &JobPointSources::refp;
    layout.shape = [](const SearchPointPanel &, const QStringList &point, bool &valid) {
        QStringList shaped = point;
        if (valid && !App::Simulation && shaped.size() == 14)
            shaped[13] = QStringLiteral("0");
        return shaped;
    };
    SearchPointPanel::attach(e, layout);
}

// The 14 values of a local point of the open job (empty when none).
QVector<double> pointData(const InstructionEditor &e, const QString &name)
{
    JobDocument *job = e.sink() ? e.sink()->jobDocument() : nullptr;
    JobPosition *point = job ? job->findPosition(name.toStdString()) : nullptr;
    QVector<double> values;
    if (point)
        for (int i = 0; i < 14; ++i)
            values << point->data[i];
    return values;
}

void showRefpPoint(InstructionEditor &e)
{
    const QStringList names = {"m_pLabelP1X", "m_pLabelP1Y", "m_pLabelP1Z", "m_pLabelP1A", "m_pLabelP1B", "m_pLabelP1C"};
    QComboBox *points = combo(e, "m_pQComboxP1Name");
    QStringList shown;
    if (points && points->currentText() != InstructionEditor::newPointText()) {
        const QVector<double> values = pointData(e, points->currentText());
        for (int i = 7; i < 13 && values.size() == 14; ++i)
            shown << QString::number(App::isDeg && i >= 10 ? values[i] * 180.0 / M_PI : values[i], 'f', 2);
    }
    for (int i = 0; i < names.size(); ++i)
        if (auto *label = qobject_cast<QLabel *>(e.formWidget(names[i])))
            label->setText(shown.value(i));
}

void declareRefp()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("REFPCommand"), {REFP},
                          {"m_pREFPWidgetBackground", "m_pWidgetREFPCenter", "widget_2", "m_pLabelREFPCmdType",
                           "m_pBtnREFPEnsure", "m_pBtnREFPCancel",
                           {"m_pLabelREFPArgu", "m_pLabelREFPP1", "m_pLabelREFPComment"}})
            .withForm<Ui_REFPCommand>()
            .withoutBackgroundTask();
    s.bindsPoint = true;
    s.rows = {RowBinding::choice(QStringLiteral("m_pQComboxPointType"), "refpPointNum").offset(1)};
    s.onSetup = [](InstructionEditor &e) {
        attachRefpCapture(e);
        if (QComboBox *points = combo(e, "m_pQComboxP1Name")) {
            points->clear();
            points->addItem(InstructionEditor::newPointText());
            QComboBox scratch;
            fillCombo(&scratch, EditorList::jobPoints(1), e.sink());
            for (int i = 0; i < scratch.count(); ++i)
                points->addItem(scratch.itemText(i));
            points->setCurrentIndex(0);
            QObject::connect(points, QOverload<int>::of(&QComboBox::currentIndexChanged), &e,
                             [&e](int) { showRefpPoint(e); });
        }
        if (auto *set = qobject_cast<QPushButton *>(e.formWidget(QStringLiteral("pushButton"))))
            QObject::connect(set, &QPushButton::clicked, &e, [&e] { setRefpPointToCurrent(e); });
        if (auto *move = qobject_cast<QPushButton *>(e.formWidget(QStringLiteral("pushButton_2"))))
            QObject::connect(move, &QPushButton::clicked, &e, [&e] {
                if (QComboBox *points = combo(e, "m_pQComboxP1Name"))
                    requestMoveToPoint(e, points->currentText());
            });
    };
    s.onLoad = [](InstructionEditor &e, const Json::Value &json) {
        QComboBox *points = combo(e, "m_pQComboxP1Name");
        const QString name = JsonRead::textOf(json, "positionId");
        if (points && positionKindOfName(name.toStdString()) == 1)
            points->setCurrentIndex(points->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive));
        showRefpPoint(e);
    };
    s.onBuild = [](InstructionEditor &e, Json::Value &json) {
        QComboBox *points = combo(e, "m_pQComboxP1Name");
        if (!points || points->currentIndex() < 0) {
            SnackbarMessage::showMessage(tr(e, "参数未选择，请重新选择"), 5000, 1, true);
            return false;
        }
        QString name;
        if (points->currentText() == InstructionEditor::newPointText()) {
            const int highest = points->itemText(points->count() - 1).right(3).toInt();
            name = QStringLiteral("P%1").arg(highest + 1, 3, 10, QLatin1Char('0'));
        } else {
            name = QStringLiteral("P%1").arg(points->currentText().right(3).toInt(), 3, 10, QLatin1Char('0'));
        }
        if (!isValidPointIndex(name.right(3)))
            return false;
        json["positionId"] = name.toStdString();
        json.removeMember("RobotPos");
        return true;
    };
    EditorDeclarations::instance().declare(s);
}

// ---- SPOTWELD

void fillWeldFiles(InstructionEditor &e, const QByteArray &payload)
{
    QComboBox *files = combo(e, "m_pQComboxSPOTWELDId");
    if (!files)
        return;
    // Every answer rebuilds the list; the chosen file stays chosen, and a
    // loaded one is chosen once its entry exists.
    int wanted = files->currentIndex();
    if (wanted < 0 && e.isModifying())
        wanted = JsonRead::intOf(e.loadedJson(), "arcParameterId") - 1;
    const QStringList entries = weldNoteEntries(payload, kWeldNotesMember);
    files->clear();
    files->addItems(entries);
    files->setCurrentIndex(wanted >= 0 && wanted < files->count() ? wanted : (e.isModifying() ? -1 : 0));
    if (files->count() == 0)
        files->setCurrentIndex(-1);
}

void declareSpotweld()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("SpotweldCommand"), {SPOTWELD},
                          {"m_pSPOTWELDWidgetBackground", "m_pWidgetSPOTWELDCenter", "widget_2",
                           "m_pLabelSPOTWELDCmdType", "m_pBtnSPOTWELDEnsure", "m_pBtnSPOTWELDCancel",
                           {"m_pLabelSPOTWELDArgu", "m_pLabelSPOTWELDValue", "m_pLabelSPOTWELDComment"}})
            .withForm<Ui_SpotweldCommand>()
            .withoutBackgroundTask();
    const Refusal time = Refusal::message(QStringLiteral("焊接时间错误！"), 3000, 1);
    s.rows = {RowBinding::choice(QStringLiteral("m_pQComboxSPOTWELDId"), "arcParameterId").offset(1)
                  .refusedWith(Refusal::message(QStringLiteral("请选择焊接参数文件！"))),
              RowBinding::text(QStringLiteral("m_pLineEditSPOTWELDTime"), "feedtime", RowBinding::Double,
                               QStringLiteral("any"))
                  .refusedWith(time)
                  .check([](const QString &t, const InstructionEditor &) {
                      return isValidSeconds(t) && t.toDouble() <= 1000.0;
                  }, time)};
    s.onSetup = [](InstructionEditor &e) {
        if (QComboBox *files = combo(e, "m_pQComboxSPOTWELDId"))
            files->clear();
        if (auto *t = qobject_cast<QLineEdit *>(e.formWidget(QStringLiteral("m_pLineEditSPOTWELDTime"))))
            t->clear();
        QObject::connect(Robot::getInstance(), &Robot::signal_weldParaNotes, &e,
                         [&e](const QByteArray &payload) { fillWeldFiles(e, payload); });
        Robot::getInstance()->sendCommand(0x4024, QByteArray());
    };
    EditorDeclarations::instance().declare(s);
}

// ---- WELDPATHSTART, WELDPATHSTOP, STARTOFFSETWELD

void declarePathmemo()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("PathmemoCommand"), {WELDPATHSTART, WELDPATHSTOP, STARTOFFSETWELD},
                          {"m_pPathWidgetBackground", "m_pWidgetPathCenter", "widget_2", "m_pLabelPathCmdType",
                           "m_pBtnPathEnsure", "m_pBtnPathCancel", {"m_pLabelPathArgu"}})
            .withForm<Ui_PathmemoCommand>()
            .withoutBackgroundTask();
    for (const auto &k : {std::make_pair(int(WELDPATHSTART), "WELDPATHSTART"),
                          std::make_pair(int(WELDPATHSTOP), "WELDPATHSTOP"),
                          std::make_pair(int(STARTOFFSETWELD), "STARTOFFSETWELD")}) {
        const QString keyword = QString::fromLatin1(k.second);
        s.variants[k.first].texts = {{QStringLiteral("m_pLabelPathCmdType"), keyword},
                                     {QStringLiteral("m_pLabelPathArguOne"), keyword},
                                     {QStringLiteral("m_pLabelPathExample"), QStringLiteral("示例：") + keyword}};
    }
    EditorDeclarations::instance().declare(s);
}

// ---- WELDPATHOFFSET

void declarePathoffset()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("PathoffsetCommand"), {WELDPATHOFFSET},
                          {"m_pPathoffsetWidgetBackground", "m_pWidgetPathCenter", "widget_2",
                           "m_pLabelPathoffsetCmdType", "m_pBtnPathoffsetEnsure", "m_pBtnPathoffsetCancel",
                           {"m_pLabelPathoffsetArgu", "m_pLabelPathoffsetValue", "m_pLabelPathoffsetComment"}})
            .withForm<Ui_PathoffsetCommand>()
            .withoutBackgroundTask();
    s.rows = {RowBinding::choice(QStringLiteral("m_pQComboxIntialPath"), "initialPath")};
    const struct { const char *edit, *field, *message; } offsets[] = {
        {"m_pLineEditXOffset", "xOffset", "X轴偏移参数错误"}, {"m_pLineEditYOffset", "yOffset", "Y轴偏移参数错误"},
        {"m_pLineEditZOffset", "zOffset", "Z轴偏移参数错误"}, {"m_pLineEditAOffset", "aOffset", "A轴偏移参数错误"},
        {"m_pLineEditBOffset", "bOffset", "B轴偏移参数错误"}, {"m_pLineEditCOffset", "cOffset", "C轴偏移参数错误"}};
    for (const auto &o : offsets) {
        const Refusal r = Refusal::message(QString::fromUtf8(o.message));
        // Typed: "-" and up to six digits with two decimals; taken: a
        // number from -999999 to 999999.
        RowBinding row = RowBinding::text(QString::fromLatin1(o.edit), o.field, RowBinding::Double, QStringLiteral("any"))
                             .refusedWith(r)
                             .check([](const QString &t, const InstructionEditor &) {
                                 bool ok = false;
                                 const double v = t.toDouble(&ok);
                                 return ok && v >= -999999.0 && v <= 999999.0;
                             }, r);
        s.rows.push_back(row);
    }
    s.rows.push_back(RowBinding::choice(QStringLiteral("m_pQComboxTargetPath"), "targetPath").offset(1));
    EditorDeclarations::instance().declare(s);
}

// ---- WELDPATHCOUNT

// The box of weld path n (label n) stands for bit n - 1 of the mask.
QList<QCheckBox *> pathBoxes(const InstructionEditor &e)
{
    QList<QCheckBox *> boxes;
    for (QCheckBox *box : e.findChildren<QCheckBox *>())
        if (box->objectName().startsWith(QLatin1String("checkBox")))
            boxes << box;
    return boxes;
}

int pathOfBox(const QCheckBox *box)
{
    bool ok = false;
    const int n = box->text().toInt(&ok);
    return ok && n >= 1 && n <= 21 ? n : 0;
}

void declarePathsnumber()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("PathsnumberCommand"), {WELDPATHCOUNT},
                          {"m_pPathsnumWidgetBackground", "m_pWidgetPathsnumCenter", "widget_2",
                           "m_pLabelPathsnumCmdType", "m_pBtnPathsnumEnsure", "m_pBtnPathsnumCancel",
                           {"m_pLabelPathsnumArgu", "m_pLabelPathsnumValue", "m_pLabelPathsnumberComment"}})
            .withForm<Ui_PathsnumberCommand>()
            .withoutBackgroundTask();
    const QString source = QStringLiteral("m_pComboBoxValueType");
    s.rows = {RowBinding::choice(source, std::string())
                  .loadFromPrefix("varName", {{QStringLiteral("GI"), 1}, {QStringLiteral("I"), 0}}),
              RowBinding::namesBy(QStringLiteral("m_pComboBoxValueName"), "varName", source,
                                  {{0, EditorList::local(2)}, {1, EditorList::global(2)}})
                  .refusedWith(Refusal::message(QStringLiteral("变量名不能为空")))};
    s.onSetup = [](InstructionEditor &e) {
        if (auto *all = qobject_cast<QPushButton *>(e.formWidget(QStringLiteral("pushButton"))))
            QObject::connect(all, &QPushButton::clicked, &e, [&e] {
                for (QCheckBox *box : pathBoxes(e))
                    box->setChecked(true);
            });
        if (auto *invert = qobject_cast<QPushButton *>(e.formWidget(QStringLiteral("pushButton_2"))))
            QObject::connect(invert, &QPushButton::clicked, &e, [&e] {
                for (QCheckBox *box : pathBoxes(e))
                    box->setChecked(!box->isChecked());
            });
    };
    s.onLoad = [](InstructionEditor &e, const Json::Value &json) {
        const int mask = JsonRead::intOf(json, "usePath");
        for (QCheckBox *box : pathBoxes(e)) {
            const int n = pathOfBox(box);
            box->setChecked(n > 0 && (mask >> (n - 1)) & 1);
        }
    };
    s.onBuild = [](InstructionEditor &e, Json::Value &json) {
        int mask = 0;
        for (QCheckBox *box : pathBoxes(e))
            if (box->isChecked() && pathOfBox(box) > 0)
                mask |= 1 << (pathOfBox(box) - 1);
        // Bits above the 21 paths that a stored mask carries stay as they were.
        if (e.isModifying())
            mask |= JsonRead::intOf(e.loadedJson(), "usePath") & ~((1 << 21) - 1);
        json["usePath"] = mask;
        return true;
    };
    EditorDeclarations::instance().declare(s);
}

// ---- DRAG_TRAJECTORY

// A trajectory name goes into the job between "##" and "$$": a name the
// job text could not carry (empty, '#', '$' or a control character) is
// neither offered nor stored.
bool isCarriableTrackName(const QString &name)
{
    if (name.isEmpty())
        return false;
    for (const QChar c : name)
        if (c == QLatin1Char('#') || c == QLatin1Char('$') || c.category() == QChar::Other_Control)
            return false;
    return true;
}

void fillTrackNames(InstructionEditor &e, const QByteArray &payload)
{
    QComboBox *names = combo(e, "trackName");
    if (!names)
        return;
    // The operator's pick (or the loaded name) is chosen again whenever it
    // is among the names; an answer without it leaves nothing chosen.
    QString wanted = names->property("wantedName").toString();
    if (wanted.isEmpty() && e.isModifying()) {
        const QString stored = JsonRead::textOf(e.loadedJson(), "trackName");
        wanted = stored.mid(2, stored.size() - 4);
    }
    Json::Value object;
    JsonRead::object(payload, object);
    const QSignalBlocker quiet(names);
    names->clear();
    for (const QString &name : JsonRead::textsOf(object, "TrajName")) {
        if (isCarriableTrackName(name) && names->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
            names->addItem(name);
    }
    names->setCurrentIndex(names->findText(wanted, Qt::MatchExactly | Qt::MatchCaseSensitive));
    if (names->currentIndex() < 0 && !e.isModifying() && wanted.isEmpty() && names->count() > 0)
        names->setCurrentIndex(0);
}

void declareDrag()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("DragTrajectoryCommand"), {DRAG_TRAJECTORY},
                          {"widget", "widget_2", "frame", "label_9", "DragTrajectorySure", "DragTrajectoryCancel",
                           {"label", "label_2", "label_3"}})
            .withForm<Ui_DragTrajectoryCommand>()
            .withoutBackgroundTask()
            .restylingDigitalEdits();
    const Refusal noTrack = Refusal::message(QStringLiteral("请添加轨迹！"), 3000, 1);
    const Refusal rate = Refusal::message(QStringLiteral("回放速率范围为0～500整数！"), 3000, 1);
    RowBinding name = RowBinding::names(QStringLiteral("trackName"), "trackName")
                          .refusedWith(noTrack)
                          .check([](const QString &t, const InstructionEditor &) { return isCarriableTrackName(t); },
                                 noTrack);
    name.toStored = [](const QString &t) { return QStringLiteral("##") + t + QStringLiteral("$$"); };
    name.toShown = [](const QString &stored) {
        return stored.startsWith(QLatin1String("##")) && stored.endsWith(QLatin1String("$$"))
                   ? stored.mid(2, stored.size() - 4)
                   : stored;
    };
    s.rows = {name,
              RowBinding::text(QStringLiteral("trackPlaybackSpeed"), "trackSpeed", RowBinding::Int, QStringLiteral("any"))
                  .refusedWith(rate)
                  .check([](const QString &t, const InstructionEditor &) {
                      bool ok = false;
                      const int v = t.toInt(&ok, 10);
                      return ok && v >= 0 && v <= 500;
                  }, rate)};
    s.onSetup = [](InstructionEditor &e) {
        if (QComboBox *names = combo(e, "trackName")) {
            names->clear();
            QObject::connect(names, QOverload<int>::of(&QComboBox::currentIndexChanged), names, [names](int index) {
                if (index >= 0)
                    names->setProperty("wantedName", names->itemText(index));
            });
        }
        QObject::connect(Robot::getInstance(), &Robot::signal_DragTrackName, &e,
                         [&e](const QByteArray &payload) { fillTrackNames(e, payload); });
        Robot::getInstance()->sendCommand(0x7501, QByteArray());
    };
    EditorDeclarations::instance().declare(s);
}

// ---- READPOSMSG

void declareReadPosMsg()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("ReadPosMsgCommand"), {READPOSMSG},
                          {"readPosMsgwidget", "m_pWidgetReadPosMsg", "widget", "cmdname_ReadPosMsg",
                           "m_pBtnReadPosMsgEnsure", "m_pBtnReadPosMsgCancel",
                           {"m_pLabelArgue", "m_pLabelValue", "m_pLabelComment"}})
            .withForm<Ui_ReadPosMsgCommand>()
            .withoutBackgroundTask();
    const QString kind = QStringLiteral("m_pReadPosMsgVarType");
    const QString target = QStringLiteral("m_pReadPosMsgTargetVarType");
    s.rows = {RowBinding::choice(kind, std::string())
                  .loadFromPrefix("positionId", {{QStringLiteral("GP"), 1}, {QStringLiteral("GE"), 3},
                                                 {QStringLiteral("P"), 0}, {QStringLiteral("E"), 2}}),
              RowBinding::namesBy(QStringLiteral("m_pReadPosMsgVarName"), "positionId", kind,
                                  {{0, EditorList::jobPoints(1)}, {1, EditorList::globalPoints(QStringLiteral("GP"))},
                                   {2, EditorList::jobPoints(2)}, {3, EditorList::globalPoints(QStringLiteral("GE"))}})
                  .refusedWith(Refusal::silent()),
              RowBinding::choice(QStringLiteral("m_pReadPosMsgRead"), "message"),
              RowBinding::choice(target, "varType"),
              RowBinding::namesBy(QStringLiteral("m_pReadPosMsgTargetVarName"), "varName", target,
                                  {{0, EditorList::local(2)}, {1, EditorList::global(2)}})
                  .refusedWith(Refusal::silent())};
    EditorDeclarations::instance().declare(s);
}

// ---- POS_STRETCH

void declareStretch()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("PosStretchCommand"), {POS_STRETCH},
                          {"m_pStretchWidgetMBG", "m_pStretchWidgetCenter", "widget_3", "m_pStretchCmd",
                           "m_pBtnSTRETCHEnsure", "m_pBtnSTRETCHCancel",
                           {"m_pLStretchArgu", "m_pLStretchPort", "m_pLStretchComment"}})
            .withForm<Ui_PosStretchCommand>()
            .withoutBackgroundTask();
    s.restyleDigitalEdits = true;
    const QString type = QStringLiteral("m_stretchType");
    const Refusal start = Refusal::message(QStringLiteral("起点偏移参数错误"), 5000, 1);
    const Refusal end = Refusal::message(QStringLiteral("终点偏移参数错误"), 5000, 1);
    const auto offset = [](const QString &t, const InstructionEditor &) {
        bool ok = false;
        const double v = t.toDouble(&ok);
        return ok && v >= -10000 && v <= 10000;
    };
    s.rows = {RowBinding::choice(type, "stretchType")};
    s.rows.push_back(RowBinding::text(QStringLiteral("m_length"), "stretchL1", RowBinding::Double, QStringLiteral("any"))
                         .refusedWith(start).check(offset, start));
    s.rows.push_back(RowBinding::text(QStringLiteral("m_length_2"), "stretchL2", RowBinding::Double, QStringLiteral("any"))
                         .refusedWith(end).check(offset, end));
    const struct { int n; const char *field; } points[] = {
        {1, "position1Id"}, {2, "position2Id"}, {3, "position3Id"}, {4, "position1OutId"}, {5, "position2OutId"}};
    for (const auto &p : points) {
        const QString kind = QStringLiteral("m_point%1Type").arg(p.n);
        RowBinding k = RowBinding::choice(kind, std::string())
                           .loadFromPrefix(p.field, {{QStringLiteral("GP"), 1}, {QStringLiteral("P"), 0}});
        RowBinding name = RowBinding::namesBy(QStringLiteral("m_stretchPos%1").arg(p.n), p.field, kind,
                                              {{0, EditorList::jobPoints(1)},
                                               {1, EditorList::globalPoints(QStringLiteral("GP"))}})
                              .refusedWith(Refusal::silent());
        if (p.n == 2) {
            // The middle point belongs to a curve alone.
            k.activeWhen(type, {1});
            name.activeWhen(type, {1}).whenInactive("");
        }
        s.rows.push_back(k);
        s.rows.push_back(name);
    }
    s.onBuild = [](InstructionEditor &, Json::Value &json) {
        for (const char *f : {"stretchL1", "stretchL2"})
            json[f] = std::round(JsonRead::doubleOf(json, f) * 100.0) / 100.0;
        return true;
    };
    EditorDeclarations::instance().declare(s);
}

} // namespace

void setRefpPointToCurrent(InstructionEditor &e)
{
    SearchPointPanel *capture = refpCapture(e);
    QComboBox *points = combo(e, "m_pQComboxP1Name");
    if (!capture || !points || !e.sink())
        return;
    // Nothing to set before the first position reply: the point stays as it is.
    if (!capture->hasPosition()) {
        SnackbarMessage::showMessage(tr(e, "未获取到当前位置，请稍后再试"), 3000, 1, true);
        return;
    }
    if (points->currentText() == InstructionEditor::newPointText())
        return;
    const QVector<double> values = pointData(e, points->currentText());
    if (values.size() != 14)
        return;
    // The point keeps its posture and frames; X .. C become the captured
    // position (stored in radians).
    QVector<double> numbers{1, 1};
    for (int i = 2; i <= 6; ++i)
        numbers << values[i];
    for (const QString &v : capture->values().mid(0, 6))
        numbers << v.toDouble();
    numbers << values[13];
    if (App::isDeg)
        for (int i = 10; i <= 12; ++i)
            numbers[i] = numbers[i] * M_PI / 180.0;
    // The changed point is saved with the job at once, as the other pages
    // that set a point to the current position do.
    const QString name = points->currentText();
    JobDocument *job = e.sink()->jobDocument();
    const bool ok = job && job->setRobotPositionValues(name.toStdString(), numbers) && job->saveJob();
    SnackbarMessage::showMessage(name + tr(e, ok ? " 修改成功!" : " 修改失败!"), 2000, 4, false);
    if (ok)
        showRefpPoint(e);
}

void declareWeldPathEditors()
{
    declareRefp();
    declareSpotweld();
    declarePathmemo();
    declarePathoffset();
    declarePathsnumber();
    declareDrag();
    declareReadPosMsg();
    declareStretch();
}
