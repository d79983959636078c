#pragma once
// The application-wide event filter: widgets that carry the property "CanMove"
// follow the finger inside limits of their own, combo boxes ignore keys and
// dialogs ignore Escape.
#include <QObject>
#include <QPoint>

class AppInit : public QObject
{
    Q_OBJECT
public:
    static AppInit *getInstance();
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit AppInit(QObject *parent = nullptr);
};
