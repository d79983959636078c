#pragma once
// The local-variable page of the program page (stacked page 3): the open
// job's points P and E and its integer, real and Boolean variables. Points
// are shown and stored through the point codec, so the unit rule and the
// exact round trip are the same as in the instruction editors; every change
// goes through the open job (JobDocument), which tells the controller and
// rewrites the job file.
#include <QObject>
#include <QString>
#include <QVector>

class CommandInsert;
class DigitalLineEdit;
class QComboBox;
class QListWidget;
class QTableWidget;
class QTimer;

class LocalVariablePage : public QObject
{
    Q_OBJECT
public:
    explicit LocalVariablePage(CommandInsert *page);

    // Opens the page: mode 0 the open job, 1 the job of robot paneRobot's
    // pane in the multi-robot view (its points listed; no add, modify or
    // move).
    void show(int mode, int paneRobot = 0);
    void refreshTab(int tab);
    void tick();

    // ---- points ----
    void addPoint();
    void queryPoint(bool external, const QString &name);
    void takePointReply(bool external, const QByteArray &json);
    void convertPoint(bool external, int coord);
    void takeConversion(const QByteArray &json);
    void writeCurrentPosition(bool external);
    void takeCurrentPosition(const QByteArray &pos, const QByteArray &posDeg);
    bool storePoint(bool external);

    // ---- variables ----
    void refreshVariables(int type);
    void queryVariables(int type);
    void takeVariableValue(const QByteArray &json);
    void pageUp();
    void pageDown();
    void jumpToPage();
    void updatePageButtons();

    // ---- the modify / save button and the way back ----
    void modifyOrSave();
    void leave();

    const QVector<DigitalLineEdit *> &pointEdits(bool external) const { return external ? m_eEdits : m_pEdits; }
    DigitalLineEdit *variableEdit(int type, int row) const;
    bool editing() const;

private:
    struct PointTab {
        QListWidget *list;
        QTableWidget *values;
        QTableWidget *current;
        QComboBox *coord, *hand, *tool, *user, *config;
        QVector<DigitalLineEdit *> *edits;
        int rows;
        quint16 query;
    };
    PointTab tab(bool external) const;
    void setupTables();
    void fillPointLists();
    static void fitTableRows(QTableWidget *table);
    void setPointEditing(bool external, bool on);
    void setAxisLabels(QTableWidget *table, int coord);
    QTableWidget *variableTable(int type) const;
    int variableTypeOfTab(int tab) const { return (tab - 1) % 3 + 1; }
    bool saveVariable();
    bool multiRobotMode() const { return m_mode == 1; }

    CommandInsert *m_page;
    QVector<DigitalLineEdit *> m_pEdits;
    QVector<DigitalLineEdit *> m_eEdits;
    QVector<DigitalLineEdit *> m_varEdits[3]; // Boolean, integer, real (type - 1)
    QTimer *m_timer = nullptr;
    int m_mode = 0;
    int m_paneRobot = 0;
    int m_currentConfiguration = 0;
};
