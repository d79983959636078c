#include "editorstack.h"

#include <QEvent>
#include <QMap>
#include <QPointer>
#include <QStackedWidget>

namespace {

QMap<QString, QString> &stackOfPage()
{
    static QMap<QString, QString> stacks;
    return stacks;
}

// Hides the frame once its current page is gone or hidden.
class FrameKeeper : public QObject
{
public:
    explicit FrameKeeper(QStackedWidget *frame) : QObject(frame), m_frame(frame)
    {
        setObjectName(QStringLiteral("editorStackKeeper"));
        frame->installEventFilter(this);
    }

    void watch(QWidget *page) { page->installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if ((watched == m_frame && event->type() == QEvent::ChildRemoved)
            || (watched != m_frame && event->type() == QEvent::Hide))
            update();
        return QObject::eventFilter(watched, event);
    }

private:
    void update()
    {
        // While the frame is being destroyed it is no longer a stacked
        // widget: its children's removal is then left alone.
        auto *frame = qobject_cast<QStackedWidget *>(m_frame.data());
        if (!frame)
            return;
        QWidget *current = frame->currentWidget();
        if (!current || current->isHidden())
            frame->hide();
    }

    QPointer<QWidget> m_frame;
};

FrameKeeper *keeperOf(QStackedWidget *frame)
{
    return frame->findChild<FrameKeeper *>(QStringLiteral("editorStackKeeper"), Qt::FindDirectChildrenOnly);
}

} // namespace

namespace EditorStacks {

void assign(const QString &name, const QStringList &pageNames)
{
    for (const QString &page : pageNames)
        stackOfPage().insert(page, name);
}

QString stackOf(const QString &pageName)
{
    return stackOfPage().value(pageName);
}

QStackedWidget *frame(const QString &name, QWidget *host)
{
    QStackedWidget *f = host ? host->findChild<QStackedWidget *>(name, Qt::FindDirectChildrenOnly) : nullptr;
    if (f)
        return f;
    f = new QStackedWidget(host);
    f->setObjectName(name);
    f->setWindowFlags(f->windowFlags() | Qt::FramelessWindowHint);
    f->hide();
    new FrameKeeper(f);
    return f;
}

void show(QStackedWidget *frame, QWidget *page)
{
    if (!frame || !page)
        return;
    if (frame->indexOf(page) < 0) {
        frame->addWidget(page);
        if (FrameKeeper *keeper = keeperOf(frame))
            keeper->watch(page);
    }
    frame->setCurrentWidget(page);
    frame->resize(page->size());
    page->move(0, 0);
    frame->raise();
    frame->show();
    page->show();
}

} // namespace EditorStacks
