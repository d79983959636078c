#include "messagepopup.h"
#include "ui_messagepopup.h"

#include "app.h"
#include "helpers.h"
#include "robotview.h"
#include "snackbarmessage.h"
#include "teachboxwidgetfoundation.h"

namespace {
MessagePopup *s_popup = nullptr;
}

MessagePopup *MessagePopup::getInstance()
{
    if (!s_popup) {
        s_popup = new MessagePopup;
        TeachBoxWidgetFoundation::registerGlobalWidget(QStringLiteral("MessagePopup"), s_popup);
    }
    return s_popup;
}

bool MessagePopup::exists() { return s_popup != nullptr; }

MessagePopup::MessagePopup(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::MessagePopup)
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    resize(258, 190);
    const QStringList &theme = App::_pThemeColor;
    ui->widget->setStyleSheet(QStringLiteral("background-color:") + theme.value(13)
                              + QStringLiteral(";border: 1px solid  rgb(255, 255, 255);"));
    ui->label->setStyleSheet(QStringLiteral("background-color:") + theme.value(12)
                             + QStringLiteral(";border: 1px solid  rgb(255, 255, 255); color: rgb(255, 255, 255);"));
    connect(ui->pushButton1, &QPushButton::clicked, this, &MessagePopup::slot_clickedPushBtn1);
    connect(ui->pushButton2, &QPushButton::clicked, this, &MessagePopup::slot_clickedPushBtn2);
    connect(ui->pushButton3, &QPushButton::clicked, this, &MessagePopup::slot_clickedPushBtn3);
    if (QWidget *main = TeachBoxWidgetFoundation::mainWindow())
        move((main->width() - 258) / 2, (main->height() - 190) / 2);
}

MessagePopup::~MessagePopup()
{
    delete ui;
    if (s_popup == this)
        s_popup = nullptr;
}

void MessagePopup::addMessage(const QString &text, int count, const QString &option1, const QString &option2,
                              const QString &option3, int kind, const QString &node)
{
    m_texts.append(text);
    m_counts.append(count);
    m_option1.append(option1);
    m_option2.append(option2);
    m_option3.append(option3);
    m_kinds.append(kind);
    m_nodes.append(node);
    showPopMask();
    showCurrentMessage();
}

void MessagePopup::showCurrentMessage()
{
    show();
    raise();
    if (m_texts.isEmpty())
        return;
    // Title, text and buttons always change together, so an answer can never
    // be given to a new question shown under an old text. A kind outside 1..3
    // reads as a plain message; a count outside 1..3 is held to that range.
    switch (m_kinds.first()) {
    case 2: ui->label->setText(tr("警告")); break;
    case 3: ui->label->setText(tr("报错")); break;
    default: ui->label->setText(tr("消息")); break;
    }
    ui->label_2->setText(m_texts.first());

    const int count = qBound(1, m_counts.first(), 3);
    struct Layout { int x, width; };
    static const Layout layouts[3][3] = {
        {{0, 258}, {0, 0}, {0, 0}},
        {{0, 129}, {130, 129}, {0, 0}},
        {{0, 86}, {87, 86}, {173, 86}},
    };
    QPushButton *buttons[3] = {ui->pushButton1, ui->pushButton2, ui->pushButton3};
    const QString texts[3] = {m_option1.first(), m_option2.first(), m_option3.first()};
    for (int i = 0; i < 3; ++i) {
        if (i < count) {
            const Layout &l = layouts[count - 1][i];
            buttons[i]->setGeometry(l.x, 150, l.width, 39);
            buttons[i]->setText(texts[i]);
            buttons[i]->show();
        } else {
            buttons[i]->hide();
        }
    }
}

void MessagePopup::clearMessages()
{
    m_texts.clear();
    m_counts.clear();
    m_option1.clear();
    m_option2.clear();
    m_option3.clear();
    m_kinds.clear();
    m_nodes.clear();
    close();
    hidePopMask();
}

void MessagePopup::answer(int option)
{
    if (m_nodes.isEmpty()) {
        hide();
        hidePopMask();
        return;
    }
    Json::Value reply(Json::objectValue);
    reply["node"] = m_nodes.first().toStdString();
    reply["option"] = option;
    // An answer that cannot reach the controller is refused, and the
    // question stays open, rather than being lost without a word. Without a
    // controller at all (simulation) there is nobody to answer.
    if (!RobotView::send(0x2B07, reply) && !App::Simulation) {
        SnackbarMessage::showMessage(tr("请连接控制器！"), 3000, 4, false);
        return;
    }
    m_texts.removeFirst();
    m_counts.removeFirst();
    m_option1.removeFirst();
    m_option2.removeFirst();
    m_option3.removeFirst();
    m_kinds.removeFirst();
    m_nodes.removeFirst();
    if (m_texts.isEmpty()) {
        hide();
        hidePopMask();
    } else {
        showCurrentMessage();
    }
}

void MessagePopup::slot_clickedPushBtn1() { answer(1); }
void MessagePopup::slot_clickedPushBtn2() { answer(2); }
void MessagePopup::slot_clickedPushBtn3() { answer(3); }
