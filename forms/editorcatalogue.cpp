#include "editorcatalogue.h"

#include "instructionsink.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

EditorCatalogue &EditorCatalogue::instance()
{
    static EditorCatalogue catalogue;
    return catalogue;
}

void EditorCatalogue::registerEditor(int typeCode, Opener opener)
{
    m_openers[typeCode] = std::move(opener);
}

bool EditorCatalogue::hasEditor(int typeCode) const
{
    return m_openers.count(typeCode) != 0;
}

void EditorCatalogue::setBackgroundTaskCapable(int typeCode, bool capable)
{
    if (capable)
        m_foregroundOnly.erase(typeCode);
    else
        m_foregroundOnly.insert(typeCode);
}

bool EditorCatalogue::offersInBackgroundTask(int typeCode) const
{
    return hasEditor(typeCode) && m_foregroundOnly.count(typeCode) == 0;
}

std::vector<int> EditorCatalogue::registeredTypes() const
{
    std::vector<int> types;
    for (const auto &entry : m_openers)
        types.push_back(entry.first);
    return types;
}

QWidget *EditorCatalogue::open(const EditorRequest &request) const
{
    auto it = m_openers.find(request.typeCode);
    if (it != m_openers.end() && it->second) {
        if (QWidget *page = it->second(request))
            return page;
    }
    return placeholderFor(request);
}

QWidget *EditorCatalogue::placeholderFor(const EditorRequest &request)
{
    auto *page = new QWidget(request.parent);
    page->setObjectName(QStringLiteral("EditorNotAvailable"));
    page->setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(page);
    auto *label = new QLabel(QObject::tr("该指令的编辑界面尚未提供（指令类型 %1）。").arg(request.typeCode), page);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    auto *back = new QPushButton(QObject::tr("返回"), page);
    back->setObjectName(QStringLiteral("btnEditorNotAvailableBack"));
    layout->addWidget(label);
    layout->addWidget(back);
    InstructionSink *sink = request.sink;
    QObject::connect(back, &QPushButton::clicked, page, [page, sink] {
        if (sink)
            sink->editorCancelled();
        page->close();
    });
    if (request.parent)
        page->setGeometry(request.parent->rect());
    page->show();
    page->raise();
    return page;
}

void EditorCatalogue::clear()
{
    m_openers.clear();
    m_foregroundOnly.clear();
}
