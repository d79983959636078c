#include "virtualkeyboard.h"
#include "ui_virtualkeyboard.h"

#include "app.h"
#include "helpers.h"
#include "maskwidget.h"
#include "layerhooks.h"
#include "velmoresources.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {
QString tr(const char *text)
{
    return QCoreApplication::translate("VirtualKeyboard", text);
}

struct SymbolKey {
    const char *key;
    const char *english;
    const char *chinese;
};

const SymbolKey kSymbols[] = {
    {"btn1", "!", "！"}, {"btn2", "@", "@"}, {"btn3", "#", "#"}, {"btn4", "$", "$"}, {"btn5", "%", "%"},
    {"btn6", "^", "＾"}, {"btn7", "&&", "&&"}, {"btn8", "*", "*"}, {"btn9", "(", "（"}, {"btn0", ")", "）"},
    {"btnq", "~", "~"}, {"btnw", "`", "`"}, {"btne", "-", "-"}, {"btnr", "_", "——"}, {"btnt", "+", "+"},
    {"btny", "=", "="}, {"btnu", "{", "{"}, {"btni", "}", "}"}, {"btno", "[", "【"}, {"btnp", "]", "】"},
    {"btna", "|", "|"}, {"btns", "\\", "、"}, {"btnd", ":", "："}, {"btnf", ";", "；"}, {"btng", "\"", "“"},
    {"btnh", "'", "‘"}, {"btnj", "<", "《"}, {"btnk", ">", "》"}, {"btnl", "?", "？"}, {"btnz", ",", "，"},
    {"btnm", "/", "。"},
};
const char *const kHiddenInSymbols[] = {"btnx", "btnc", "btnv", "btnb", "btnn"};
const char kLetters[] = "qwertyuiopasdfghjklzxcvbnm";

// Puts the pinyin database shipped with the program into the application
// folder when the folder has none (or only an empty file).
void ensurePinyinDatabase()
{
    if (!foundationHooks().pinyinDbPath)
        return;
    const QString path = foundationHooks().pinyinDbPath();
    const QFileInfo info(path);
    if (info.exists() && info.size() > 0)
        return;
    QFile shipped(QStringLiteral(":/pinyin/Pinyin.db"));
    if (!shipped.open(QIODevice::ReadOnly))
        return;
    const QString temporary = path + QStringLiteral(".tmp");
    QFile out(temporary);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    const bool written = out.write(shipped.readAll()) == shipped.size() && out.flush();
    out.close();
    if (!written || !((!QFileInfo::exists(path) || QFile::remove(path)) && QFile::rename(temporary, path)))
        QFile::remove(temporary);
}
} // namespace

VirtualKeyboard::VirtualKeyboard(QWidget *parent)
    : QWidget(parent)
    , TeachBoxWidgetFoundation(QStringLiteral("virtualKeyboard"), QPointer<QWidget>(this), PersistentPage)
    , ui(std::make_shared<Ui::VirtualKeyboard>())
{
    initVelmoResources();
    background = QImage(QStringLiteral(":/VirtualKeyboardImages/Background.png"));
    arrow = QImage(QStringLiteral(":/VirtualKeyboardImages/Arrow.png"));
    arrowOnDown = QImage(QStringLiteral(":/VirtualKeyboardImages/ArrowOnDown.png"));

    ui->setupUi(this);

    for (int d = 0; d <= 9; ++d)
        findChild<QPushButton *>(QStringLiteral("btn%1").arg(d))->setProperty("btnNum", true);
    for (const char *c = kLetters; *c; ++c)
        findChild<QPushButton *>(QStringLiteral("btn") + QLatin1Char(*c))->setProperty("btnLetter", true);
    for (QPushButton *b : {ui->btnDot, ui->btnDelete, ui->btnUpper, ui->btnSpace, ui->btnEnter})
        b->setProperty("btnOther", true);
    candidateLabels = {ui->labCh0, ui->labCh1, ui->labCh2, ui->labCh3, ui->labCh4,
                       ui->labCh5, ui->labCh6, ui->labCh7, ui->labCh8, ui->labCh9};
    for (QLabel *label : qAsConst(candidateLabels)) {
        label->installEventFilter(this);
        QFont f = label->font();
        f.setPixelSize(15);
        label->setFont(f);
        label->setTextFormat(Qt::PlainText);
        label->setStyleSheet(QStringLiteral("color:white;"));
    }
    ui->labPY->setTextFormat(Qt::PlainText);
    ui->labPY->setStyleSheet(QStringLiteral("color:white;"));

    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Widget);
    if (foundationHooks().openStore)
        foundationHooks().openStore();
    ensurePinyinDatabase();

    inputLanguage = QStringLiteral("english");
    setInputMode(QStringLiteral("english"));
    applyLetterCase(upperCase);
    lettersShown = true;

    const QList<QPushButton *> keys = findChildren<QPushButton *>();
    for (QPushButton *key : keys) {
        QFont f = key->font();
        f.setPixelSize(20);
        key->setFont(f);
        connect(key, &QPushButton::clicked, this, &VirtualKeyboard::btnClicked);
        key->setStyleSheet(QStringLiteral("QPushButton{border-image: url(:/DigitalKeyboardImages/BigButton.png);color:black;}QPushButton:pressed{border-image: url(:/DigitalKeyboardImages/BigButtonOnPressed.png);color:white;}"));
    }
    ui->labPY->adjustSize();
    if (App::uiLanguage == 1) {
        for (QPushButton *b : {ui->btnUpper, ui->btnSpace, ui->btnClose, ui->btnEnter})
            b->setFont(makeFont(8, 50));
    }
    qApp->installEventFilter(this);
}

