#pragma once
// Global (GI, GD, GB) and local (INT, DOUB, BOOL) numeric variables, ten to a
// page. Global ones come from the controller; local ones from the controller
// while the servo runs and from the open program otherwise.
#include "openprogramvariables.h"

#include <QMap>
#include <QPointer>
#include <QStringList>
#include <QVector>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;
class QTimer;
namespace Ui { class VariableReview; }

// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

class VariableReview : public QWidget
{
    Q_OBJECT
public:
    static QPointer<VariableReview> getInstance();
    static QPointer<VariableReview> existing();
    explicit VariableReview(QWidget *parent = nullptr);
    ~VariableReview() override;

    // Where the local categories read the open program: the program
    // editor's (openProgramVariables) unless replaced.
    static std::function<ReviewedProgram()> programSource;

    int category() const { return m_category; }
    QString nameText(int cell) const;
    QString valueText(int cell) const;

public slots:
    void slot_returnShowRunningStateWidget();
    void initNameList();
    void resetButton(int num);
    void slot_pageUp();
    void slot_pagedown();
    void slot_pagejump();
    void on_GI_clicked();
    void on_GD_clicked();
    void on_GB_clicked();
    void on_INT_clicked();
    void on_DOUB_clicked();
    void on_BOOL_clicked();
    void slot_receiveGloableVariantValue(const QByteArray data);
    void slot_getVariableValue();
    void slot_receiveVariantValue(QByteArray data);

private:
    void initWidgetLists();
    void applySavedCategory();
    void saveReviewState();
    void choose(int category);
    bool isGlobal() const { return m_category <= 3; }
    int lastIndex() const { return isGlobal() ? 98 : 9; }
    int index() const;
    void setIndex(int value);

    Ui::VariableReview *ui;
    QVector<QLabel *> names, values;
    QVector<QPushButton *> buttons;
    QStringList pageIndices;
    int m_category = 1;
    QTimer *pollTimer = nullptr;
    QString selectedStyle, normalStyle;
};
