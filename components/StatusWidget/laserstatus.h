#pragma once
// The laser-cutting head's state: follow-up arrival lamps, shutter and fault
// lamps and the process values, polled from the controller while shown.
#include "teachboxwidgetfoundation.h"

#include <QPointer>
#include <QStackedWidget>

class MonitorBinding;
namespace Ui { class LaserStatus; }

class LaserStatus : public QStackedWidget, public TeachBoxWidgetFoundation
{
    Q_OBJECT
public:
    static QPointer<LaserStatus> getInstance();
    explicit LaserStatus(QWidget *parent = nullptr);
    ~LaserStatus() override;

    MonitorBinding *binding() const { return m_binding; }

    static QString activeLamp();
    static QString inactiveLamp();
    static QString faultLamp();

private:
    Ui::LaserStatus *ui;
    MonitorBinding *m_binding = nullptr;
};
