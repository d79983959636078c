#include "motion/motioneditorlink.h"
#include "motion/motionpointpanel.h"

#include "instructioneditor.h"

#include "neighbours.h"
#include "windowsmanager.h"

namespace {

InstructionEditor *motionPage()
{
    return InstructionEditor::persistentPage(QStringLiteral("PointToPointCommand"));
}

} // namespace

MotionEditorHandle *MotionEditorHandle::instance()
{
    static MotionEditorHandle *handle = new MotionEditorHandle;
    return handle;
}

void MotionEditorHandle::hideEditor()
{
    if (InstructionEditor *page = motionPage())
        page->hide();
}

void MotionEditorHandle::setCoordinateDisplay(const QString &coordinate, int robotType)
{
    InstructionEditor *page = motionPage();
    if (!page || page->isHidden())
        return;
    if (MotionPointPanel *panel = MotionPointPanel::of(page))
        panel->setCoordinateDisplay(coordinate, robotType);
}

void installMotionEditorLinks()
{
    ScreenLinks::setMotionEditor([]() -> MotionEditorLink * {
        return motionPage() ? MotionEditorHandle::instance() : nullptr;
    });
    WindowsManager::registerScreen(WindowsManager::MotionEditor,
                                   [] { return static_cast<QObject *>(MotionEditorHandle::instance()); });
    Neighbours::hooks().hidePointToPointEditor = [] {
        MotionEditorHandle::instance()->hideEditor();
        return true;
    };
}
