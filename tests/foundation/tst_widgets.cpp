// Foundation widgets driven through the offscreen platform: the modal mask,
// pop-up frames, the numeric keypad with its line edits, the image button,
// the axis-label constants and the control board's axis rows.
#include "axisnames.h"
#include "buttonwidget.h"
#include "controlboard.h"
#include "digitalkeyboard.h"
#include "helpers.h"
#include "lineeditwidget.h"
#include "maskwidget.h"
#include "popwidget.h"
#include "teachboxwidgetfoundation.h"
#include "testsupport.h"
#include "velmoresources.h"

#include <QDoubleValidator>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QImage>
#include <QtTest>

#include <algorithm>
#include <cmath>

// Pop-ups of other screens, known to the mask by class name.
class StateBarForSpeedPopWidget : public PopWidget
{
    Q_OBJECT
public:
    StateBarForSpeedPopWidget()
        : PopWidget(QStringLiteral("stateBarForSpeedPopWidget"), QPoint(300, 400), QSize(80, 60))
    {
    }
};

class CmdOperationForButtonPopWidget : public PopWidget
{
    Q_OBJECT
public:
    CmdOperationForButtonPopWidget()
        : PopWidget(QStringLiteral("CmdOperationForButtonPopWidget"), QPoint(500, 100), QSize(101, 200))
    {
    }
};

namespace {
class MainWindowStub : public QWidget, public TeachBoxWidgetFoundation
{
public:
    MainWindowStub()
        : TeachBoxWidgetFoundation(QStringLiteral("mainWindow"), QPointer<QWidget>(this), 0)
    {
        setFixedSize(1181, 600);
        page = new QWidget(this);
        page->setGeometry(0, 0, 800, 600);
        mask = new MaskWidget(this);
        mask->hide();
        keypad = new DigitalKeyboard(this);
        keypad->hide();
        popMask = new PopMaskWidget(this);
        popMask->hide();
    }
    void mousePressEvent(QMouseEvent *) override { ++presses; }
    void mouseReleaseEvent(QMouseEvent *) override { ++releases; }
    QWidget *page;
    MaskWidget *mask;
    DigitalKeyboard *keypad;
    PopMaskWidget *popMask;
    int presses = 0;
    int releases = 0;
};

void tap(QWidget *w, QPoint pos)
{
    QTest::mousePress(w, Qt::LeftButton, {}, pos);
    QTest::mouseRelease(w, Qt::LeftButton, {}, pos);
}
} // namespace

class TestWidgets : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestSupport::resetScratchRoot();
        main = new MainWindowStub;
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
    }
    void cleanupTestCase() { delete main; }
    void init()
    {
        main->keypad->finishInput();
        main->mask->hide();
    }

    void keypadPlacement_data();
    void keypadPlacement();
    void keypadTypesAndConfirms();
    void keypadMovesWithoutFinishing();
    void keypadOffersOnlyAcceptedKeys();
    void returnInDigitalEdit();
    void maskRoutesAndCloses();
    void maskClosesPopupsByName_data();
    void maskClosesPopupsByName();
    void maskKeepsPopupOnDragOut();
    void popupFrameBackground_data();
    void popupFrameBackground();
    void popMaskPassesToMainWindow();
    void buttonSlideOffAndForbidden();
    void barButtonImagesCarryWhiteText();
    void axisLists();
    void buildDateParsing_data();
    void buildDateParsing();
    void boardAxisRows_data();
    void boardAxisRows();
    void boardExternalAxes();

private:
    DigitalLineEdit *makeEdit(QPoint pos, QSize size = QSize(100, 30), const QString &text = QString())
    {
        auto *edit = new DigitalLineEdit(main->page);
        edit->setGeometry(QRect(pos, size));
        edit->setText(text);
        edit->show();
        return edit;
    }
    QPoint editCenter(QWidget *edit) { return QPoint(edit->width() / 2, edit->height() / 2); }
    ButtonWidget *key(const char *name) { return main->keypad->findChild<ButtonWidget *>(QLatin1String(name)); }
    MainWindowStub *main = nullptr;
};

