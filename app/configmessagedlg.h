#pragma once
// A small translucent window with an icon and one line of text that a screen
// lays over itself while a longer operation runs. At most one stays open.
#include <QColor>
#include <QList>
#include <QWidget>

namespace Ui { class ConfigMessageDlg; }

class ConfigMessageDlg : public QWidget
{
    Q_OBJECT
public:
    explicit ConfigMessageDlg(QWidget *parent = nullptr);
    ~ConfigMessageDlg() override;

    // Creates, fills and shows a window over `parent` at the page origin; the
    // caller closes it (closing deletes it). An older window is disposed of.
    static ConfigMessageDlg *popup(QWidget *parent, const QString &text, const QString &imagePath, QColor color,
                                   double alpha);

    static QList<ConfigMessageDlg *> openWindows;

private:
    Ui::ConfigMessageDlg *ui;
};
