#pragma once
// The on-screen letter keyboard that opens beside a LineEditWidget. English
// and Chinese, each with a symbol layout; in Chinese the letter keys build a
// pinyin syllable whose candidates come from the keyboard database ten at a
// time. A physical keyboard is routed through the same keys while it shows.
#include "teachboxwidgetfoundation.h"

#include <QImage>
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

class QLabel;

namespace Ui {
class VirtualKeyboard;
}

class VirtualKeyboard : public QWidget, public TeachBoxWidgetFoundation
{
    Q_OBJECT
public:
    explicit VirtualKeyboard(QWidget *parent);
    ~VirtualKeyboard() override;

    void showForEdit(QPointer<QLineEdit> edit);
    void insertText(const QString &text);
    void backspace();
    void closeKeyboard();
    void closeIfOpen();

    void setInputMode(const QString &mode);
    void setSymbolLayout(bool symbols);
    void applyLetterCase(bool upper);
    void clearCandidates();
    void lookUpCandidates();
    void showNextCandidatePage();
    void showPreviousCandidatePage();
    void chooseCandidate(int index);

    // The pinyin typed so far (the text of the pinyin line).
    QString pinyin() const;

    QPointer<QLineEdit> boundEdit;
    // The field the keyboard typed into last.
    QPointer<QLineEdit> lastEdit;
    int arrowX = 0;
    bool arrowUp = false;
    bool keyboardOpen = false;
    QString inputLanguage = QStringLiteral("english");
    bool upperCase = true;
    bool lettersShown = true;
    QList<QLabel *> candidateLabels;
    QList<QString> candidates;
    QList<QString> pageCandidates;
    int nextCandidate = 0;
    int candidateCount = 0;

public slots:
    void btnClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setPinyin(const QString &text);
    bool handlePhysicalKey(QKeyEvent *event);

    std::shared_ptr<Ui::VirtualKeyboard> ui;
    QImage background, arrow, arrowOnDown;
};
