#pragma once
// The numeric keypad that opens beside a DigitalLineEdit: ten digits, point,
// minus, backspace and confirm. It types into the bound edit through the
// edit's own insert()/backspace(); ending input makes the edit emit
// finishType(). The keys act through the image-button dispatch.
#include "teachboxwidgetfoundation.h"

#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>
#include <memory>

namespace Ui {
class DigitalKeyboard;
}

class DigitalKeyboard : public QWidget, public TeachBoxWidgetFoundation
{
    Q_OBJECT
public:
    explicit DigitalKeyboard(QWidget *parent);
    ~DigitalKeyboard() override;

    void showForEdit(QPointer<QLineEdit> edit);
    void insertText(const QString &text);
    void backspace();
    void finishInput();
    void closeIfOpen();

    QPointer<QLineEdit> boundEdit;
    int arrowX = 0;
    bool arrowUp = false;
    bool keyboardOpen = false;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void offerAcceptedKeys();

    std::shared_ptr<Ui::DigitalKeyboard> ui;
    QImage smallButton, smallButtonPressed, bigButton, bigButtonPressed, biggerButton, biggerButtonPressed;
    QImage background, arrow, arrowOnDown;
};
