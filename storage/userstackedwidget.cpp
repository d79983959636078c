#include "userstackedwidget.h"
#include "ui_userstackedwidget.h"

#include "app.h"
#include "helpers.h"
#include "permissions.h"
#include "snackbarmessage.h"
#include "storagelinks.h"
#include "teachboxdatabase.h"

#include <QDebug>
#include <QRegExpValidator>

namespace {

const char kEnabledButtonStyle[] =
    "QPushButton{border-image: url(:/new/btnBackground/Resources/res/ButtonReturnNormal.png);color:rgb(255,255,255)}"
    "QPushButton:pressed{border-image: url(:/new/btnBackground/Resources/res/ButtonReturnDown.png);}";

// Result of a password change whose new password could not be stored.
constexpr int kPasswordNotSaved = 6;

QString userPageThemeStyle(int index)
{
    return QStringLiteral("background-color:") + App::_pThemeColor.value(index) + QStringLiteral(";");
}

} // namespace

UserStackedWidget::UserStackedWidget(QWidget *parent)
    : QStackedWidget(parent)
    , TeachBoxWidgetFoundation(QStringLiteral("UserStackedWidget"), this, 1)
    , ui(new Ui::UserStackedWidget)
{
    qDebug().noquote() << QStringLiteral("创建用户窗体");
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);

    for (QPushButton *button : {ui->m_MPasswordBack, ui->m_MPasswordSure, ui->m_TModifyPasswordBack,
                                ui->m_TModifyPasswordSure})
        button->setStyleSheet(QString::fromLatin1(kEnabledButtonStyle));
    if (App::uiLanguage == 1) {
        ui->m_pBTechnicianModifyPassword->setFont(makeFont(10, 50));
        ui->m_ModifyMPassword->setFont(makeFont(10, 50));
    }
    for (QWidget *panel : {ui->widget, ui->widget_2, ui->widget_3, ui->widget_4, ui->widget_5})
        panel->setStyleSheet(userPageThemeStyle(1));
    for (QWidget *frame : {ui->frame_7, ui->frame_6, ui->frame_3, ui->frame_4, ui->frame_5})
        frame->setStyleSheet(userPageThemeStyle(2));

    initWidgets();
    if (StorageLinks::settingsTitle)
        StorageLinks::settingsTitle(0, 0, 0);

    if (StorageLinks::mainWindow().userChanged) {
        connect(this, &UserStackedWidget::changeUser, this, [] {
            if (StorageLinks::mainWindow().userChanged)
                StorageLinks::mainWindow().userChanged();
        });
    }
    connect(ui->operatorselect, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this] { ShowOrHideOperatorPasswordEdit(ui->operatorselect->currentText()); });
    connect(ui->technicianselect, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this] { ShowOrHideTechnicianPasswordEdit(ui->technicianselect->currentText()); });
    connect(ui->ManagerSelect, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this] { ShowOrHideManagerPasswordEdit(ui->ManagerSelect->currentText()); });

    showUserMode();
    adjustLayout();
}

UserStackedWidget::~UserStackedWidget()
{
    qDebug().noquote() << QStringLiteral("删除用户窗体");
    delete ui;
}

QPointer<UserStackedWidget> UserStackedWidget::getInstance()
{
    static QPointer<UserStackedWidget> instance;
    instance = qobject_cast<UserStackedWidget *>(
        TeachBoxWidgetFoundation::findMainPage(QStringLiteral("UserStackedWidget")).data());
    if (!instance) {
        instance = new UserStackedWidget(nullptr);
        instance->setParent(TeachBoxWidgetFoundation::mainWindow());
    } else if (StorageLinks::settingsTitle) {
        // Shown again over another page: the title names it again (a new
        // page names itself when it is built).
        StorageLinks::settingsTitle(0, 0, 0);
    }
    instance->move(TeachBoxWidgetFoundation::pageOriginX, TeachBoxWidgetFoundation::pageOriginY);
    instance->raise();
    instance->show();
    raiseFloatingWidgets();
    return instance;
}

QString UserStackedWidget::levelName(int level)
{
    switch (level) {
    case 0: return tr("操作员");
    case 1: return tr("技术员");
    case 2: return tr("管理员");
    }
    return QString();
}

QString UserStackedWidget::rightsText(int level)
{
    switch (level) {
    case 0:
        return tr("操作员可进行如下的操作：\n打开程序、切换模式、运行、停止程序、运行模式修改速度、查看状态、查看日志、伺服清错等功能");
    case 1:
        return tr("技术员可进行如下的操作：\n切换界面、切换模式、新建、重命名、删除、打开程序、插入、修改、删除指令、运行程序、"
                  "查看所有状态、标定工具手参数、标定用户坐标、设置IO、设置远程程序、设置复位点、设置所有工艺参数、查看日志、"
                  "导出日志、升级程序、全局变量查看修改");
    }
    return tr("管理员可进行所有操作。");
}

