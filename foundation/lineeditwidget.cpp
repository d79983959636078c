#include "lineeditwidget.h"

#include "digitalkeyboard.h"
#include "snackbarmessage.h"
#include "teachboxwidgetfoundation.h"
#include "virtualkeyboard.h"

#include <QCoreApplication>
#include <QKeyEvent>

LineEditWidget *LineEditWidget::lastSelectedEdit = nullptr;
DigitalLineEdit *DigitalLineEdit::lastSelectedEdit = nullptr;

namespace {
// Select-all on the first release, deselect on focus loss.
template <class Edit>
void selectOnRelease(Edit *edit, QObject *watched, QEvent *event)
{
    if (!edit->isEnabled() || watched != edit)
        return;
    if (event->type() == QEvent::MouseButtonRelease) {
        if (Edit::lastSelectedEdit != edit) {
            edit->selectAll();
            edit->setFocus(Qt::OtherFocusReason);
            Edit::lastSelectedEdit = edit;
        }
    } else if (event->type() == QEvent::FocusOut) {
        edit->deselect();
        Edit::lastSelectedEdit = nullptr;
    }
}

bool isReturn(QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}
} // namespace

LineEditWidget::LineEditWidget(QWidget *parent)
    : QLineEdit(parent)
{
    installEventFilter(this);
}

// A new edit created at a deleted one's address must not count as selected.
LineEditWidget::~LineEditWidget()
{
    if (lastSelectedEdit == this)
        lastSelectedEdit = nullptr;
}

bool LineEditWidget::event(QEvent *e)
{
    return QLineEdit::event(e);
}

bool LineEditWidget::eventFilter(QObject *watched, QEvent *event)
{
    selectOnRelease(this, watched, event);
    return QObject::eventFilter(watched, event);
}

void LineEditWidget::mousePressEvent(QMouseEvent *event)
{
    QPointer<QLineEdit> self(this);
    if (QPointer<VirtualKeyboard> keyboard = TeachBoxWidgetFoundation::virtualKeyboard())
        keyboard->showForEdit(self);
    QLineEdit::mousePressEvent(event);
}

void LineEditWidget::keyPressEvent(QKeyEvent *event)
{
    if (isReturn(event)) {
        if (QPointer<VirtualKeyboard> keyboard = TeachBoxWidgetFoundation::virtualKeyboard())
            keyboard->closeKeyboard();
    }
    QLineEdit::keyPressEvent(event);
}

DigitalLineEdit::DigitalLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    installEventFilter(this);
    // A key the field's rule refuses (validator or length) says why; the
    // rule's own wording comes from the "inputRule" property when set.
    connect(this, &QLineEdit::inputRejected, this, [this] {
        const QString rule = property("inputRule").toString();
        SnackbarMessage::showMessage(rule.isEmpty() ? QCoreApplication::translate("DigitalLineEdit", "此处只能输入符合要求的数字")
                                                    : rule,
                                     3000, 4, false);
    });
}

DigitalLineEdit::~DigitalLineEdit()
{
    if (lastSelectedEdit == this)
        lastSelectedEdit = nullptr;
}

bool DigitalLineEdit::event(QEvent *e)
{
    return QLineEdit::event(e);
}

bool DigitalLineEdit::eventFilter(QObject *watched, QEvent *event)
{
    selectOnRelease(this, watched, event);
    return QObject::eventFilter(watched, event);
}

void DigitalLineEdit::mousePressEvent(QMouseEvent *event)
{
    QPointer<QLineEdit> self(this);
    if (QPointer<DigitalKeyboard> pad = TeachBoxWidgetFoundation::digitalKeyboard())
        pad->showForEdit(self);
    QLineEdit::mousePressEvent(event);
}

void DigitalLineEdit::keyPressEvent(QKeyEvent *event)
{
    if (isReturn(event)) {
        if (QPointer<DigitalKeyboard> pad = TeachBoxWidgetFoundation::digitalKeyboard())
            pad->finishInput();
    }
    QLineEdit::keyPressEvent(event);
}
