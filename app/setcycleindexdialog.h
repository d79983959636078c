#pragma once
// Asks how many times the open job is to run and sends that count to the
// controller (0x5011).
#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// In the enlarged layout scales a widget and every widget below it by 1.28
// (position and fixed size); in the normal layout does nothing.
void scaleWidgetTree(QWidget *widget);

class SetCycleIndexDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SetCycleIndexDialog(QWidget *parent = nullptr);
    ~SetCycleIndexDialog() override;

    // The typed count (0 when the text is not a number).
    void cycleIndex(int *out) const;

private slots:
    void on_pushButtonSure_clicked();
    void on_pushButtonCancel_clicked();

private:
    struct Form {
        QFrame *frame;
        QLabel *labelname;
        QLineEdit *lineEdit;
        QPushButton *pushButtonSure;
        QPushButton *pushButtonCancel;
    };
    Form *ui;
    QObject *robot;
};
