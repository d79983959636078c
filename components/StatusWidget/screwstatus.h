#pragma once
// The electric screwdriver: its ten input and ten output signals, polled while
// the IO tab is shown, and the tightening results the controller recorded,
// ten to a page, with an export to a CSV file.
#include "teachboxwidgetfoundation.h"

#include <QPointer>
#include <QStringList>
#include <QVector>
#include <QWidget>

class MonitorBinding;
class QLabel;
class QTimer;
namespace Ui { class ScrewStatus; }

class ScrewStatus : public QWidget, public TeachBoxWidgetFoundation
{
    Q_OBJECT
public:
    static QPointer<ScrewStatus> getInstance();
    explicit ScrewStatus(QWidget *parent = nullptr);
    ~ScrewStatus() override;

    int storedResults() const { return proNumList.size(); }
    int page() const { return currentPage; }
    int pages() const { return pageCount; }
    QString cellText(int row, int column) const;
    bool rowVisible(int row) const;
    // The file the last export wrote (empty when none was written).
    QString lastExport() const { return m_lastExport; }
    MonitorBinding *binding() const { return m_binding; }

public slots:
    void slot_refreshScrewIO();
    void slot_updateScrewIO(const QByteArray &data);
    void slot_showScrewdriver(int index);
    void slot_updateScrewState(const QByteArray &data);
    void slot_screwStatePageUp();
    void slot_screwStatePageDn();
    void slot_exportResults();

private:
    void showPage();

    QTimer *refreshTimer = nullptr;
    QVector<QLabel *> ioStateLabels;
    QVector<QLabel *> resultCells[6];
    int currentPage = 1;
    int pageCount = 1;
    QStringList proNumList, roundsList, torqueList, tightenTimeList, resultList, errorList;
    Ui::ScrewStatus *ui;
    MonitorBinding *m_binding = nullptr;
    QString m_lastExport;
};
