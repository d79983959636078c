#pragma once
// The transparent layer over the whole main window while a small pop-up or
// an on-screen keyboard is open. Presses beside the guarded widget are
// swallowed and close the open pop-up (by its class name); mouse events
// inside a guarded widget are handed to it in its own coordinates.
#include "teachboxwidgetfoundation.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class MaskWidget : public QWidget, public TeachBoxWidgetFoundation
{
    Q_OBJECT
public:
    explicit MaskWidget(QWidget *parent);
    ~MaskWidget() override;

    void setPopupName(const QString &name);
    void showMask();
    void hideMask();

    bool outsidePress = false;
    QList<QPointer<QWidget>> popupList;
    QString popupName;

protected:
    bool event(QEvent *e) override;

private:
    void closeOpenPopup();
};
