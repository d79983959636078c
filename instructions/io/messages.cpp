// Message editors: READCOMM, SENDMSG, PRINTMSG, OPENMSG/CLOSEMSG,
// MSG_CONN_ST and PARSEMSG. Each names its connection by a process number
// 1 to 9.
#include "instructioneditors.h"

#include "iofamily.h"

#include "command.h"

#include "ui_msgconnectionstatucommand.h"
#include "ui_parsemsgcommand.h"
#include "ui_sendmsgcommand.h"
#include "ui_socketopenmsgcommand.h"
#include "ui_socketprintmsgcommand.h"
#include "ui_socketreadcommand.h"
#include "jsonread.h"

#include <QComboBox>
#include <QLabel>

namespace {

const Refusal noVariable = Refusal::message(QStringLiteral("当前没有可选变量，请返回添加"));

void declareReadComm()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("SocketReadCommand"), {READCOMM},
                          {"m_pReadWidgetMainBackground", "m_pWidgetReadCenter", "readback", "m_pReadTitleLabel",
                           "m_pBtnREADCmdEnsure", "m_pBtnREADCancel",
                           {"m_pLabelReadArgu", "m_pLabelReadValue", "m_labelReadComment"}})
            .withForm<Ui_SocketReadCommand>()
            .describedAs(QStringLiteral("读取指令页面"));
    const QString intKind = QStringLiteral("m_ReadVarIntType");
    const QString posKind = QStringLiteral("m_ReadPosVariantType");
    EditorList localPoints = EditorList::jobPoints(1);
    localPoints.emptyInBackgroundTask = true;
    // The variables are checked before the process number and the mode.
    s.rows = {
        RowBinding::choice(intKind, std::string()).loadFromPrefix("m_varname", {{"G", 1}, {"I", 0}}),
        RowBinding::namesBy("m_ReadVariantname", "m_varname", intKind,
                            {{0, EditorList::local(2)}, {1, EditorList::global(2)}})
            .refusedWith(noVariable),
        RowBinding::choice(posKind, std::string()).loadFromPrefix("positionId", {{"GP", 0}, {"P", 1}}),
        RowBinding::namesBy("m_ReadPosVariantName", "positionId", posKind,
                            {{0, EditorList::globalPoints(QStringLiteral("GP"))}, {1, localPoints}})
            .refusedWith(noVariable)
            // A point numbered 000 names no point: refused without a word.
            .check([](const QString &t, const InstructionEditor &) {
                       bool ok = false;
                       const int n = t.right(3).toInt(&ok);
                       return ok && n >= 1 && n <= 999;
                   },
                   Refusal::silent()),
        processNumberRow("m_ReadTechNum", "ID"),
        RowBinding::choice("m_ReadComType", "commType"),
    };
    // A variable of no known kind (an empty name among them) leaves its rows
    // as the page showed them.
    s.onLoad = [](InstructionEditor &e, const Json::Value &j) {
        const auto keep = [&e](const char *names, const QString &stored, std::initializer_list<const char *> kinds) {
            for (const char *k : kinds)
                if (stored.startsWith(QLatin1String(k)))
                    return;
            if (auto *box = qobject_cast<QComboBox *>(e.formWidget(QLatin1String(names))))
                box->setCurrentIndex(box->count() > 0 ? 0 : -1);
        };
        keep("m_ReadVariantname", JsonRead::textOf(j, "m_varname"), {"I", "G"});
        if (JsonRead::stdTextOf(j, "positionId").empty())
            keep("m_ReadPosVariantName", QString(), {});
    };
    EditorDeclarations::instance().declare(s);
}

void declareSendMsg()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("SendMsgCommand"), {SENDMSG},
                          {"m_pWidgetSEND", "m_pWidgetSEND_2", "SENDbtnbackground", "cmdname_SEND",
                           "m_pBtnSENDCmdEnsure", "m_pBtnSENDCancel",
                           {"m_pLabelSENDMSGArgu", "m_pLabelSENDMSGValue", "m_pLabelSENDMSGComment"}})
            .withForm<Ui_SendMsgCommand>();
    s.rows = {
        processNumberRow("m_pSENDNum", "ID"),
        RowBinding::text("m_pLineEditSEND", "sendChar", RowBinding::String, "notEmpty")
            .refusedWith(Refusal::message(QStringLiteral("发送字符不能为空"))),
    };
    EditorDeclarations::instance().declare(s);
}