void TestWidgets::keypadPlacement_data()
{
    QTest::addColumn<QPoint>("editPos");
    QTest::addColumn<int>("padX");
    QTest::addColumn<int>("arrowX");
    QTest::addColumn<bool>("below");
    // Edits are 100 wide: centre = x + 50.
    QTest::newRow("centre 349") << QPoint(299, 100) << 329 << 12 << true;
    QTest::newRow("centre 350") << QPoint(300, 100) << 193 << 150 << true;
    QTest::newRow("centre 549") << QPoint(499, 100) << 392 << 150 << true;
    QTest::newRow("centre 550") << QPoint(500, 100) << 350 << 150 << true;
    QTest::newRow("centre 640") << QPoint(590, 100) << 440 << 150 << true;
    QTest::newRow("centre 641") << QPoint(591, 100) << 351 << 280 << true;
    QTest::newRow("y 299 below") << QPoint(100, 299) << 130 << 12 << true;
    QTest::newRow("y 300 above") << QPoint(100, 300) << 130 << 12 << false;
}

void TestWidgets::keypadPlacement()
{
    QFETCH(QPoint, editPos);
    QFETCH(int, padX);
    QFETCH(int, arrowX);
    QFETCH(bool, below);
    DigitalLineEdit *edit = makeEdit(editPos);
    QTest::mouseClick(edit, Qt::LeftButton, {}, editCenter(edit));
    DigitalKeyboard *pad = main->keypad;
    QVERIFY(pad->isVisible());
    QVERIFY(pad->keyboardOpen);
    QCOMPARE(pad->x(), padX);
    QCOMPARE(pad->arrowX, arrowX);
    QCOMPARE(pad->arrowUp, below);
    QCOMPARE(pad->y(), below ? editPos.y() + edit->height() + 5 : editPos.y() - pad->height() - 5);
    QVERIFY(main->mask->isVisible());
    QCOMPARE(main->mask->popupName, QStringLiteral("DigitalKeyboard"));
    QCOMPARE(main->mask->popupList.size(), 1);
    QCOMPARE(main->mask->popupList.first().data(), edit);
    delete edit;
}

void TestWidgets::keypadTypesAndConfirms()
{
    DigitalLineEdit *edit = makeEdit(QPoint(100, 100), QSize(100, 30), QStringLiteral("12.5"));
    QSignalSpy finished(edit, &DigitalLineEdit::finishType);
    QTest::mouseClick(edit, Qt::LeftButton, {}, editCenter(edit));
    QCOMPARE(edit->selectedText(), QStringLiteral("12.5"));
    QTest::mouseClick(key("buttonWidget3"), Qt::LeftButton);
    QCOMPARE(edit->text(), QStringLiteral("3"));
    QTest::mouseClick(key("buttonWidgetDot"), Qt::LeftButton);
    QTest::mouseClick(key("buttonWidget7"), Qt::LeftButton);
    QTest::mouseClick(key("buttonWidgetDelete"), Qt::LeftButton);
    QTest::mouseClick(key("buttonWidgetMinus"), Qt::LeftButton);
    QCOMPARE(edit->text(), QStringLiteral("3.-"));
    QCOMPARE(finished.count(), 0);
    QTest::mouseClick(key("buttonWidgetConfirm"), Qt::LeftButton);
    QCOMPARE(finished.count(), 1);
    QVERIFY(!main->keypad->isVisible());
    QVERIFY(!main->mask->isVisible());
    QVERIFY(main->keypad->boundEdit.isNull());
    QVERIFY(edit->hasFocus());
    delete edit;
}

void TestWidgets::keypadMovesWithoutFinishing()
{
    DigitalLineEdit *first = makeEdit(QPoint(100, 100));
    DigitalLineEdit *second = makeEdit(QPoint(400, 400));
    QSignalSpy firstFinished(first, &DigitalLineEdit::finishType);
    QSignalSpy secondFinished(second, &DigitalLineEdit::finishType);
    QTest::mouseClick(first, Qt::LeftButton, {}, editCenter(first));
    const QPoint where = main->keypad->pos();
    // A second press on the bound edit leaves the keypad where it is.
    QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(main->keypad->pos(), where);
    QTest::mouseClick(second, Qt::LeftButton, {}, editCenter(second));
    QVERIFY(main->keypad->pos() != where);
    QCOMPARE(firstFinished.count(), 0);
    main->keypad->closeIfOpen();
    QCOMPARE(secondFinished.count(), 1);
    main->keypad->closeIfOpen(); // closed: nothing more
    QCOMPARE(secondFinished.count(), 1);
    delete first;
    delete second;
}

