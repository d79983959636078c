#pragma once
// The running-state menu: eight icon buttons, each opening a monitor page.
// The pages are children of this container laid over the menu; it also keeps
// the numeric-variable page's watched names and category between openings.
#include "teachboxwidgetfoundation.h"

#include <QStackedWidget>
#include <QStringList>
#include <functional>

namespace Ui { class ShowRunningStateWidget; }

class ShowRunningStateWidget : public QStackedWidget, public TeachBoxWidgetFoundation
{
    Q_OBJECT
public:
    static ShowRunningStateWidget *getInstance();
    // The container when it exists; never creates it.
    static ShowRunningStateWidget *existing();
    ~ShowRunningStateWidget() override;

    // The monitor pages by menu button object name ("ShortcutKeys",
    // "ProgramOperation", ...): the accessor that creates the page as a child
    // of this container, raises and shows it.
    static void registerPage(const QString &buttonName, std::function<QWidget *()> open);

    void setParentWidget(QWidget *host);
    void setReviewVariables(const QStringList &names);
    QStringList reviewVariables() const;
    void setReviewCategory(int category);
    int reviewCategory() const;

    void connectMenuButtons();
    Q_INVOKABLE void adjustLayout();

public slots:
    void slot_butclick();
    void slot_switchStateTimer();
    void slot_closeStateWindows();

private:
    explicit ShowRunningStateWidget(QWidget *parent = nullptr);
    void openPage(const QString &buttonName);

    Ui::ShowRunningStateWidget *form;
    QObject *robot = nullptr;
    QWidget *host = nullptr;
    QStringList watchedNames;
    int category = 1;
};
