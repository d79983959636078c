#pragma once
// Operator tests: the real program (what scripts/run.sh starts) runs in the
// test process against the stock controller simulator, and the test drives
// it as a person at the pendant does: it taps what is on the screen, types
// through the on-screen keyboards and reads what is shown. Nothing else: no
// slot is called, no simulation mode is switched on, the simulator keeps the
// defaults of the velmo-sim program (a suite may read the simulator's state
// to check the controller's copy, and may break and restore the connection
// as a cable would).
//
//   class TestSomeRoad : public QObject {
//       Q_OBJECT
//       TestSupport::OperatorBench bench;
//   private slots:
//       void initTestCase() { QVERIFY(bench.start()); }
//       void cleanup() { QVERIFY2(bench.faults().isEmpty(), qPrintable(bench.faults().join('\n'))); }
//       void road() {
//           TestSupport::Operator &op = bench.op;
//           OP(op.tap("btnProject"));
//           OP(op.waitShown("NewProject_Button"));
//           QCOMPARE(op.textOf("ProjectNum_Label"), QStringLiteral("..."));
//       }
//   };
//   VELMO_OPERATOR_MAIN(TestSomeRoad)
//
// Each action returns false when a person could not do it, with the reason
// in Operator::failure(); OP(action) fails the test function with it.
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QtTest>

#include <functional>
#include <memory>

class ControllerSimulator;
class QAbstractItemView;
class QLineEdit;
class QWidget;

namespace TestSupport {

class Operator
{
public:
    // --- acting: each only when a person could ---

    // Taps the widget of that object name: it must be shown (it and its
    // parents), enabled (an image button not forbidden), inside the main
    // window's screen area, in the main window (not a window of its own),
    // and the top-most widget at its centre. Several shown widgets of the
    // name: the one a person can reach; none or more than one fails.
    bool tap(const QString &objectName);
    // The same for the shown button or label that reads exactly `text`.
    bool tapText(const QString &text);
    // Taps the first shown row of an item view (table or list, by object
    // name) with a cell that reads `cellText`; the row must be on screen.
    bool tapRow(const QString &viewName, const QString &cellText);
    // Replaces the text of a field: taps it, deletes what it holds with the
    // keyboard that opened (letters or numbers), types `text` key by key
    // (switching case, symbols or the English layout as a person does) and
    // confirms.
    bool type(const QString &fieldName, const QString &text);
    // The same for the field in `column` of the first row of an item view
    // with a cell that reads `rowText` (a table's value field).
    bool typeInCell(const QString &viewName, const QString &rowText, int column, const QString &text);
    // Opens a combo box and taps its entry that reads `entry`.
    bool choose(const QString &comboName, const QString &entry);
    // Taps beside the open pop-up, on the mask that lies under it, as a
    // person does to close it (a pop-up that stays open keeps showing; the
    // page takes taps again).
    bool tapBesidePopup();

    // --- reading ---

    // The text the shown widget of that name shows (label, button, image
    // button, field, combo box); null when none is shown.
    QString textOf(const QString &objectName) const;
    // A shown widget of that name exists.
    bool isShown(const QString &objectName) const;
    // Shown, enabled and (image buttons) not forbidden.
    bool isUsable(const QString &objectName) const;
    // Some shown widget reads exactly `text`.
    bool sees(const QString &text) const;
    // The texts of the toasts on screen, oldest first, without the line
    // breaks the toast adds.
    QStringList toasts() const;
    // The texts of one column of an item view's rows that are on screen.
    QStringList column(const QString &viewName, int column) const;
    // The rows of an item view shown as selected (the highlighted rows, as
    // a running line is shown), by their number from 0 in the model.
    QList<int> selectedRows(const QString &viewName) const;
    // The main window's area on the desktop: what a person sees.
    QRect screen() const;
    // A short account of the screen for failure messages: the title, the
    // pages shown on the main window, other windows and the toasts.
    QString onScreen() const;

    // --- waiting (events keep flowing) ---
    bool waitShown(const QString &objectName, int timeoutMs = 15000);
    bool waitHidden(const QString &objectName, int timeoutMs = 15000);
    bool waitText(const QString &objectName, const QString &text, int timeoutMs = 15000);
    bool waitSees(const QString &text, int timeoutMs = 15000);
    bool waitToast(const QString &text, int timeoutMs = 15000);
    bool waitFor(const std::function<bool()> &condition, const QString &what, int timeoutMs = 15000);
    // Lets the program work for a moment, as between two taps.
    void pause(int ms = 50);
    // A person looks at what changed before the next tap (half a second):
    // after a page closed, the page below ignores taps for a moment (the
    // second tap of a double tap must not land on it).
    void glance() { pause(500); }

    // Why the last action failed.
    static QString failure();
    // Faults between the program's own parts reported so far (critical
    // lines of "velmo.links"); every action fails while there is one.
    static QStringList faults();

private:
    QWidget *reachable(const QString &objectName, bool *several = nullptr) const;
    bool reach(QWidget *w, QPoint *global);
    bool reachAt(QWidget *w, const QPoint &global);
    bool tapWidget(QWidget *w);
    bool click(QWidget *target, const QPoint &global);
    bool clickInWindow(QWidget *window, const QPoint &global);
    QWidget *openKeyboard() const;
    bool typeOnKeyboard(QLineEdit *field, const QString &what, const QString &text);
    bool pressKey(QWidget *keyboard, const QString &key);
    bool fail(const QString &why) const;
    bool faulty() const;
};

// Journeys every road starts with, each through the screen as above.
namespace Journeys {
// The user page: the level chosen and its password typed ("技术员",
// "管理员"; the default password).
bool logIn(Operator &op, const QString &level);
// The job list: "新建", the name typed, "确定": the new job is open in the
// program editor.
bool makeJob(Operator &op, const QString &name);
// The program editor's lines as shown (their descriptive text).
QStringList editorLines(const Operator &op);
} // namespace Journeys

// The real program and the stock simulator in this process.
class OperatorBench
{
public:
    OperatorBench();
    ~OperatorBench();
    // Scratch device root, the simulator with the velmo-sim defaults, the
    // program aimed at it; true once the status bar shows the controller's
    // operating mode and the start-up exchange has asked its last question.
    bool start();
    // Faults reported so far (see Operator::faults).
    QStringList faults() const { return Operator::faults(); }

    // The controller (read it; do not configure it).
    ControllerSimulator *sim = nullptr;
    QWidget *mainWindow = nullptr;
    Operator op;
};

} // namespace TestSupport

// Fails the test function with the operator's reason when an action could
// not be done.
#define OP(action)                                                                                      \
    do {                                                                                                \
        if (!(action))                                                                                  \
            QFAIL(qPrintable(QStringLiteral(#action ": ") + TestSupport::Operator::failure()));         \
    } while (false)

namespace TestSupport {
// Before the application object: the program's own preparation.
void prepareOperatorSuite();
} // namespace TestSupport

#define VELMO_OPERATOR_MAIN(TestObject)                                                                 \
    int main(int argc, char *argv[])                                                                    \
    {                                                                                                   \
        TestSupport::prepareOperatorSuite();                                                            \
        QApplication app(argc, argv);                                                                   \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                        \
        TestObject tc;                                                                                  \
        QTEST_SET_MAIN_SOURCE_PATH                                                                      \
        return QTest::qExec(&tc, argc, argv);                                                           \
    }
