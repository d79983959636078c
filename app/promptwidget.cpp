#include "promptwidget.h"

#include "app.h"
#include "helpers.h"
#include "layerhooks.h"
#include "promptkinds.h"
#include "snackbarmessage.h"
#include "teachboxwidgetfoundation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

using namespace PromptKinds;

namespace {

PromptWidget *s_instance = nullptr;
std::function<int()> s_cutTargetRowCount;
std::function<void()> s_multiTurnClearHook;

const char *const ButtonStyle =
    "QPushButton{border-image: url(:/new/btnBackground/Resources/res/ButtonPrompt.png);}"
    "QPushButton:pressed{border-image: url(:/new/btnBackground/Resources/res/ButtonPromptDown.png);}";

bool large() { return screenMode == 1; }
double factor() { return large() ? 1.28 : 1.0; }
int scaled(int v) { return int(v * factor()); }
bool english() { return App::uiLanguage == 1; }

} // namespace

int PromptWidget::s_widgetState = 0;
int PromptWidget::s_promptSubKind = 0;

PromptWidget *PromptWidget::getInstance()
{
    if (!s_instance) {
        s_instance = new PromptWidget;
        TeachBoxWidgetFoundation::registerGlobalWidget(QStringLiteral("PromptWidget"), s_instance);
    }
    return s_instance;
}

int PromptWidget::get_widget_state() { return s_widgetState; }
void PromptWidget::setPromptSubKind(int subKind) { s_promptSubKind = subKind; }
int PromptWidget::promptSubKind() { return s_promptSubKind; }
void PromptWidget::setCutTargetRowCount(std::function<int()> rowCount) { s_cutTargetRowCount = std::move(rowCount); }
void PromptWidget::setMultiTurnClearHook(std::function<void()> hook) { s_multiTurnClearHook = std::move(hook); }

