#pragma once
// The state menu: five icon buttons, each opening one status page. The pages
// are built by the status-page screens and handed in through registerPage.
#include <QStackedWidget>
#include <functional>

namespace Ui { class StateStackedWidget; }

class StateWidget : public QStackedWidget
{
    Q_OBJECT
public:
    static StateWidget *getInstance();
    ~StateWidget() override;

    // The status pages by button object name ("btnInputOutputSetting",
    // "btnIOStateSetting", "btnSystemState", "btnLaserState",
    // "btnScrewdriver"): the accessor that creates, places and shows the page.
    static void registerPage(const QString &buttonName, std::function<QWidget *()> open);

    Q_INVOKABLE void adjustLayout();

signals:
    void vw_WidgetTitle(int currentwnd, int index, int number);

public slots:
    void returnMainPage();
    void slot_buttonClick();
    void on_btnLaserState_clicked();

private:
    explicit StateWidget(QWidget *parent = nullptr);
    void openPage(const QString &buttonName);

    Ui::StateStackedWidget *ui;
};
