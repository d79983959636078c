#pragma once
// The two pop-ups under the program editor's job table: the operation strip
// (copy, paste, cut, moves, comment out, run from here, and in batch mode the
// selection buttons) and the local-variable button. Their buttons carry no
// connections: the image-button dispatch acts on their object names.
#include "popwidget.h"

#include <QPoint>
#include <QSize>
#include <memory>

namespace Ui {
class CmdOperationForButtonPopWidget;
class VariateForButtonPopWidget;
}

class CmdOperationForButtonPopWidget : public PopWidget
{
    Q_OBJECT
public:
    CmdOperationForButtonPopWidget(const QPoint &pos, const QSize &size);
    ~CmdOperationForButtonPopWidget() override;
    // 0 single-line page, 1 batch page.
    int page() const;
    void setPage(int page);

private:
    std::shared_ptr<Ui::CmdOperationForButtonPopWidget> ui;
};

class VariateForButtonPopWidget : public PopWidget
{
    Q_OBJECT
public:
    VariateForButtonPopWidget(const QPoint &pos, const QSize &size);
    ~VariateForButtonPopWidget() override;

private:
    std::shared_ptr<Ui::VariateForButtonPopWidget> ui;
};