PromptWidget::PromptWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PromptWidget"));
    setWindowFlags(Qt::FramelessWindowHint);
    resize(321, 200);
    centreOnMainWindow();
    const QStringList &theme = App::_pThemeColor;
    const QString body = theme.value(13), title = theme.value(12);
    setStyleSheet(QStringLiteral("background-color:") + body + QStringLiteral(";border: 1px solid  rgb(255, 255, 255);"));

    auto label = [this](const char *name) {
        auto *l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        // Job, user and controller texts are shown as they are, never as markup.
        l->setTextFormat(Qt::PlainText);
        return l;
    };
    bodyLabel = label("bodyLabel");
    bodyLabel->setGeometry(0, 40, 321, 160);
    bodyLabel->setStyleSheet(QStringLiteral("background-color:") + body + QStringLiteral("; color: rgb(255, 255, 255);"));
    bodyLabel->setAlignment(Qt::AlignCenter);
    titleLabel = label("titleLabel");
    titleLabel->setText(tr("提示"));
    titleLabel->setGeometry(0, 0, 321, 40);
    titleLabel->setStyleSheet(QStringLiteral("background-color:") + title + QStringLiteral("; color: rgb(255, 255, 255);"));
    titleLabel->setAlignment(Qt::AlignCenter);
    titleLabel->setFont(makeFont(14, 50));

    textInput = new LineEditWidget(this);
    textInput->setObjectName(QStringLiteral("textInput"));
    lineInput = new DigitalLineEdit(this);
    lineInput->setObjectName(QStringLiteral("lineInput"));
    lineInput->resize(50, 30);
    nameLabel = label("nameLabel");
    nameLabel->setGeometry(135, 60, 100, 30);
    prefixLabel = label("prefixLabel");
    prefixLabel->setText(tr("确认要删除"));
    prefixLabel->setGeometry(35, 60, 100, 30);
    suffixLabel = label("suffixLabel");
    suffixLabel->setText(tr("吗？"));
    suffixLabel->setGeometry(245, 60, 35, 30);
    for (QLabel *l : {nameLabel, prefixLabel, suffixLabel}) {
        l->setAlignment(Qt::AlignCenter);
        l->setStyleSheet(QStringLiteral("border-style: none;"));
    }
    messageLabel = label("messageLabel");
    messageLabel->setText(tr(" 谨慎操作，一旦删除，无法恢复！"));
    messageLabel->setGeometry(20, 100, 310, 30);
    messageLabel->setAlignment(Qt::AlignCenter);
    messageLabel->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);border-style: none;"));

    firstCombo = new QComboBox(this);
    firstCombo->setObjectName(QStringLiteral("firstCombo"));
    secondCombo = new QComboBox(this);
    secondCombo->setObjectName(QStringLiteral("secondCombo"));
    for (QComboBox *c : {firstCombo, secondCombo})
        c->setGeometry(100, 60, 80, 30);

    okButton = new QPushButton(tr("确定"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setGeometry(2, 148, 158, 50);
    cancelButton = new QPushButton(tr("取消"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setGeometry(161, 148, 158, 50);
    thirdButton = new QPushButton(this);
    thirdButton->setObjectName(QStringLiteral("thirdButton"));
    thirdButton->setGeometry(-1, -1, 1, 1);
    noteLabel = label("noteLabel");
    noteLabel->setAlignment(Qt::AlignCenter);
    noteLabel->setStyleSheet(QStringLiteral("border-style: none;"));
    dontShowAgainBox = new QCheckBox(tr("下次不再显示"), this);
    dontShowAgainBox->setObjectName(QStringLiteral("dontShowAgainBox"));
    dontShowAgainBox->setFont(makeFont(8, 50));
    dontShowAgainBox->setStyleSheet(QStringLiteral("border-style: none;"));

    const int buttonFont = english() ? 8 : 14;
    const int nameFont = english() ? 8 : 12;
    for (QPushButton *b : {okButton, cancelButton, thirdButton})
        b->setFont(makeFont(buttonFont, 50));
    nameLabel->setFont(makeFont(nameFont, 50));
    for (QLabel *l : {prefixLabel, suffixLabel, noteLabel, messageLabel})
        l->setFont(makeFont(buttonFont, 50));

    okButton->setFocusPolicy(Qt::NoFocus);
    cancelButton->setFocusPolicy(Qt::NoFocus);
    for (QPushButton *b : {okButton, cancelButton, thirdButton})
        b->setStyleSheet(QLatin1String(ButtonStyle));
    connect(okButton, &QPushButton::clicked, this, &PromptWidget::pw_ok_project);
    connect(cancelButton, &QPushButton::clicked, this, &PromptWidget::pw_cancel);
    connect(thirdButton, &QPushButton::clicked, this, &PromptWidget::pw_new);

    if (large()) {
        scaleWidget(this, 1.28, 1.28);
        for (QWidget *w : findChildren<QWidget *>())
            scaleWidget(w, 1.28, 1.28);
    }
    hide();
}

PromptWidget::~PromptWidget()
{
    qDebug() << "~PromptWidget()";
    if (s_instance == this)
        s_instance = nullptr;
}

void PromptWidget::centreOnMainWindow()
{
    QWidget *main = TeachBoxWidgetFoundation::mainWindow();
    if (!main)
        return;
    move((main->width() - width()) / 2, (main->height() - height()) / 2);
}

void PromptWidget::resetLayout()
{
    titleLabel->setText(tr("提示"));
    titleLabel->raise();
    const QSize labelSize = large() ? QSize(384, 38) : QSize(300, 30);
    for (QLabel *l : {nameLabel, prefixLabel, suffixLabel, noteLabel}) {
        l->move(0, 0);
        l->setFixedSize(labelSize);
    }
    for (QWidget *w : std::initializer_list<QWidget *>{textInput, lineInput, firstCombo, secondCombo}) {
        w->move(0, 0);
        w->setFixedSize(0, 0);
    }
    const QSize buttonSize(scaled(158), scaled(50));
    okButton->setFixedSize(buttonSize);
    cancelButton->setFixedSize(buttonSize);
    thirdButton->setFixedSize(buttonSize);
    okButton->setText(tr("确定"));
    cancelButton->setText(tr("取消"));
    okButton->show();
    cancelButton->show();
    thirdButton->setText(QString());
    thirdButton->hide();
    if (large()) {
        okButton->move(2, 191);
        cancelButton->move(206, 191);
        thirdButton->move(2, 258);
    } else {
        okButton->move(2, 148);
        cancelButton->move(161, 148);
        thirdButton->move(2, 202);
    }
}

void PromptWidget::showPrompt(int kind, const QString &text)
{
    raise();
    resetLayout();
    s_widgetState = kind;
    if (!english())
        nameLabel->setFont(makeFont(12, 50));
    for (QWidget *w : std::initializer_list<QWidget *>{suffixLabel, noteLabel, nameLabel, prefixLabel, firstCombo,
                                                       secondCombo, dontShowAgainBox})
        w->hide();
    for (QLabel *l : {suffixLabel, noteLabel, messageLabel})
        l->setStyleSheet(QStringLiteral("border-style: none;"));

    if (const Row *row = PromptKinds::find(kind)) {
        bool messagePlaced = false;
        for (const Place &p : row->places) {
            if ((p.flags & EnglishOnly) && !english())
                continue;
            if ((p.flags & NotEnglish) && english())
                continue;
            QWidget *w = nullptr;
            switch (p.part) {
            case Part::Title: w = titleLabel; break;
            case Part::Message: w = messageLabel; messagePlaced = true; break;
            case Part::Name: w = nameLabel; break;
            case Part::Prefix: w = prefixLabel; break;
            case Part::Suffix: w = suffixLabel; break;
            case Part::Note: w = noteLabel; break;
            case Part::TextInput: w = textInput; break;
            case Part::LineInput: w = lineInput; break;
            case Part::Combo1: w = firstCombo; break;
            case Part::Combo2: w = secondCombo; break;
            case Part::Box: w = dontShowAgainBox; break;
            }
            QString value;
            if (p.text) {
                value = tr(p.text);
                if (p.flags & ReplaceArg)
                    value.replace(QLatin1String("%1"), text);
            }
            if (auto *l = qobject_cast<QLabel *>(w)) {
                if (p.text)
                    l->setText(value);
                if (p.part != Part::Title)
                    l->setAlignment((p.flags & AlignLeft) ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
                l->setWordWrap(p.flags & WordWrap);
            } else if (auto *e = qobject_cast<QLineEdit *>(w)) {
                if (p.flags & Empty)
                    e->clear();
                else if (p.text)
                    e->setText(value);
            } else if (auto *c = qobject_cast<QComboBox *>(w)) {
                c->clear();
                const int limit = QString::fromLatin1(p.text).toInt();
                for (int i = 1; i <= limit; ++i)
                    c->addItem(QString::number(i));
                if (p.flags & FromArg) {
                    bool ok = false;
                    const int chosen = text.toInt(&ok);
                    if (ok && chosen >= 1 && chosen <= limit)
                        c->setCurrentIndex(chosen - 1);
                }
            }
            if (p.style)
                w->setStyleSheet(QString::fromUtf8(p.style));
            if (p.font)
                w->setFont(makeFont(p.font, 50));
            if (p.flags & NoGeometry)
                continue;
            if (p.flags & Fixed) {
                w->move(p.x, p.y);
                w->setFixedSize(p.w, p.h);
            } else {
                w->move(scaled(p.x), scaled(p.y));
                w->setFixedSize(scaled(p.w), scaled(p.h));
            }
            w->show();
            if (p.flags & Raise)
                w->raise();
            if (p.flags & Focus)
                w->setFocus(Qt::OtherFocusReason);
        }
        if (!messagePlaced)
            messageLabel->setFixedSize(0, 0);

        if (row->showFlags & SetPending31)
            App::pendingOperation = 31;
        if (row->showFlags & PlaybackFlag)
            showRunningPlayback = (text == QLatin1String("showRunning"));
        if (row->showFlags & UntickBox)
            dontShowAgainBox->setChecked(false);

        if (row->okText)
            okButton->setText(tr(row->okText));
        if (row->cancelText)
            cancelButton->setText(tr(row->cancelText));
        switch (row->buttons) {
        case Buttons::Both:
            break;
        case Buttons::OkOnly:
            cancelButton->hide();
            okButton->move(large() ? QPoint(109, 191) : QPoint(81, 148));
            break;
        case Buttons::None:
            for (QPushButton *b : {okButton, cancelButton}) {
                b->hide();
                b->setFixedSize(0, 0);
            }
            break;
        case Buttons::NoneOkParked:
            okButton->hide();
            cancelButton->hide();
            okButton->move(scaled(81), scaled(149));
            break;
        case Buttons::Three: {
            const QSize size = large() ? QSize(134, 64) : QSize(105, 50);
            const int y = large() ? 191 : 148;
            const int xs[3] = {2, large() ? 137 : 108, large() ? 272 : 214};
            QPushButton *buttons[3] = {okButton, cancelButton, thirdButton};
            for (int i = 0; i < 3; ++i) {
                buttons[i]->setFixedSize(size);
                buttons[i]->move(xs[i], y);
                buttons[i]->show();
            }
            if (row->thirdText)
                thirdButton->setText(tr(row->thirdText));
            break;
        }
        }
    }
    centreOnMainWindow();
    show();
}

// Runs the steps of one answer of the kind shown last.
struct PromptKindRunner {
    PromptWidget *w;
    int cutLine = 0;

    void emitByName(const char *signal, QGenericArgument a = QGenericArgument(), QGenericArgument b = QGenericArgument())
    {
        if (!signal)
            return;
        if (qstrcmp(signal, "vitalEnsureModifyJointYes") == 0) {
            bool accepted = true;
            emit w->vitalEnsureModifyJointYes(accepted);
        } else if (qstrcmp(signal, "vitalEnsureModifyDKEYes") == 0) {
            bool accepted = true;
            emit w->vitalEnsureModifyDKEYes(accepted);
        } else if (!QMetaObject::invokeMethod(w, signal, Qt::DirectConnection, a, b)) {
            // The kinds' table names a signal the prompt does not have.
            const QString what = QStringLiteral("the prompt has no signal %1 with these arguments").arg(QLatin1String(signal));
            qCritical().noquote() << what;
            if (foundationHooks().wiringFault)
                foundationHooks().wiringFault(what);
        }
    }

    // False stops the answer.
    bool run(const Step &s)
    {
        switch (s.op) {
        case Op::Emit: emitByName(s.signal); break;
        case Op::EmitArg: emitByName(s.signal, Q_ARG(int, s.arg)); break;
        case Op::EmitCombo: emitByName(s.signal, Q_ARG(int, w->firstCombo->currentIndex() + 1)); break;
        case Op::EmitCombos:
            emitByName(s.signal, Q_ARG(int, w->firstCombo->currentIndex() + 1),
                       Q_ARG(int, w->secondCombo->currentIndex() + 1));
            break;
        case Op::EmitLine: emitByName(s.signal, Q_ARG(int, cutLine)); break;
        case Op::Clear: App::pendingOperation = 0; break;
        case Op::ClearUnless19:
            if (App::pendingOperation != 19)
                App::pendingOperation = 0;
            break;
        case Op::Unmask: hidePopMask(); break;
        case Op::Close: w->close(); break;
        case Op::Hide: w->hide(); break;
        case Op::SkipLineIfTicked:
            if (w->dontShowAgainBox->isChecked())
                App::skipDeleteLinePrompt = true;
            break;
        case Op::SkipLinesIfTicked:
            if (w->dontShowAgainBox->isChecked())
                App::skipDeleteLinesPrompt = true;
            break;
        case Op::RestartToast: SnackbarMessage::showMessage(PromptWidget::tr("请重新打开软件!"), -1, 2, true); break;
        case Op::Wait5000: break;   // runSteps pauses on a timer
        case Op::Reboot: rebootDevice(); break;
        case Op::EmitIfGuideBoot1:
            if (App::ControllerModifyBoot == 1)
                emitByName(s.signal);
            break;
        case Op::ShowKind: w->showPrompt(s.arg, QString()); break;
        case Op::SubKindOk: emitByName(subKindOkSignal(PromptWidget::promptSubKind())); break;
        case Op::SubKindCancel: emitByName(subKindCancelSignal(PromptWidget::promptSubKind())); break;
        case Op::PlaybackAnswer:
            emitByName(w->showRunningPlayback ? "signal_showRunningsurePlayBack" : "surePlayBack");
            break;
        case Op::PasteLineAnswer: {
            static const QRegularExpression decimal(QStringLiteral("^-?[0-9]+$"));
            const QString t = w->suffixLabel->text().trimmed();
            if (t.isEmpty() || !decimal.match(t).hasMatch())
                emit w->sureCpJbpCmdError();
            else
                emit w->sureCpJbpCmd(t.toInt());
            break;
        }
        case Op::CheckCutLine: {
            const QString t = w->lineInput->text().trimmed();
            if (t.isEmpty()) {
                SnackbarMessage::showMessage(PromptWidget::tr("剪切指令后粘贴位置设置错误！"), 3000, 4, false);
                return false;
            }
            bool ok = false;
            const int n = t.toInt(&ok, 10);
            if (!ok) {
                emit w->sureCpJbpCmdError();
                SnackbarMessage::showMessage(PromptWidget::tr("复制指令后粘贴位置设置错误！"), 3000, 4, false);
                return false;
            }
            const int rows = s_cutTargetRowCount ? s_cutTargetRowCount() : 0;
            if (n < 0 || n >= rows - 1) {
                SnackbarMessage::showMessage(PromptWidget::tr("复制指令后粘贴位置设置错误！"), 3000, 4, false);
                return false;
            }
            cutLine = n;
            break;
        }
        case Op::DisableMultiTurnPage:
            if (s_multiTurnClearHook)
                s_multiTurnClearHook();
            break;
        case Op::DisconnectNote: qDebug() << " this->get_widget_state() == DISCONNECTTEACHBOX "; break;
        }
        return true;
    }
};

// Runs `steps`. A pause hands the rest to a timer, so the
// answer's later steps run without a nested event loop holding this one.
static void runSteps(PromptWidget *w, const std::vector<Step> &steps, int cutLine)
{
    PromptKindRunner runner{w, cutLine};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].op == Op::Wait5000) {
            QTimer::singleShot(5000, w, [w, rest = std::vector<Step>(steps.begin() + i + 1, steps.end()), cut = runner.cutLine] {
                runSteps(w, rest, cut);
            });
            return;
        }
        if (!runner.run(steps[i]))
            return;
    }
}

void PromptWidget::runAnswer(int which)
{
    const int kind = s_widgetState;
    const Row *row = PromptKinds::find(kind);
    if (!row) {
        if (which == 1)
            App::pendingOperation = 0;
        return;
    }
    const std::vector<Step> &steps = which == 0 ? row->ok : which == 1 ? row->cancel : row->third;
    runSteps(this, steps, 0);
}


void PromptWidget::pw_ok_project() { runAnswer(0); }
void PromptWidget::pw_cancel() { runAnswer(1); }
void PromptWidget::pw_new() { runAnswer(2); }
void PromptWidget::pw_sureShow() { okButton->show(); }

bool PromptWidget::event(QEvent *event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
            return false;
    }
    return QWidget::event(event);
}

void PromptWidget::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(Qt::white);
    painter.setBrush(QColor(155, 208, 226));
    painter.drawRect(large() ? QRect(0, 0, 408, 256) : QRect(0, 0, 319, 200));
}

void PromptWidget::closeEvent(QCloseEvent *event)
{
    if (s_widgetState == DISCONNECTTEACHBOX)
        hidePopMask();
    event->accept();
}

void PromptWidget::hideEvent(QHideEvent *event)
{
    if (s_widgetState == DISCONNECTTEACHBOX)
        hidePopMask();
    event->accept();
}
