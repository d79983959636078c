#pragma once
// The progress window of every file transfer and update: a frameless window
// of the main window's size on top of everything, with the message area, the
// progress bar, the bytes moved of the current file and, for transfers that
// may be stopped, a cancel button.
#include <QWidget>

namespace Ui {
class UpdateSoftWare;
}

class UpdateSoftWare : public QWidget
{
    Q_OBJECT
public:
    static UpdateSoftWare *getInstance();
    ~UpdateSoftWare() override;

    void clearMessages();
    // The transfer's step in per cent; the bar shows it as set (10 reads
    // 10 %).
    void setProgress(int value);
    void appendMessage(const QString &text);
    // "<done> / <total>" of the current file; both below 0 clears the line.
    // The bar never shows less than the share on that line, so bar and
    // line agree (also when a step is set after the file went out whole).
    void setBytes(qint64 done, qint64 total);
    // Shows the cancel button while a transfer that may be stopped runs.
    void setCancelable(bool on);

    QString messages() const;
    int progress() const;
    QString bytesText() const;
    bool isCancelable() const;

signals:
    void cancelRequested();

private:
    explicit UpdateSoftWare(QWidget *parent = nullptr);
    void showBar();
    Ui::UpdateSoftWare *ui;
    int m_step = -1;        // the last value set, -1 none
    int m_fileShare = -1;   // the current file's share in per cent, -1 none
};