void TestWidgets::keypadOffersOnlyAcceptedKeys()
{
    // A digits-only field gets neither minus nor point; a field without a
    // rule (or one that takes signed decimals) gets both.
    DigitalLineEdit *digits = makeEdit(QPoint(100, 100), QSize(100, 30), QStringLiteral("12"));
    digits->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,6}")), digits));
    DigitalLineEdit *decimals = makeEdit(QPoint(400, 100), QSize(100, 30), QStringLiteral("1"));
    decimals->setValidator(new QDoubleValidator(-100, 100, 2, decimals));
    DigitalLineEdit *free = makeEdit(QPoint(100, 400));
    QTest::mouseClick(digits, Qt::LeftButton, {}, editCenter(digits));
    QVERIFY(key("buttonWidgetMinus")->isHidden());
    QVERIFY(key("buttonWidgetDot")->isHidden());
    QTest::mouseClick(key("buttonWidget3"), Qt::LeftButton);
    QCOMPARE(digits->text(), QStringLiteral("3"));   // replaces, not inserts before
    QTest::keyClicks(digits, QStringLiteral("-.a4"));
    QCOMPARE(digits->text(), QStringLiteral("34"));
    for (DigitalLineEdit *edit : {decimals, free}) {
        QTest::mouseClick(edit, Qt::LeftButton, {}, editCenter(edit));
        QVERIFY(key("buttonWidgetMinus")->isVisible());
        QVERIFY(key("buttonWidgetDot")->isVisible());
    }
    main->keypad->finishInput();
    delete digits;
    delete decimals;
    delete free;
}

void TestWidgets::returnInDigitalEdit()
{
    DigitalLineEdit *edit = makeEdit(QPoint(100, 100), QSize(100, 30), QStringLiteral("5"));
    QSignalSpy finished(edit, &DigitalLineEdit::finishType);
    QSignalSpy returned(edit, &QLineEdit::returnPressed);
    QStringList order;
    connect(edit, &DigitalLineEdit::finishType, this, [&] { order << "finish"; });
    connect(edit, &QLineEdit::returnPressed, this, [&] { order << "return"; });
    QTest::mouseClick(edit, Qt::LeftButton, {}, editCenter(edit));
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(order, (QStringList{"finish", "return"}));
    QVERIFY(!main->mask->isVisible());
    // Closed keypad: the mask is hidden again, no finishType.
    main->mask->show();
    QTest::keyClick(edit, Qt::Key_Enter);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(returned.count(), 2);
    QVERIFY(!main->mask->isVisible());
    delete edit;
}

void TestWidgets::maskRoutesAndCloses()
{
    DigitalLineEdit *edit = makeEdit(QPoint(100, 100), QSize(200, 30), QStringLiteral("123456"));
    QSignalSpy finished(edit, &DigitalLineEdit::finishType);
    QTest::mouseClick(edit, Qt::LeftButton, {}, editCenter(edit));
    QVERIFY(main->mask->isVisible());
    // A tap on the edit through the mask reaches the edit at that place.
    tap(main->mask, QPoint(100 + 2, 100 + 15));
    QCOMPARE(edit->cursorPosition(), 0);
    QVERIFY(main->keypad->isVisible());
    QCOMPARE(finished.count(), 0);
    // A tap anywhere else ends the input.
    tap(main->mask, QPoint(700, 500));
    QCOMPARE(finished.count(), 1);
    QVERIFY(!main->mask->isVisible());
    QCOMPARE(main->mask->popupName, QStringLiteral("NONE"));
    delete edit;
}

void TestWidgets::maskClosesPopupsByName_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("popupHidden");
    QTest::addColumn<bool>("maskHidden");
    QTest::newRow("status-bar pop-up") << "speed" << "StateBarForSpeedPopWidget" << true << true;
    QTest::newRow("instruction pop-up stays") << "cmd" << "CmdOperationForButtonPopWidget" << false << true;
    QTest::newRow("unknown name keeps blocking") << "speed" << "SomethingElse" << false << false;
    QTest::newRow("NONE keeps blocking") << "speed" << "NONE" << false << false;
}

