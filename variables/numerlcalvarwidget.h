#pragma once
// The controller's global numeric variables GI, GD and GB, ten a page, read
// every 400 ms while shown and nobody edits, written one at a time.
#include "teachboxwidgetfoundation.h"

#include <QHash>
#include <QPointer>
#include <QVector>
#include <QWidget>

class DigitalLineEdit;
class LineEditWidget;
class QTimer;
namespace Ui { class NumerlcalVarWidget; }

class NumerlcalVarWidget : public QWidget, public TeachBoxWidgetFoundation
{
    Q_OBJECT
public:
    static QPointer<NumerlcalVarWidget> getInstance();
    explicit NumerlcalVarWidget(QWidget *parent = nullptr);
    ~NumerlcalVarWidget() override;

    void enterPage();
    int selectedType() const;
    QString rowName(int row) const;
    QString rowValue(int row) const;
    QString rowNote(int row) const;
    bool editing() const;
    DigitalLineEdit *valueEdit(int row) const { return m_valueEdits.value(row); }
    LineEditWidget *noteEdit(int row) const { return m_noteEdits.value(row); }
    void selectTypeColumn(int column);
    void selectRow(int row);

    static bool matchesRegExp(const QString &text, const QString &pattern);
    static bool isIntegerText(const QString &text);
    static bool isRealText(const QString &text);
    // The text a value is shown with on a tab (0 integer, 1 real, 2 Boolean).
    static QString valueText(int column, double value);

signals:
    void sw_WidgetTitle(int, int, int);

public slots:
    void slot_modifyGVarValue();
    void slot_clearGVarValue();
    void slot_variantJumptoPage();
    void slot_showUpPageGVariant();
    void slot_showDownPageVariant();
    void slot_changeGVarType(int currentRow, int currentColumn, int previousRow, int previousColumn);
    void slot_changeGVarCell(int currentRow, int currentColumn, int previousRow, int previousColumn);
    void slot_receiveOneGlobalVariant(const QByteArray data);
    void slot_refreshCurrentGlobalVariant();
    void slot_returnToVarMainPage();

private:
    void requestGVarPage(int varType);
    void requestOne(int varType, const QString &name);
    void resetEditState();
    void updatePageButtons();
    void setEditing(bool on);

    int m_jumpPage = 1;
    bool m_editing = false;   // a row is open for editing
    QVector<DigitalLineEdit *> m_valueEdits;
    QVector<LineEditWidget *> m_noteEdits;
    Ui::NumerlcalVarWidget *ui;
    QTimer *m_refreshTimer = nullptr;
    // A write waiting for its read-back: name and the value written.
    QString m_savedName;
    double m_savedValue = 0;
    QHash<QString, int> m_unanswered;   // read requests in flight per name
};