void declarePrintMsg()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("SocketPrintmsgCommand"), {PRINTMSG},
                          {"m_pWidgetSEND_3", "m_pWidgetSEND_5", "widget_botton_aitooff", "cmdname_SEND_2",
                           "m_pBtnPRINTCmdEnsure", "m_pBtnPRINTCancel",
                           {"m_pLabelPRINTMSGArgu", "m_pLabelPRINTMSGValue"}})
            .withForm<Ui_SocketPrintmsgCommand>()
            .describedAs(QStringLiteral("输出信息指令页面"));
    s.rows = {
        RowBinding::text("m_pLineEditPRINT", "printChar", RowBinding::String, "notEmpty")
            .refusedWith(Refusal::message(QStringLiteral("输出信息不能为空")))
            // 34 characters, counted as characters (not bytes).
            .check([](const QString &t, const InstructionEditor &) { return t.size() <= 34; },
                   Refusal::message(QStringLiteral("输出信息内容过长"))),
    };
    s.onSetup = [](InstructionEditor &e) {
        if (auto *title = qobject_cast<QLabel *>(e.formWidget("cmdname_SEND_2")))
            title->setText(QStringLiteral("PRINTMSG"));
    };
    EditorDeclarations::instance().declare(s);
}

void declareOpenCloseMsg()
{
    // One page for both kinds; the kind comes from the catalogue, never from
    // the title's text.
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("SocketOpenmsgCommand"), {OPENMSG, CLOSEMSG},
                          {"m_pWidgetOCMSG", "m_pWidgetSEND_4", "SENDbtnbackground_2", "cmdname_OCMSG",
                           "m_pBtnOCMSGCmdEnsure", "m_pBtnOCMSGCancel",
                           {"m_pLabelSENDMSGArgu_2", "m_pLabelSENDMSGValue_2", "m_pLabelSENDMSGComment_2"}})
            .withForm<Ui_SocketOpenmsgCommand>()
            .describedAs(QStringLiteral("打开数据/关闭数据指令页面"));
    s.variants[OPENMSG].texts = {{"cmdname_OCMSG", "OPENMSG"}, {"m_pLabelOPENMSGExample", "示例：OPENMSG ID = 1"}};
    s.variants[CLOSEMSG].texts = {{"cmdname_OCMSG", "CLOSEMSG"}, {"m_pLabelOPENMSGExample", "示例：CLOSEMSG ID = 1"}};
    s.rows = {processNumberRow("m_pMSGIDNum", "ID")};
    EditorDeclarations::instance().declare(s);
}

void declareMsgConnectionState()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("MsgConnectionStatuCommand"), {MSG_CONN_ST},
                          {"m_pCOPYPOSWidgetMainBackground_8", "m_pWidgetCOPYPOSCenter_8", "COPYPOSback_8",
                           "m_pCOPYPOSTitle_8", "m_pBtnMsgConStCmdEnsure", "m_pBtnMsgConStCancel",
                           {"label_104", "label_105", "label_106"}})
            .withForm<Ui_MsgConnectionStatuCommand>()
            .describedAs(QStringLiteral("获取信息连接状态指令页面"));
    const QString kind = QStringLiteral("m_CboxMsgConStType");
    s.rows = {
        processNumberRow("m_CboxMsgConStNum", "ID"),
        RowBinding::choice(kind, "m_varType"),
        RowBinding::namesBy("m_CboxMsgConStName", "m_valueName", kind,
                            {{0, EditorList::local(1)}, {1, EditorList::global(1)}})
            .refusedWith(Refusal::message(QStringLiteral("变量名不能为空!"))),
    };
    EditorDeclarations::instance().declare(s);
}

void declareParseMsg()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("ParseMsgCommand"), {PARSEMSG},
                          {"m_pWidgetEXPLAIN", "m_pWidgetEXPLAIN_2", "EXPLAINbtnbackground", "cmdname_EXPLAIN",
                           "m_pBtnEXPLAINCmdEnsure", "m_pBtnEXPLAINCancel",
                           {"m_pLabelEXPLAINArgu", "m_pLabelEXPLAINValue", "m_pLabelEXPLAINComment"}})
            .withForm<Ui_ParseMsgCommand>();
    const QString kind = QStringLiteral("comboBoxEXPLAINVariantsSource");
    s.rows = {
        processNumberRow("m_pPARSEMSGNum", "ID"),
        RowBinding::choice(kind, "expvarType"),
        RowBinding::namesBy("comboBoxEXPLAINVariantName", "explainValue", kind,
                            {{0, EditorList::global(2)}, {1, EditorList::global(3)}})
            .refusedWith(Refusal::message(QStringLiteral("变量名不能为空!"))),
        RowBinding::choice("comboBoxClearCacahe", "clearCache"),
    };
    EditorDeclarations::instance().declare(s);
}

} // namespace

void declareMessageEditors()
{
    declareReadComm();
    declareSendMsg();
    declarePrintMsg();
    declareOpenCloseMsg();
    declareMsgConnectionState();
    declareParseMsg();
}

void declareIoEditors()
{
    declareIoPortEditors();
    declareMessageEditors();
}
