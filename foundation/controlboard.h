#pragma once
// PLACEHOLDER of the on-screen control board, only so the main window builds
// before the foundation's control board lands; the foundation's own
// controlboard.h replaces this file whole. It only takes its place and size.
#include "teachboxwidgetfoundation.h"

#include <QWidget>

class ControlBoard : public QWidget, public TeachBoxWidgetFoundation
{
    Q_OBJECT
public:
    explicit ControlBoard(QWidget *parent);
    void setFoldedSize() { resize(381, 290); }
    void setAxisLabels(const QString &coordName, int robotType);
    void changeToOutterAxis(int num);

public slots:
    void setCoordState(const quint8 coord);
};
