#pragma once
// Start-up entry of the running-state monitor layer: hands the running-state
// container the accessors of its pages.
#include "permissions.h"
#include "showrunningstatewidget.h"

#include <QByteArray>
#include <QPointer>
#include <QStringList>
#include <QVector>
#include <QWidget>

class QLabel;

void registerRunningStatePages();

// The request body {"robot": current robot number}.
QByteArray currentRobotPayload();
// Theme colour 11, the colour of the container and its pages.
void applyRunningStateTheme(QWidget *panel);

// Opens a page of the container: created once as its child, raised and shown
// on every call (not moved).
template <class T>
QPointer<T> openRunningStatePage(QPointer<T> &instance, bool raiseFloating = true)
{
    if (!instance) {
        instance = new T(nullptr);
        if (QWidget *container = ShowRunningStateWidget::existing())
            instance->setParent(container, instance->windowFlags());
    }
    instance->raise();
    instance->show();
    if (raiseFloating)
        raiseFloatingWidgets();
    return instance;
}

// Labels by object name, in order; a missing name is reported.
QVector<QLabel *> labelsByName(QWidget *page, const QStringList &names);
