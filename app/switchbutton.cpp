#include "switchbutton.h"

SwitchButton::SwitchButton(QWidget *parent)
    : QPushButton(parent)
    , onStyle(QStringLiteral("border-image:url(:/new/picture/Resources/res/btn_check_on.png);"))
    , offStyle(QStringLiteral("border-image:url(:/new/picture/Resources/res/btn_check_off.png);"))
{
    setFocusPolicy(Qt::NoFocus);
    setStyleSheet(offStyle);
}

void SwitchButton::setSwitchState(bool on)
{
    isOn = on;
    setStyleSheet(on ? onStyle : offStyle);
}
