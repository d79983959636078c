#pragma once
// Shared shape of the IO, message and welding editor declarations: the
// frame roles of a page in one call, and the process-number row.
#include "instructioneditor.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>

template <class Form> std::function<void(QWidget *)> formOf()
{
    return [](QWidget *page) {
        Form ui;
        ui.setupUi(page);
    };
}

struct FrameNames
{
    QString background, centre, buttonBar, title, ok, cancel;
    QStringList headers;
};

inline EditorSpec editorFrame(const QString &pageName, std::initializer_list<int> types,
                              std::function<void(QWidget *)> setup, const FrameNames &n)
{
    EditorSpec s;
    s.pageName = pageName;
    s.typeCodes = types;
    s.setupForm = std::move(setup);
    s.background = n.background;
    s.centre = n.centre;
    s.buttonBar = n.buttonBar;
    s.title = n.title;
    s.okButton = n.ok;
    s.cancelButton = n.cancel;
    s.headers = n.headers;
    s.createdLine = QStringLiteral("创建") + pageName + QStringLiteral("界面 ");
    s.deletedLine = QStringLiteral("删除") + pageName + QStringLiteral("界面 ");
    return s;
}

// A process (or net) number combo: the instruction stores index + 1; a
// stored number the combo does not list leaves it without a selection, and
// OK then refuses instead of storing 0.
inline RowBinding processNumberRow(const QString &widget, const std::string &field, int last = 9)
{
    RowBinding b = RowBinding::choice(widget, field).offset(1);
    b.list = EditorList::numbers(1, last);
    b.refusal = Refusal::message(QStringLiteral("编号未选择，请重新选择"));
    return b;
}

// The red and black looks of a hint or unit label that marks a refused value.
inline Refusal redHint(const QString &red = QStringLiteral("color: rgb(255, 0, 0);"),
                       const QString &black = QStringLiteral("color: rgb(0, 0, 0);"))
{
    return Refusal::redLabel(red, black);
}

// The groups of the IO family (declareIoEditors() calls both).
void declareIoPortEditors();   // DIN, AIN, DOUT, PULSEOUT, AOUT, READ_DOUT
void declareMessageEditors();  // READCOMM, SENDMSG, PRINTMSG, OPENMSG/CLOSEMSG, MSG_CONN_ST, PARSEMSG
void declareArcEditors();         // ARCON .. FEEDWIRE
void declareSeamFindingEditors(); // SEARCH_INITIALIZE, _MEASURE, _CORR, _CANCELCORR, _CALBR
