#pragma once
// Small helpers shared by the palletising, vision, conveyor and the other
// editor declarations of this folder and of instructions/misc: the frame
// roles of a page in one call, and the rows every family repeats.
#include "editordeclaration.h"

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace EditorFrame {

template <class Form> std::function<void(QWidget *)> form()
{
    return [](QWidget *page) {
        Form ui;
        ui.setupUi(page);
    };
}

// A declaration with its page name, kinds, form and frame roles; the debug
// lines read "创建<page>界面 " and "删除<page>界面 ".
EditorSpec page(const QString &pageName, std::vector<int> types, std::function<void(QWidget *)> setupForm,
                const QString &background, const QString &centre, const QString &buttonBar, const QString &title,
                const QString &ok, const QString &cancel, const QStringList &headers);

// A choice of the numbers 1 .. `to` stored as the number itself: a loaded
// number outside the list selects nothing and OK refuses it.
RowBinding numberChoice(const QString &widget, const std::string &field, int to, int from = 1);

// The red mark on a row's comment label and its black reset.
Refusal redComment();

} // namespace EditorFrame

// The families of this folder, called by declarePalletEditors().
void declareVisionEditors();
void declareConveyorEditors();