VirtualKeyboard::~VirtualKeyboard()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

QString VirtualKeyboard::pinyin() const
{
    return ui->labPY->text();
}

void VirtualKeyboard::setPinyin(const QString &text)
{
    ui->labPY->setText(text);
}

void VirtualKeyboard::setInputMode(const QString &mode)
{
    if (mode == QLatin1String("english")) {
        ui->btnType->setText(tr("中"));
        ui->widgetTop->setEnabled(false);
        setSymbolLayout(false);
        ui->widget->hide();
        ui->widgetTop->hide();
        resize(505, 167);
        lettersShown = true;
    } else if (mode == QLatin1String("chinese")) {
        ui->btnType->setText(tr("En"));
        ui->widgetTop->setEnabled(true);
        setSymbolLayout(false);
        upperCase = false;
        applyLetterCase(false);
        ui->widget->show();
        ui->widgetTop->show();
        resize(505, 227);
        lettersShown = true;
    }
    clearCandidates();
    setPinyin(QString());
}

void VirtualKeyboard::setSymbolLayout(bool symbols)
{
    if (symbols) {
        const bool english = inputLanguage == QLatin1String("english");
        if (!english && inputLanguage != QLatin1String("chinese"))
            return;
        ui->btnSymbol->setText(english ? QStringLiteral("ABC") : QStringLiteral("abc"));
        for (const SymbolKey &s : kSymbols)
            findChild<QPushButton *>(QLatin1String(s.key))->setText(QString::fromUtf8(english ? s.english : s.chinese));
        for (const char *name : kHiddenInSymbols)
            findChild<QPushButton *>(QLatin1String(name))->hide();
        return;
    }
    ui->btnSymbol->setText(tr("符"));
    for (const char *name : kHiddenInSymbols)
        findChild<QPushButton *>(QLatin1String(name))->show();
    for (int d = 0; d <= 9; ++d)
        findChild<QPushButton *>(QStringLiteral("btn%1").arg(d))->setText(QString::number(d));
    ui->btnDot->setText(QStringLiteral("."));
    for (const char *c = kLetters; *c; ++c)
        findChild<QPushButton *>(QStringLiteral("btn") + QLatin1Char(*c))->setText(QString(QLatin1Char(*c)).toUpper());
    applyLetterCase(inputLanguage != QLatin1String("chinese"));
}

void VirtualKeyboard::applyLetterCase(bool upper)
{
    ui->btnUpper->setText(upper ? tr("小写") : tr("大写"));
    const QList<QPushButton *> keys = findChildren<QPushButton *>();
    for (QPushButton *key : keys) {
        if (key->property("btnLetter").toBool())
            key->setText(upper ? key->text().toUpper() : key->text().toLower());
    }
}

void VirtualKeyboard::clearCandidates()
{
    for (QLabel *label : qAsConst(candidateLabels))
        label->clear();
    candidates.clear();
    pageCandidates.clear();
    nextCandidate = 0;
    candidateCount = 0;
}