void TestWidgets::maskClosesPopupsByName()
{
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(bool, popupHidden);
    QFETCH(bool, maskHidden);
    static StateBarForSpeedPopWidget *speed = nullptr;
    static CmdOperationForButtonPopWidget *cmd = nullptr;
    PopWidget *popup = nullptr;
    if (kind == QLatin1String("speed")) {
        if (!speed)
            speed = new StateBarForSpeedPopWidget;
        popup = speed;
    } else {
        if (!cmd)
            cmd = new CmdOperationForButtonPopWidget;
        popup = cmd;
    }
    main->mask->popupList = {QPointer<QWidget>(popup)};
    main->mask->setPopupName(name);
    main->mask->show();
    popup->show();
    popup->raise();
    const int pagePresses = main->presses;
    tap(main->mask, QPoint(20, 20));
    QCOMPARE(popup->isHidden(), popupHidden);
    QCOMPARE(main->mask->isHidden(), maskHidden);
    QCOMPARE(main->mask->popupName, maskHidden ? QStringLiteral("NONE") : name);
    // The tap went to the main window, never to the page below the mask.
    QCOMPARE(main->presses, pagePresses + 1);
}

void TestWidgets::maskKeepsPopupOnDragOut()
{
    StateBarForSpeedPopWidget *popup = main->findChild<StateBarForSpeedPopWidget *>();
    QVERIFY(popup);
    main->mask->popupList = {QPointer<QWidget>(popup)};
    main->mask->setPopupName(QStringLiteral("StateBarForSpeedPopWidget"));
    main->mask->show();
    popup->show();
    // Press inside the pop-up, release outside: stays open.
    QTest::mousePress(main->mask, Qt::LeftButton, {}, popup->geometry().center());
    QTest::mouseRelease(main->mask, Qt::LeftButton, {}, QPoint(20, 20));
    QVERIFY(popup->isVisible());
    QVERIFY(main->mask->isVisible());
    // Press outside, moves outside, release outside: one close, at the release.
    QTest::mousePress(main->mask, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseMove(main->mask, QPoint(30, 30));
    QVERIFY(popup->isVisible());
    QTest::mouseRelease(main->mask, Qt::LeftButton, {}, QPoint(40, 40));
    QVERIFY(popup->isHidden());
}

void TestWidgets::popupFrameBackground_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("border");
    QTest::newRow("80") << 80 << "15px";
    QTest::newRow("99") << 99 << "20px";
    QTest::newRow("100 has none") << 100 << "";
    QTest::newRow("101") << 101 << "20px";
}

void TestWidgets::popupFrameBackground()
{
    QFETCH(int, width);
    QFETCH(QString, border);
    PopWidget popup(QStringLiteral("TestPopup%1").arg(width), QPoint(10, 10), QSize(width, 50));
    QCOMPARE(popup.frame->size(), QSize(width, 50));
    const QString sheet = popup.frame->styleSheet();
    if (border.isEmpty()) {
        QVERIFY(sheet.isEmpty());
    } else {
        QVERIFY(sheet.contains(QStringLiteral("border-right: %1 transparent").arg(border)));
        QVERIFY(sheet.contains(QStringLiteral(":/PopWidget/PopWidgetBackground.png")));
    }
    QCOMPARE(main->mask->popupList.size(), 1);
    QCOMPARE(main->mask->popupList.first().data(), &popup);
    QVERIFY(popup.isVisible());
}

void TestWidgets::popMaskPassesToMainWindow()
{
    QCOMPARE(main->popMask->size(), QSize(800, 600));
    showPopMask();
    QVERIFY(main->popMask->isVisible());
    const int before = main->presses;
    QTest::mouseClick(main->popMask, Qt::LeftButton, {}, QPoint(200, 200));
    QCOMPARE(main->presses, before + 1);
    hidePopMask();
    QVERIFY(main->popMask->isHidden());
}