void UserStackedWidget::initWidgets()
{
    for (QComboBox *select : {ui->operatorselect, ui->technicianselect, ui->ManagerSelect}) {
        select->clear();
        for (int level = 0; level < 3; ++level)
            select->addItem(levelName(level), level);
    }
    ui->m_operatorError->clear();
    setCurrentIndex(App::userLevel);
    const QList<QLineEdit *> edits = {ui->m_pPassWordEdit, ui->m_TPassWordEdit, ui->m_MPassWordEdit,
                                      ui->m_MoldPassWordEdit, ui->m_MnewPassWordEdit, ui->m_MConfirmnewPassWordEdit,
                                      ui->m_ToldPassWordEdit, ui->m_TnewPassWordEdit, ui->m_TConfirmnewPassWordEdit};
    for (QLineEdit *edit : edits) {
        edit->setEchoMode(QLineEdit::Password);
        edit->setMaxLength(6);
    }
    ui->m_MPassWordEdit->setFocusPolicy(Qt::NoFocus);
    const QRegExp digits(QStringLiteral("[0-9]{6}"), Qt::CaseSensitive);
    // Every password field takes digits only (six-digit passwords), from
    // the keypad and from a hardware keyboard alike.
    for (QLineEdit *edit : edits) {
        edit->setValidator(new QRegExpValidator(digits, edit));
        edit->setProperty("inputRule", tr("密码为六位数字"));
    }
    const QList<QLabel *> messages = {ui->m_operatorError, ui->m_TechnicianError, ui->m_ManageError,
                                      ui->m_oldpasswordInputTips, ui->m_newpasswordInputTips,
                                      ui->m_ConfirmnewpasswordInputTips, ui->m_ToldpasswordTips,
                                      ui->m_TnewpasswordTips, ui->m_TConfirmnewpasswordTips};
    for (QLabel *label : messages) {
        label->setFont(makeFont(10, 50));
        label->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
        label->clear();
    }
    ui->m_pInputTips_4->hide();
    ui->m_pPassWordEdit->hide();
    ui->m_pBtOperatorLogin->hide();
}

void UserStackedWidget::showUserMode()
{
    QComboBox *select = ui->operatorselect;
    int level = App::userLevel;
    if (level == 2)
        select = ui->ManagerSelect;
    else if (level == 1)
        select = ui->technicianselect;
    else
        level = 0;
    // Setting the index it already has would not run the handler.
    if (select->currentIndex() == level) {
        if (level == 2)
            ShowOrHideManagerPasswordEdit(select->currentText());
        else if (level == 1)
            ShowOrHideTechnicianPasswordEdit(select->currentText());
        else
            ShowOrHideOperatorPasswordEdit(select->currentText());
    }
    select->setCurrentIndex(level);
    setCurrentIndex(level);
}

// The handlers decide by the selector's index; the text argument is the
// signal's and is not compared (it is translated).
void UserStackedWidget::ShowOrHideOperatorPasswordEdit(const QString &)
{
    const int chosen = ui->operatorselect->currentIndex();
    const bool stepUp = chosen == 1 || chosen == 2;
    ui->m_pInputTips_4->setVisible(stepUp);
    ui->m_pPassWordEdit->setVisible(stepUp);
    ui->m_operatorError->setVisible(stepUp);
    ui->m_pBtOperatorLogin->setVisible(stepUp);
    ui->lblExplain->setText(rightsText(chosen));
}

void UserStackedWidget::ShowOrHideTechnicianPasswordEdit(const QString &)
{
    const int chosen = ui->technicianselect->currentIndex();
    const bool manager = chosen == 2;
    ui->m_passwordlabel->setVisible(manager);
    ui->m_TPassWordEdit->setVisible(manager);
    ui->m_TechnicianError->hide();
    ui->pBtTechnicianLogin->setVisible(chosen != 1);
    ui->m_pBTechnicianModifyPassword->setVisible(chosen == 1);
    ui->lblExplain_2->setText(rightsText(chosen));
}

void UserStackedWidget::ShowOrHideManagerPasswordEdit(const QString &)
{
    const int chosen = ui->ManagerSelect->currentIndex();
    ui->m_managepasswordlabel->hide();
    ui->m_MPassWordEdit->hide();
    ui->m_ManageError->hide();
    ui->m_ManagetLogin->setVisible(chosen != 2);
    ui->m_ModifyMPassword->setVisible(chosen == 2);
    ui->lblExplain_3->setText(rightsText(chosen));
}

