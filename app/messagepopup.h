#pragma once
// The controller's questions to the operator. Each message (command 0x2B06)
// is queued; the oldest one is shown with one to three option buttons and the
// chosen option goes back as 0x2B07 with the message's node. An answer given
// while the controller cannot be reached is refused with a toast and the
// question stays; the main window withdraws open questions when the link
// goes down.
#include <QList>
#include <QWidget>

namespace Ui { class MessagePopup; }

class MessagePopup : public QWidget
{
    Q_OBJECT
public:
    static MessagePopup *getInstance();
    // True once the pop-up was created (it is created by the first message).
    static bool exists();
    ~MessagePopup() override;

    Q_INVOKABLE int queuedCount() const { return m_texts.size(); }

public slots:
    void addMessage(const QString &text, int count, const QString &option1, const QString &option2,
                    const QString &option3, int kind, const QString &node);
    void showCurrentMessage();
    // Drops every queued message without an answer, closes the pop-up and
    // hides the mask under it.
    void clearMessages();
    void slot_clickedPushBtn1();
    void slot_clickedPushBtn2();
    void slot_clickedPushBtn3();

private:
    explicit MessagePopup(QWidget *parent = nullptr);
    void answer(int option);

    Ui::MessagePopup *ui;
    QList<QString> m_texts;
    QList<int> m_counts;
    QList<QString> m_option1;
    QList<QString> m_option2;
    QList<QString> m_option3;
    QList<int> m_kinds;
    QList<QString> m_nodes;
};