void TestWidgets::buttonSlideOffAndForbidden()
{
    DigitalLineEdit *edit = makeEdit(QPoint(100, 100));
    QTest::mouseClick(edit, Qt::LeftButton, {}, editCenter(edit));
    ButtonWidget *five = key("buttonWidget5");
    // Press, slide off, release beside the key: nothing typed.
    QTest::mousePress(five, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(five->pressed);
    QMouseEvent move(QEvent::MouseMove, QPointF(five->width() + 10, 5), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(five, &move);
    QVERIFY(!five->pressed);
    QTest::mouseRelease(five, Qt::LeftButton, {}, QPoint(five->width() + 10, 5));
    QCOMPARE(edit->text(), QString());
    // Sliding back over the edge (inclusive) restores the pressed look.
    QTest::mousePress(five, Qt::LeftButton, {}, QPoint(5, 5));
    QMouseEvent edge(QEvent::MouseMove, QPointF(five->width(), five->height()), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(five, &edge);
    QVERIFY(five->pressed);
    QTest::mouseRelease(five, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(edit->text(), QStringLiteral("5"));
    // A forbidden key runs no action.
    five->forbidden = true;
    QTest::mouseClick(five, Qt::LeftButton);
    QCOMPARE(edit->text(), QStringLiteral("5"));
    five->forbidden = false;
    QVERIFY(!five->forbiddenImage.isNull());
    delete edit;
}

void TestWidgets::axisLists()
{
    const QList<QStringList> all = {joint7AxisNames, base7AxisNames, tool7AxisNames, user7AxisNames,
                                    externalAxisNames, joint6AxisNames, base6AxisNames, tool6AxisNames,
                                    user6AxisNames, joint3AxisNames, base3AxisNames, tool3AxisNames,
                                    user3AxisNames, joint4AxisNames, base4AxisNames, tool4AxisNames,
                                    user4AxisNames, joint1AxisNames, joint5AxisNames, base5AxisNames,
                                    tool5AxisNames, user5AxisNames};
    for (const QStringList &list : all)
        QCOMPARE(list.size(), 7);
    QCOMPARE(joint6AxisNames.at(6), QStringLiteral("X"));
    QCOMPARE(base3AxisNames, (QStringList{"X", "Y", "Z", "X", "X", "X", "X"}));
    QCOMPARE(base4AxisNames.at(3), QStringLiteral("U"));
    QCOMPARE(base5AxisNames, base6AxisNames);
    QCOMPARE(externalAxisNames.mid(0, 5), (QStringList{"O1", "O2", "O3", "O4", "O5"}));
    QVERIFY(buildDate.isValid());
    QVERIFY(buildTime.isValid());
}

void TestWidgets::buildDateParsing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    QTest::newRow("blank-padded day") << "Mar  5 2024" << QDate(2024, 3, 5);
    QTest::newRow("first of month") << "Oct  1 2021" << QDate(2021, 10, 1);
    QTest::newRow("two-digit day") << "Dec 17 2026" << QDate(2026, 12, 17);
}

void TestWidgets::buildDateParsing()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    QCOMPARE(AxisNames::parseBuildDate(text.toLatin1().constData()), date);
}

void TestWidgets::boardAxisRows_data()
{
    QTest::addColumn<QString>("coord");
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("visibleLabels");
    QTest::newRow("six-axis tool") << "工具" << 1 << QStringList{"TX", "TY", "TZ", "TA", "TB", "TC"};
    QTest::newRow("six-axis joint") << "关节" << 4 << QStringList{"J1", "J2", "J3", "J4", "J5", "J6"};
    QTest::newRow("five-axis Cartesian") << "直角" << 5 << QStringList{"X", "Y", "Z", "A", "B"};
    QTest::newRow("SCARA Cartesian") << "直角" << 6 << QStringList{"X", "Y", "Z", "U"};
    QTest::newRow("four-axis user frame 3") << "用户3" << 10 << QStringList{"UX", "UY", "UZ", "UU"};
    QTest::newRow("three-axis user") << "用户" << 14 << QStringList{"UX", "UY", "UZ"};
    QTest::newRow("two-axis tool") << "工具" << 16 << QStringList{"TX", "TY"};
    QTest::newRow("seven-axis user") << "用户1" << 17 << QStringList{"UX", "UY", "UZ", "UA", "UB", "UC", "UD"};
    QTest::newRow("single axis joint") << "关节" << 18 << QStringList{"J1"};
}

void TestWidgets::boardAxisRows()
{
    QFETCH(QString, coord);
    QFETCH(int, type);
    QFETCH(QStringList, visibleLabels);
    ControlBoard board(main);
    board.show();
    board.setAxisLabels(coord, type);
    QStringList shown;
    for (int row = 1; row <= 7; ++row) {
        const bool visible = board.axisLabel(row)->isVisible();
        QCOMPARE(board.jogButton(row, true)->isVisible(), visible);
        QCOMPARE(board.jogButton(row, false)->isVisible(), visible);
        if (visible)
            shown << board.axisLabel(row)->text();
    }
    QCOMPARE(shown, visibleLabels);
}

void TestWidgets::boardExternalAxes()
{
    ControlBoard board(main);
    board.show();
    board.setAxisLabels(QStringLiteral("直角"), 1);
    // A single-axis robot leaves the labels alone outside joint coordinates.
    board.setAxisLabels(QStringLiteral("直角"), 18);
    QCOMPARE(board.axisLabel(7)->isVisible(), true);
    QCOMPARE(board.axisLabel(2)->text(), QStringLiteral("Y"));
    // A text of one character 用 matches no coordinate system.
    board.setAxisLabels(QStringLiteral("用"), 1);
    QCOMPARE(board.axisLabel(1)->text(), QStringLiteral("X"));
    QVERIFY(!board.axisLabel(7)->isVisible());

    board.changeToOutterAxis(2);
    QCOMPARE(board.axisLabel(1)->text(), QStringLiteral("O1"));
    QCOMPARE(board.axisLabel(2)->text(), QStringLiteral("O2"));
    for (int row = 3; row <= 7; ++row)
        QVERIFY(!board.axisLabel(row)->isVisible());
    board.changeToOutterAxis(6); // out of range: unchanged
    board.changeToOutterAxis(0);
    QVERIFY(board.axisLabel(2)->isVisible());
    QVERIFY(!board.axisLabel(3)->isVisible());
    QCOMPARE(board.size(), QSize(381, 290));
    QCOMPARE(board.property("PageName").toString(), QStringLiteral("controlBoard"));
}

namespace {
// Relative luminance of a colour (sRGB), as contrast ratios are reckoned.
double luminance(QRgb c)
{
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}
} // namespace

// The bar buttons draw white captions on these images: every opaque pixel
// of the usable and the pressed look leaves white text at least 4.5:1, and
// the disabled look is paler than the usable one.
void TestWidgets::barButtonImagesCarryWhiteText()
{
    initVelmoResources();
    const QString prefix = QStringLiteral(":/new/btnBackground/Resources/res/");
    double usableMean = 0;
    for (const char *name : {"ButtonReturnNormal.png", "ButtonReturnDown.png"}) {
        const QImage image(prefix + QLatin1String(name));
        QVERIFY2(!image.isNull(), name);
        double worst = 100;
        double sum = 0;
        int pixels = 0;
        for (int y = 2; y < image.height() - 2; ++y) {
            for (int x = 2; x < image.width() - 2; ++x) {
                const QRgb c = image.pixel(x, y);
                if (qAlpha(c) < 255)
                    continue;
                worst = std::min(worst, 1.05 / (luminance(c) + 0.05));
                sum += luminance(c);
                ++pixels;
            }
        }
        QVERIFY2(pixels > 0, name);
        QVERIFY2(worst >= 4.5, qPrintable(QStringLiteral("%1: %2:1").arg(QLatin1String(name)).arg(worst)));
        if (QLatin1String(name) == QLatin1String("ButtonReturnNormal.png"))
            usableMean = sum / pixels;
    }
    const QImage forbidden(prefix + QStringLiteral("ButtonMenuForbidden.png"));
    QVERIFY(!forbidden.isNull());
    const QRgb middle = forbidden.pixel(forbidden.width() / 2, forbidden.height() / 2);
    QVERIFY(luminance(middle) > usableMean);
}

QTEST_MAIN(TestWidgets)
#include "tst_widgets.moc"