void VirtualKeyboard::lookUpCandidates()
{
    clearCandidates();
    const QString words = foundationHooks().pinyinCandidates ? foundationHooks().pinyinCandidates(pinyin()) : QString();
    const QStringList pieces = words.split(QLatin1Char(' '));
    for (const QString &piece : pieces) {
        if (piece.isEmpty())
            continue;
        candidates.append(piece);
        ++candidateCount;
    }
    showNextCandidatePage();
}

void VirtualKeyboard::showNextCandidatePage()
{
    pageCandidates.clear();
    for (QLabel *label : qAsConst(candidateLabels))
        label->clear();
    for (int k = 0; k < 10 && nextCandidate < candidateCount; ++k) {
        candidateLabels.at(k)->setText(QStringLiteral("%1.%2").arg(k).arg(candidates.at(nextCandidate)));
        pageCandidates.append(candidates.at(nextCandidate));
        ++nextCandidate;
    }
}

void VirtualKeyboard::showPreviousCandidatePage()
{
    if (nextCandidate <= 19)
        nextCandidate = 0;
    else if (nextCandidate % 10 == 0)
        nextCandidate -= 20;
    else
        nextCandidate = (candidateCount / 10) * 10 - 10;
    showNextCandidatePage();
}

void VirtualKeyboard::chooseCandidate(int index)
{
    if (index < 0 || index >= pageCandidates.size())
        return;
    insertText(pageCandidates.at(index));
    clearCandidates();
    setPinyin(QString());
}

void VirtualKeyboard::insertText(const QString &text)
{
    if (text.isEmpty() || boundEdit.isNull())
        return;
    boundEdit->insert(text);
    boundEdit->setFocus(Qt::OtherFocusReason);
}

void VirtualKeyboard::backspace()
{
    if (!boundEdit.isNull())
        boundEdit->backspace();
}

void VirtualKeyboard::closeKeyboard()
{
    hide();
    if (QPointer<MaskWidget> mask = TeachBoxWidgetFoundation::maskWidget())
        mask->hide();
    keyboardOpen = false;
    if (!boundEdit.isNull())
        boundEdit->setFocus(Qt::OtherFocusReason);
    boundEdit.clear();
}

void VirtualKeyboard::closeIfOpen()
{
    if (keyboardOpen)
        closeKeyboard();
}

