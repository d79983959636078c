#include "widgetaxis.h"
#include "ui_widgetaxis.h"

#include "helpers.h"
#include "robotview.h"

#include <QDebug>

namespace {

QPointer<WidgetAxis> s_box;

// Axis count by robot type code (0 for R_NULL and unknown codes).
int axisCount(int type)
{
    static const int counts[] = {0, 6, 6, 6, 6, 5, 4, 4, 4, 4, 4, 4, 4, 3, 3, 3, 2, 7, 1};
    return (type >= 0 && type < int(sizeof counts / sizeof *counts)) ? counts[type] : 0;
}

struct GroupSize { int axes; QSize normal; QSize alternate; };
const GroupSize groupSizes[] = {
    {7, {22, 530}, {20, 521}}, {6, {22, 470}, {20, 381}}, {5, {22, 390}, {20, 327}},
    {4, {22, 310}, {20, 251}}, {3, {22, 299}, {20, 210}}, {2, {20, 155}, {20, 140}},
    {1, {22, 70}, {20, 70}},
};
const QSize externalSizes[] = {{22, 70}, {22, 155}, {22, 225}, {22, 310}, {22, 390}};

QSize sizeOf(int axes, bool alternate)
{
    for (const GroupSize &g : groupSizes)
        if (g.axes == axes)
            return alternate ? g.alternate : g.normal;
    return {};
}

// The label of axis i (0-based) in a coordinate system for a group.
QString axisText(int coord, int axes, int i)
{
    static const char *const cartesian[] = {"X", "Y", "Z", "A", "B", "C", "D"};
    if (coord == 0)
        return QStringLiteral("J%1").arg(i + 1);
    QString letter = QLatin1String(cartesian[i]);
    if (axes == 4 && i == 3)
        letter = QStringLiteral("U");
    static const char *const prefixes[] = {"", "", "T", "U"};
    return QLatin1String(prefixes[coord]) + letter;
}

} // namespace

WidgetAxis::WidgetAxis(QWidget *parent)
    : QWidget(parent)
    , TeachBoxWidgetFoundation(QStringLiteral("WidgetAxis"), this, 4)
    , form(new Ui::WidgetAxis)
{
    form->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_DeleteOnClose);
    form->frame->setStyleSheet(QStringLiteral("#frame {background-color: rgb(208, 208, 208);}"));
    QLabel *const nameLabels[7] = {form->m_pLabelAxisFirst, form->m_pLabelAxisSecond, form->m_pLabelAxisThird,
                                   form->m_pLabelAxisFourth, form->m_pLabelAxisFivth, form->m_pLabelAxisSixth,
                                   form->m_pLabelAxisSeventh};
    QLabel *const markerLabels[7] = {form->label_Axis1Xu, form->label_Axis2Xu, form->label_Axis3Xu,
                                     form->label_Axis4Xu, form->label_Axis5Xu, form->label_Axis6Xu,
                                     form->label_Axis7Xu};
    QFont nameFont(QStringLiteral("微软雅黑"), 10, 75);
    QFont markerFont(QStringLiteral("微软雅黑"), 8, 25);
    for (int i = 0; i < 7; ++i) {
        names[i] = nameLabels[i];
        names[i]->setFont(nameFont);
        markers[i] = markerLabels[i];
        markers[i]->setFont(markerFont);
        markers[i]->hide();
    }
    adjustLayout();
    // Not a registered page, but screens that know the box only by name find
    // it under "WidgetAxis" while it exists (the entry empties when it closes).
    TeachBoxWidgetFoundation::globalWidgets.insert(QStringLiteral("WidgetAxis"), this);
    qDebug() << "创建点动提示框";
}

WidgetAxis::~WidgetAxis()
{
    qDebug() << "删除点动提示框";
    delete form;
}

QPointer<WidgetAxis> WidgetAxis::getInstance()
{
    if (!s_box) {
        s_box = new WidgetAxis;
        if (QWidget *main = TeachBoxWidgetFoundation::mainWindow())
            s_box->setParent(main);
    }
    s_box->move(screenMode == 1 ? QPoint(994, 72) : QPoint(777, 72));
    s_box->raise();
    s_box->show();
    return s_box;
}

bool WidgetAxis::exists() { return !s_box.isNull(); }

void WidgetAxis::updateAxisLabels(uchar coord, RobotType type)
{
    slot_reSetCoord(coord, type);
}

void WidgetAxis::updateAxisLabels(uchar coord, int type)
{
    getInstance();
    slot_reSetCoord(coord, RobotType(type));
}

void WidgetAxis::showMarkers(uchar coord, int axes)
{
    if (coord != 0 || fictitiousFlags.size() < axes)
        return;
    for (int i = 0; i < axes; ++i)
        markers[i]->setVisible(fictitiousFlags.at(i) == 0);
}

