#pragma once
// The variable window's menu: global points and global numeric variables.
#include "teachboxwidgetfoundation.h"

#include <QPointer>
#include <QWidget>

namespace Ui { class variableSelectWidget; }

class variableSelectWidget : public QWidget, public TeachBoxWidgetFoundation
{
    Q_OBJECT
public:
    static QPointer<variableSelectWidget> getInstance();
    explicit variableSelectWidget(QWidget *parent = nullptr);
    ~variableSelectWidget() override;

public slots:
    void slot_varBtnClicked();

private:
    Ui::variableSelectWidget *ui;
};

// Shared by the variable screens: parents, places and shows a page.
void placeVariablePage(QWidget *page);
