#pragma once
// Minimal numeric line edit until the on-screen keyboards land: it only
// reports a finished entry (Return or leaving the field) as finishType().
// The full edit opens the numeric keyboard when touched.
#include <QLineEdit>

class DigitalLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit DigitalLineEdit(QWidget *parent = nullptr)
        : QLineEdit(parent)
    {
        connect(this, &QLineEdit::editingFinished, this, &DigitalLineEdit::finishType);
    }

signals:
    void finishType();
};