void UserStackedWidget::showManagerPageAfterLogin()
{
    setCurrentIndex(2);
    ui->m_MPassWordEdit->setFocusPolicy(Qt::NoFocus);
    ui->m_MPassWordEdit->clear();
    ui->m_ManageError->clear();
    ui->m_MPassWordEdit->hide();
    ui->m_ManageError->hide();
    ui->m_managepasswordlabel->hide();
    ui->m_ManagetLogin->hide();
    if (ui->ManagerSelect->currentIndex() == 2)
        ShowOrHideManagerPasswordEdit(ui->ManagerSelect->currentText());
    ui->ManagerSelect->setCurrentIndex(2);
}

void UserStackedWidget::showTechnicianPageAfterLogin()
{
    setCurrentIndex(1);
    ui->m_TPassWordEdit->setFocusPolicy(Qt::NoFocus);
    ui->m_TPassWordEdit->clear();
    ui->m_TechnicianError->clear();
    ui->m_pBTechnicianModifyPassword->show();
    ui->m_passwordlabel->hide();
    ui->m_TPassWordEdit->hide();
    ui->m_TechnicianError->hide();
    ui->pBtTechnicianLogin->hide();
    if (ui->technicianselect->currentIndex() == 1)
        ShowOrHideTechnicianPasswordEdit(ui->technicianselect->currentText());
    ui->technicianselect->setCurrentIndex(1);
}

void UserStackedWidget::showOperatorPageAfterLogout()
{
    setCurrentIndex(0);
    ui->m_pPassWordEdit->setFocusPolicy(Qt::NoFocus);
    ui->m_pPassWordEdit->clear();
    ui->m_operatorError->clear();
    ui->m_pInputTips_4->hide();
    ui->m_pPassWordEdit->hide();
    ui->m_pBtOperatorLogin->hide();
}

void UserStackedWidget::on_m_pBtOperatorLogin_clicked()
{
    const QString password = ui->m_pPassWordEdit->text();
    if (password.isEmpty()) {
        ui->m_operatorError->setText(tr("密码不能为空！"));
        return;
    }
    const int chosen = ui->operatorselect->currentIndex();
    if (chosen == 2) {
        if (!loginManager(password, App::userLevel)) {
            ui->m_operatorError->setText(tr("密码错误！"));
            return;
        }
        ui->m_pPassWordEdit->clear();
        showManagerPageAfterLogin();
        writeLog(tr("切换用户为管理员"), 1);
        emit changeUser();
    } else if (chosen == 1) {
        if (!loginTechnician(password, App::userLevel)) {
            ui->m_operatorError->setText(tr("密码错误！"));
            return;
        }
        ui->m_pPassWordEdit->clear();
        showTechnicianPageAfterLogin();
        writeLog(tr("切换用户为技术员"), 1);
        emit changeUser();
    }
}

void UserStackedWidget::on_pBtTechnicianLogin_clicked()
{
    const int chosen = ui->technicianselect->currentIndex();
    if (chosen == 2) {
        const QString password = ui->m_TPassWordEdit->text();
        if (password.isEmpty()) {
            ui->m_TechnicianError->show();
            ui->m_TechnicianError->setText(tr("密码不能为空！"));
            return;
        }
        if (!loginManager(password, App::userLevel)) {
            ui->m_TechnicianError->show();
            ui->m_TechnicianError->setText(tr("密码错误！"));
            return;
        }
        ui->m_TPassWordEdit->clear();
        showManagerPageAfterLogin();
        writeLog(tr("切换用户为管理员"), 1);
        emit changeUser();
    } else if (chosen == 0) {
        logoutToOperator();
        ui->m_TPassWordEdit->clear();
        showOperatorPageAfterLogout();
        writeLog(tr("切换用户为操作员"), 1);
        emit changeUser();
        ui->operatorselect->setCurrentIndex(0);
    }
}

void UserStackedWidget::on_m_ManagetLogin_clicked()
{
    const int chosen = ui->ManagerSelect->currentIndex();
    if (chosen == 1) {
        if (!loginTechnician(ui->m_MPassWordEdit->text(), App::userLevel))
            return;
        ui->m_MPassWordEdit->clear();
        ui->m_ManageError->clear();
        showTechnicianPageAfterLogin();
        writeLog(tr("切换用户为技术员"), 1);
        emit changeUser();
    } else if (chosen == 0) {
        logoutToOperator();
        writeLog(tr("切换用户为操作员"), 1);
        emit changeUser();
        ui->m_MPassWordEdit->setFocusPolicy(Qt::NoFocus);
        ui->m_MPassWordEdit->clear();
        ui->m_ManageError->clear();
        showOperatorPageAfterLogout();
        ui->operatorselect->setCurrentIndex(0);
    }
}

