#pragma once
// Line edits of the forms that open the on-screen keyboards when touched:
// LineEditWidget the letter keyboard, DigitalLineEdit the numeric keypad
// (and reports the end of input with finishType()). The first tap selects
// the whole text so the first key typed replaces it.
#include <QLineEdit>

class LineEditWidget : public QLineEdit
{
    Q_OBJECT
public:
    explicit LineEditWidget(QWidget *parent = nullptr);
    ~LineEditWidget() override;

    static LineEditWidget *lastSelectedEdit;

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

class DigitalLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit DigitalLineEdit(QWidget *parent = nullptr);
    ~DigitalLineEdit() override;

    static DigitalLineEdit *lastSelectedEdit;

signals:
    void finishType();

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
