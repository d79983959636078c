#include "switchbutton.h"

SwitchButton::SwitchButton(QWidget *parent)
    : QPushButton(parent)
    , onStyle(QStringLiteral("border-image:url(:/new/picture/Resources/res/btn_check_on.png);"))
    , offStyle(QStringLiteral("border-image:url(:/new/picture/Resources/res/btn_check_off.png);"))
{
    setFocusPolicy(Qt::NoFocus);
    setCheckable(true);
    setStyleSheet(offStyle);
    // Whoever changes the checked state (the owner, a form, a tap), the
    // picture and isOn follow.
    connect(this, &QAbstractButton::toggled, this, &SwitchButton::paintState);
}

void SwitchButton::setSwitchState(bool on)
{
    setChecked(on);
    paintState(on);
}

void SwitchButton::paintState(bool on)
{
    isOn = on;
    setStyleSheet(on ? onStyle : offStyle);
}

void SwitchButton::nextCheckState()
{
    if (m_flipsOnClick)
        QPushButton::nextCheckState();
}
