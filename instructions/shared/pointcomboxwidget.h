#pragma once
// The one coordinate and posture selector that every point editor takes
// over in turn: hand (none, left, right), configuration (current, 0 to 8),
// tool frame and user frame. An editor re-parents, moves and shows it, and
// reads the operator's choice by attribute name.
#include <QPointer>
#include <QWidget>

class QComboBox;

class PointComboxWidget : public QWidget
{
    Q_OBJECT
public:
    // The shared selector, made on first use with the main window as parent
    // (neither moved nor shown).
    static QPointer<PointComboxWidget> getInstance();

    // 0 hides both posture combos, 1 shows the configuration, 2 the hand;
    // other values change nothing.
    void setPostureMode(int mode);
    int postureMode() const { return m_postureMode; }

    // "leftOrRight", "configuration": the selected index; "toolcoord",
    // "usercoord": the frame chosen last in any selector (a selector closed
    // with its host page leaves its frames to the next one); -1 for any
    // other key.
    int attributeValue(const QString &key) const;

    void setLeftOrRight(int index);
    void setConfiguration(int index);
    void setToolCoord(int index);
    void setUserCoord(int index);
    // Enables or disables the four combos.
    void setCombosEnabled(bool enabled);

    ~PointComboxWidget() override;

private:
    explicit PointComboxWidget(QWidget *parent = nullptr);

    QComboBox *m_hand = nullptr;
    QComboBox *m_configuration = nullptr;
    QComboBox *m_tool = nullptr;
    QComboBox *m_user = nullptr;
    int m_postureMode = 0;
};
