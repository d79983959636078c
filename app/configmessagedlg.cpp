#include "configmessagedlg.h"
#include "ui_configmessagedlg.h"

#include "teachboxwidgetfoundation.h"

QList<ConfigMessageDlg *> ConfigMessageDlg::openWindows;

ConfigMessageDlg::ConfigMessageDlg(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ConfigMessageDlg)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    QColor grey(Qt::gray);
    grey.setAlphaF(0.6);
    QPalette pal = palette();
    pal.setBrush(QPalette::All, backgroundRole(), QBrush(grey));
    setPalette(pal);
    setAutoFillBackground(true);
}

ConfigMessageDlg::~ConfigMessageDlg()
{
    openWindows.removeAll(this);
    delete ui;
}

ConfigMessageDlg *ConfigMessageDlg::popup(QWidget *parent, const QString &text, const QString &imagePath, QColor color,
                                          double alpha)
{
    auto *dlg = new ConfigMessageDlg;
    color.setAlphaF(alpha);
    QPalette pal = dlg->palette();
    pal.setBrush(QPalette::All, dlg->backgroundRole(), QBrush(color, Qt::SolidPattern));
    dlg->setPalette(pal);
    dlg->ui->iconWgt->setStyleSheet(QStringLiteral("image: url(%1);").arg(imagePath));
    dlg->ui->lblMessage->setText(text);
    dlg->setParent(parent);
    dlg->move(TeachBoxWidgetFoundation::pageOriginX, TeachBoxWidgetFoundation::pageOriginY);
    dlg->show();
    openWindows.append(dlg);
    if (openWindows.size() == 2) {
        ConfigMessageDlg *older = openWindows.takeFirst();
        older->deleteLater();
    }
    return dlg;
}
