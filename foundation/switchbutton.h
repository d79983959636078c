#pragma once
// The on/off switch of the settings and process screens: a checkable push
// button drawn with one of two pictures. By default a tap does not turn it:
// its owner connects clicked() (or pressed()), sets the new state itself
// and sends the new setting. A switch bound to a flag row of a form turns
// itself on and off when tapped (setFlipsOnClick), like a check box.
#include <QPushButton>

class SwitchButton : public QPushButton
{
    Q_OBJECT
public:
    explicit SwitchButton(QWidget *parent = nullptr);
    void setSwitchState(bool on);
    bool switchState() const { return isOn; }
    // A tap turns the switch (true) or leaves that to the owner (false).
    void setFlipsOnClick(bool flips) { m_flipsOnClick = flips; }
    bool flipsOnClick() const { return m_flipsOnClick; }

    // The state shown, always equal to isChecked().
    bool isOn = false;

protected:
    void nextCheckState() override;

private:
    void paintState(bool on);

    QString onStyle;
    QString offStyle;
    bool m_flipsOnClick = false;
};
