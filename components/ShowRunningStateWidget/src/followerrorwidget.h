#pragma once
// The tracking error of every joint and external axis, current and maximum,
// polled while the page is shown.
#include <QPointer>
#include <QVector>
#include <QWidget>

class MonitorBinding;
class QLabel;
namespace Ui { class FollowErrorWidget; }

class FollowErrorWidget : public QWidget
{
    Q_OBJECT
public:
    static QPointer<FollowErrorWidget> getInstance();
    explicit FollowErrorWidget(QWidget *parent = nullptr);
    ~FollowErrorWidget() override;
    MonitorBinding *binding() const { return m_binding; }
    bool rowShown(int row) const;   // 0..11

public slots:
    void slot_returnShowRunningStateWidget();

private:
    void updateRowVisibility();

    Ui::FollowErrorWidget *ui;
    QVector<QLabel *> valueLabels, maxLabels, nameLabels;
    MonitorBinding *m_binding = nullptr;
};
