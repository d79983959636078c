// PLACEHOLDER: see controlboard.h.
#include "controlboard.h"

ControlBoard::ControlBoard(QWidget *parent)
    : QWidget(parent), TeachBoxWidgetFoundation(QStringLiteral("controlBoard"), QPointer<QWidget>(this), 0)
{
}

void ControlBoard::setAxisLabels(const QString &, int) {}
void ControlBoard::changeToOutterAxis(int) {}
void ControlBoard::setCoordState(const quint8) {}