void UserStackedWidget::on_m_ModifyMPassword_clicked()
{
    setCurrentIndex(3);
    ui->m_MnewPassWordEdit->clear();
    ui->m_MConfirmnewPassWordEdit->clear();
    ui->m_MoldPassWordEdit->clear();
    ui->m_oldpasswordInputTips->clear();
    ui->m_newpasswordInputTips->clear();
    ui->m_ConfirmnewpasswordInputTips->clear();
    ui->m_MoldPassWordEdit->setFocus(Qt::OtherFocusReason);
}

void UserStackedWidget::on_m_pBTechnicianModifyPassword_clicked()
{
    setCurrentIndex(4);
    ui->m_ToldPassWordEdit->clear();
    ui->m_TnewPassWordEdit->clear();
    ui->m_TConfirmnewPassWordEdit->clear();
    ui->m_ToldpasswordTips->clear();
    ui->m_TnewpasswordTips->clear();
    ui->m_TConfirmnewpasswordTips->clear();
    ui->m_ToldPassWordEdit->setFocus(Qt::OtherFocusReason);
}

void UserStackedWidget::on_m_MPasswordBack_clicked()
{
    setCurrentIndex(2);
}

void UserStackedWidget::on_m_TModifyPasswordBack_clicked()
{
    setCurrentIndex(1);
}

void UserStackedWidget::on_m_MPasswordSure_clicked()
{
    const QString previous = App::ManagerPassword;
    int code = changeManagerPassword(ui->m_MoldPassWordEdit->text(), ui->m_MnewPassWordEdit->text(),
                                     ui->m_MConfirmnewPassWordEdit->text(), App::userLevel);
    if (code == 2 && !TeachboxDatabase::lastSaveSucceeded()) {
        // Not stored: the old password stays the valid one.
        App::ManagerPassword = previous;
        code = kPasswordNotSaved;
    }
    showPasswordResult(true, code);
}

void UserStackedWidget::on_m_TModifyPasswordSure_clicked()
{
    const QString previous = App::TechnicianPassword;
    int code = changeTechnicianPassword(ui->m_ToldPassWordEdit->text(), ui->m_TnewPassWordEdit->text(),
                                        ui->m_TConfirmnewPassWordEdit->text(), App::userLevel);
    if (code == 2 && !TeachboxDatabase::lastSaveSucceeded()) {
        App::TechnicianPassword = previous;
        code = kPasswordNotSaved;
    }
    showPasswordResult(false, code);
}

void UserStackedWidget::showPasswordResult(bool manager, int code)
{
    QLabel *oldTip = manager ? ui->m_oldpasswordInputTips : ui->m_ToldpasswordTips;
    QLabel *newTip = manager ? ui->m_newpasswordInputTips : ui->m_TnewpasswordTips;
    QLabel *confirmTip = manager ? ui->m_ConfirmnewpasswordInputTips : ui->m_TConfirmnewpasswordTips;
    QLabel *target = nullptr;
    QString message;
    switch (code) {
    case 0: target = oldTip; message = tr("原始密码有误！"); break;
    case 1: target = newTip; message = tr("新密码不符合规范！"); break;
    case 3: target = newTip; message = tr("新密码不能与当前密码相同！"); break;
    case 5: target = confirmTip; message = tr("两次输入的密码不一致！"); break;
    case kPasswordNotSaved: target = confirmTip; message = tr("密码保存失败！"); break;
    case 2: break;
    default: return; // 4: this level may not change the password
    }
    for (QLabel *tip : {oldTip, newTip, confirmTip})
        tip->setText(tip == target ? message : QString());
    if (code == kPasswordNotSaved) {
        SnackbarMessage::showMessage(message, 2000, 4, true);
        return;
    }
    if (code != 2)
        return;
    if (manager) {
        SnackbarMessage::showMessage(tr("管理员密码修改成功"), 2000, 4, true);
        setCurrentIndex(2);
        ui->m_MPassWordEdit->setFocusPolicy(Qt::NoFocus);
        ui->m_MPassWordEdit->clear();
        ui->m_ManageError->clear();
    } else {
        SnackbarMessage::showMessage(tr("技术员密码修改成功"), 2000, 4, true);
        setCurrentIndex(1);
        ui->m_TPassWordEdit->setFocusPolicy(Qt::NoFocus);
        ui->m_TechnicianError->clear();
        ui->m_TPassWordEdit->clear();
    }
}

void UserStackedWidget::adjustLayout()
{
    if (screenMode != 1)
        return;
    for (int i = 0; i < count(); ++i)
        widget(i)->setFixedSize(size());
    const QList<QWidget *> skipped = findComboBoxChildren(this);
    scaleWidget(this, 1.28, 1.28);
    for (QWidget *child : findChildren<QWidget *>()) {
        if (!skipped.contains(child))
            scaleWidget(child, 1.28, 1.28);
    }
}