void WidgetAxis::labelRobotAxes(uchar coord, int type, bool alternate)
{
    for (QLabel *m : markers)
        m->hide();
    names[6]->hide();
    const int n = axisCount(type);
    if (n == 0)
        return;
    resize(sizeOf(n, alternate));
    const bool known = coord <= 3;
    if (known && (n > 1 || coord == 0))
        for (int i = 0; i < n; ++i)
            names[i]->setText(axisText(coord, n, i));

    auto showRange = [this](int from, int to, bool visible) {   // 1-based, inclusive
        for (int i = from; i <= to; ++i)
            names[i - 1]->setVisible(visible);
    };
    if (!alternate) {
        if (n == 4) {
            if (known)
                showRange(2, 4, true);
            showRange(5, 7, false);
        } else if (n == 2) {
            showRange(1, 2, true);
            showRange(3, 7, false);
        } else if (n == 1) {
            if (coord == 0)
                showRange(2, 7, false);
        } else if (known) {
            showRange(2, n, true);
            showRange(n + 1, 7, false);
        }
    } else {
        switch (n) {
        case 7: showRange(1, 7, true); break;
        case 6: showRange(1, 6, true); showRange(7, 7, false); break;
        case 5:
            if (known) {
                showRange(2, 5, true);
                showRange(6, 6, false);
            }
            break;
        case 4: showRange(5, 7, false); break;
        case 3: showRange(4, 7, false); break;
        case 2: showRange(1, 2, true); showRange(3, 7, false); break;
        case 1: showRange(1, 1, true); showRange(2, 7, false); break;
        }
    }
    showMarkers(coord, n);
}

void WidgetAxis::slot_reSetCoord(uchar coord, RobotType RBtype)
{
    labelRobotAxes(coord, int(RBtype), false);
}

void WidgetAxis::slot_setCoordState(uchar coord)
{
    labelRobotAxes(coord, RobotView::robotType(), true);
}

void WidgetAxis::showExternalAxisLabels(int count)
{
    if (count == 7) {
        slot_setCoordState(uchar(RobotView::coordinationMode()));
        return;
    }
    if (count < 1 || count > 5)
        return;
    names[0]->setText(QStringLiteral("O1"));
    for (int i = 1; i < 7; ++i)
        names[i]->hide();
    for (int i = 1; i < count; ++i) {
        names[i]->setText(QStringLiteral("O%1").arg(i + 1));
        names[i]->show();
    }
    resize(externalSizes[count - 1]);
    // An axis whose flag was never received shows no marker.
    for (int i = 0; i < 7; ++i)
        markers[i]->setVisible(i < count && i < outFictitiousFlags.size() && outFictitiousFlags.at(i) == 0);
}

void WidgetAxis::slot_showIsFictitious(int a1, int a2, int a3, int a4, int a5, int a6, int a7)
{
    fictitiousFlags = {a1, a2, a3, a4, a5, a6, a7};
    for (int i = 0; i < 7; ++i)
        markers[i]->setVisible(fictitiousFlags.at(i) == 0);
    const int n = axisCount(RobotView::robotType());
    if (n == 0)
        return;
    for (int i = n; i < 7; ++i)
        markers[i]->hide();
}

void WidgetAxis::slot_showOutIsFictitious(int o1, int o2, int o3, int o4, int o5)
{
    outFictitiousFlags = {o1, o2, o3, o4, o5};
}

void WidgetAxis::slot_showHideMyself(int status)
{
    if (status == 0) {
        close();
        return;
    }
    const QList<int> flags = RobotView::fictitiousFlags();
    if (flags.size() == 7)
        slot_showIsFictitious(flags[0], flags[1], flags[2], flags[3], flags[4], flags[5], flags[6]);
    const QList<int> outFlags = RobotView::outFictitiousFlags();
    if (outFlags.size() == 5)
        slot_showOutIsFictitious(outFlags[0], outFlags[1], outFlags[2], outFlags[3], outFlags[4]);
    const int jog = RobotView::externalAxisJog();
    if (jog == 0)
        slot_reSetCoord(uchar(RobotView::coordinationMode()), RobotType(RobotView::robotType()));
    else if (jog == 1)
        showExternalAxisLabels(RobotView::syncAxisCount());
    show();
    raise();
}

void WidgetAxis::adjustLayout()
{
    if (screenMode != 1)
        return;
    setFixedSize(size());
    scaleWidget(this, 1.28, 1.28);
    QStringList skipNames;
    for (QWidget *w : findTabWidgetChildren(this))
        skipNames << w->objectName();
    for (QWidget *w : findChildren<QWidget *>())
        if (!skipNames.contains(w->objectName()))
            scaleWidget(w, 1.28, 1.28);
}
