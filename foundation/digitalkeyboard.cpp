#include "digitalkeyboard.h"

#include <QValidator>
#include "ui_digitalkeyboard.h"

#include "app.h"
#include "buttonwidget.h"
#include "lineeditwidget.h"
#include "maskwidget.h"
#include "velmoresources.h"

#include <QCoreApplication>
#include <QPainter>

DigitalKeyboard::DigitalKeyboard(QWidget *parent)
    : QWidget(parent)
    , TeachBoxWidgetFoundation(QStringLiteral("digitalKeyboard"), QPointer<QWidget>(this), PersistentPage)
    , ui(std::make_shared<Ui::DigitalKeyboard>())
{
    initVelmoResources();
    auto load = [](const char *name) { return QImage(QStringLiteral(":/DigitalKeyboardImages/") + QLatin1String(name)); };
    smallButton = load("SmallButton.png");
    smallButtonPressed = load("SmallButtonOnPressed.png");
    bigButton = load("BigButton.png");
    bigButtonPressed = load("BigButtonOnPressed.png");
    biggerButton = load("BiggerButton.png");
    biggerButtonPressed = load("BiggerButtonOnPressed.png");
    background = load("Background.png");
    arrow = load("Arrow.png");
    arrowOnDown = load("ArrowOnDown.png");

    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Widget);

    struct Key {
        ButtonWidget *button;
        QString caption;
        int kind; // 0 small, 1 bigger, 2 big
    };
    const Key keys[] = {
        {ui->buttonWidget1, QStringLiteral("1"), 0}, {ui->buttonWidget2, QStringLiteral("2"), 0},
        {ui->buttonWidget3, QStringLiteral("3"), 0},
        {ui->buttonWidgetDelete, QCoreApplication::translate("QObject", "退格"), 1},
        {ui->buttonWidget4, QStringLiteral("4"), 0}, {ui->buttonWidget5, QStringLiteral("5"), 0},
        {ui->buttonWidget6, QStringLiteral("6"), 0}, {ui->buttonWidget7, QStringLiteral("7"), 0},
        {ui->buttonWidget8, QStringLiteral("8"), 0}, {ui->buttonWidget9, QStringLiteral("9"), 0},
        {ui->buttonWidgetMinus, QStringLiteral("-"), 0}, {ui->buttonWidget0, QStringLiteral("0"), 0},
        {ui->buttonWidgetDot, QStringLiteral("."), 0},
        {ui->buttonWidgetConfirm, QCoreApplication::translate("QObject", "确认"), 2},
    };
    for (const Key &key : keys) {
        key.button->setText(key.caption);
        key.button->fontSize = 22;
        key.button->setNormalImage(key.kind == 0 ? smallButton : key.kind == 1 ? biggerButton : bigButton);
        key.button->setPressedImage(key.kind == 0 ? smallButtonPressed
                                                  : key.kind == 1 ? biggerButtonPressed : bigButtonPressed);
    }
    if (App::uiLanguage == 1) {
        ui->buttonWidgetDelete->fontSize = 16;
        ui->buttonWidgetConfirm->fontSize = 16;
    }
}

DigitalKeyboard::~DigitalKeyboard() = default;

void DigitalKeyboard::showForEdit(QPointer<QLineEdit> edit)
{
    if (edit == boundEdit)
        return;
    boundEdit = edit;
    if (edit.isNull())
        return;
    offerAcceptedKeys();
    QPointer<QWidget> main = TeachBoxWidgetFoundation::mainWindow();
    // Without a main window the position is taken in the keypad's parent.
    const QPoint e = main.isNull() ? edit->mapTo(parentWidget() ? parentWidget() : edit->window(), QPoint())
                                   : TeachBoxWidgetFoundation::relativePosition(main, QPointer<QWidget>(edit.data()));
    const int ex = e.x(), ey = e.y(), w = edit->width(), h = edit->height();

    if (QPointer<MaskWidget> mask = TeachBoxWidgetFoundation::maskWidget()) {
        mask->popupList = {QPointer<QWidget>(edit.data())};
        mask->setPopupName(QCoreApplication::translate("DigitalKeyboard", "DigitalKeyboard"));
        mask->show();
        mask->raise();
    }

    const int cx = ex + w / 2;
    int x = 0;
    if (cx <= 349) {
        x = cx - 20;
        arrowX = 12;
    } else if (cx <= 549) {
        x = cx - 157;
        arrowX = 150;
    } else if (cx <= 640) {
        x = cx - 200;
        arrowX = 150;
    } else {
        x = cx - 290;
        arrowX = 280;
    }
    int y = 0;
    if (ey > 299) {
        y = ey - height() - 5;
        arrowUp = false;
    } else {
        y = ey + h + 5;
        arrowUp = true;
    }
    move(x, y);
    raise();
    if (!isVisible()) {
        show();
        keyboardOpen = true;
    }
    update();
}

// The minus and point keys show only when the bound edit's validator can
// take the character at all (a page number or a password takes neither).
void DigitalKeyboard::offerAcceptedKeys()
{
    const QValidator *validator = boundEdit.isNull() ? nullptr : boundEdit->validator();
    auto accepts = [validator](QString probe) {
        int pos = probe.size();
        return !validator || validator->validate(probe, pos) != QValidator::Invalid;
    };
    ui->buttonWidgetMinus->setVisible(accepts(QStringLiteral("-")));
    ui->buttonWidgetDot->setVisible(accepts(QStringLiteral("0.")));
}

void DigitalKeyboard::insertText(const QString &text)
{
    if (text.isEmpty() || boundEdit.isNull())
        return;
    boundEdit->insert(text);
    boundEdit->setFocus(Qt::OtherFocusReason);
}

void DigitalKeyboard::backspace()
{
    if (!boundEdit.isNull())
        boundEdit->backspace();
}

void DigitalKeyboard::finishInput()
{
    hide();
    if (QPointer<MaskWidget> mask = TeachBoxWidgetFoundation::maskWidget())
        mask->hide();
    keyboardOpen = false;
    if (!boundEdit.isNull()) {
        QPointer<QLineEdit> edit = boundEdit;
        if (auto *digital = qobject_cast<DigitalLineEdit *>(edit.data()))
            emit digital->finishType();
        if (!edit.isNull())
            edit->setFocus(Qt::OtherFocusReason);
    }
    boundEdit.clear();
}

void DigitalKeyboard::closeIfOpen()
{
    if (keyboardOpen)
        finishInput();
}

void DigitalKeyboard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 6, background);
    if (arrowUp)
        painter.drawImage(arrowX, 0, arrow);
    else
        painter.drawImage(arrowX, 198, arrowOnDown);
}
