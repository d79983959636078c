#pragma once
// The on/off switch of the settings and process screens: a push button drawn
// with one of two pictures. Owners connect clicked(), then set the opposite
// state themselves and send the new setting.
#include <QPushButton>

class SwitchButton : public QPushButton
{
    Q_OBJECT
public:
    explicit SwitchButton(QWidget *parent = nullptr);
    void setSwitchState(bool on);
    bool switchState() const { return isOn; }

    bool isOn = false;

private:
    QString onStyle;
    QString offStyle;
};