void VirtualKeyboard::showForEdit(QPointer<QLineEdit> edit)
{
    boundEdit = edit;
    if (edit.isNull())
        return;
    // Another field starts afresh: English letters, nothing composed, so a
    // syllable begun for one field is never chosen into the next one and a
    // name field does not open in pinyin. The same field keeps where it was.
    if (edit != lastEdit) {
        lastEdit = edit;
        inputLanguage = QStringLiteral("english");
        upperCase = true;
        setInputMode(inputLanguage);
        applyLetterCase(upperCase);
    }
    QPointer<QWidget> main = TeachBoxWidgetFoundation::mainWindow();
    const QPoint e = main.isNull() ? edit->mapTo(parentWidget() ? parentWidget() : edit->window(), QPoint())
                                   : TeachBoxWidgetFoundation::relativePosition(main, QPointer<QWidget>(edit.data()));
    const int ex = e.x(), ey = e.y(), w = edit->width(), h = edit->height();

    if (QPointer<MaskWidget> mask = TeachBoxWidgetFoundation::maskWidget()) {
        mask->popupList = {QPointer<QWidget>(edit.data())};
        mask->setPopupName(tr("VirtualKeyboard"));
        mask->show();
        mask->raise();
    }
    const int cx = ex + w / 2;
    int x = 0;
    if (cx <= 349) {
        x = cx - 60;
        arrowX = 12;
    } else if (cx <= 549) {
        x = cx - 245;
        arrowX = 239;
    } else {
        x = cx - 477;
        arrowX = 467;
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
    if (isHidden()) {
        show();
        keyboardOpen = true;
    }
    update();
}

void VirtualKeyboard::btnClicked()
{
    if (boundEdit.isNull())
        return;
    auto *key = qobject_cast<QPushButton *>(sender());
    if (!key)
        return;
    const QString name = key->objectName();
    const bool chinese = inputLanguage == QLatin1String("chinese");

    if (name == QLatin1String("btnType")) {
        if (inputLanguage == QLatin1String("english")) {
            inputLanguage = QStringLiteral("chinese");
            upperCase = false;
            applyLetterCase(false);
        } else if (chinese) {
            inputLanguage = QStringLiteral("english");
            upperCase = true;
            applyLetterCase(true);
        }
        setInputMode(inputLanguage);
    } else if (name == QLatin1String("btnUpper")) {
        inputLanguage = QStringLiteral("english");
        setInputMode(QStringLiteral("english"));
        upperCase = !upperCase;
        applyLetterCase(upperCase);
    } else if (name == QLatin1String("btnDelete")) {
        if (chinese && !pinyin().isEmpty()) {
            setPinyin(pinyin().left(pinyin().size() - 1));
            lookUpCandidates();
        } else {
            backspace();
        }
    } else if (name == QLatin1String("btnPre")) {
        showPreviousCandidatePage();
    } else if (name == QLatin1String("btnNext")) {
        if (nextCandidate < candidateCount)
            showNextCandidatePage();
    } else if (name == QLatin1String("btnClose")) {
        closeKeyboard();
        clearCandidates();
        setPinyin(QString());
    } else if (name == QLatin1String("btnSpace")) {
        if (chinese && !pinyin().isEmpty())
            chooseCandidate(0);
        else
            insertText(QStringLiteral(" "));
    } else if (name == QLatin1String("btnEnter")) {
        closeKeyboard();
    } else if (name == QLatin1String("btnSymbol")) {
        if (lettersShown) {
            setSymbolLayout(true);
            lettersShown = false;
            setInputMode(QStringLiteral("char"));
        } else {
            setSymbolLayout(false);
            lettersShown = true;
            setInputMode(inputLanguage);
        }
    } else {
        const QString caption = key->text().replace(QStringLiteral("&&"), QStringLiteral("&"));
        if (!chinese || !lettersShown) {
            insertText(caption);
        } else if (key->property("btnOther").toBool()) {
            if (pinyin().isEmpty())
                insertText(caption);
        } else if (key->property("btnNum").toBool()) {
            if (pinyin().isEmpty())
                insertText(caption);
            else
                chooseCandidate(name.mid(3).toInt());
        } else if (key->property("btnLetter").toBool()) {
            setPinyin(pinyin() + caption);
            lookUpCandidates();
        }
    }
}

bool VirtualKeyboard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        auto *me = static_cast<QMouseEvent *>(event);
        const int index = candidateLabels.indexOf(qobject_cast<QLabel *>(watched));
        if (index >= 0 && me->button() == Qt::LeftButton)
            chooseCandidate(index);
    } else if (event->type() == QEvent::KeyPress && isVisible()) {
        if (handlePhysicalKey(static_cast<QKeyEvent *>(event)))
            return true;
    }
    return QObject::eventFilter(watched, event);
}

bool VirtualKeyboard::handlePhysicalKey(QKeyEvent *event)
{
    const bool composing = !pinyin().isEmpty();
    switch (event->key()) {
    case Qt::Key_Space:
        if (!composing)
            return false;
        chooseCandidate(0);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (composing) {
            insertText(pinyin());
            setPinyin(QString());
            lookUpCandidates();
        } else {
            hide();
        }
        return true;
    case Qt::Key_Shift:
        ui->btnType->click();
        return true;
    case Qt::Key_Escape:
        ui->btnClose->click();
        return true;
    case Qt::Key_Backspace:
        ui->btnDelete->click();
        return true;
    case Qt::Key_CapsLock:
        ui->btnUpper->click();
        return true;
    default:
        break;
    }
    const QString text = event->text();
    if (text == QLatin1String("+") || text == QLatin1String("=")) {
        if (!composing)
            return false;
        ui->btnNext->click();
        return true;
    }
    if (text == QLatin1String("-") || text == QLatin1String("_")) {
        if (!composing)
            return false;
        ui->btnPre->click();
        return true;
    }
    QString caption = text;
    if (inputLanguage != QLatin1String("chinese"))
        caption = upperCase ? caption.toUpper() : caption.toLower();
    if (caption.isEmpty())
        return false;
    const QList<QPushButton *> keys = findChildren<QPushButton *>();
    for (QPushButton *key : keys) {
        if (key->text() == caption) {
            key->click();
            return true;
        }
    }
    return false;
}

void VirtualKeyboard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 8, background);
    if (arrowUp)
        painter.drawImage(arrowX, 0, arrow);
    else
        painter.drawImage(arrowX, 142, arrowOnDown);
}
