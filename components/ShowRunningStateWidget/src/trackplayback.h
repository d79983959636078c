#pragma once
// Drag-teach trajectories: recording with its sampling parameters, playback,
// saving under a name and discarding. The controller records and plays; the
// page switches and shows.
#include <QPointer>
#include <QWidget>

namespace Ui { class TrackPlayback; }

class TrackPlayback : public QWidget
{
    Q_OBJECT
public:
    static QPointer<TrackPlayback> getInstance();
    explicit TrackPlayback(QWidget *parent = nullptr);
    ~TrackPlayback() override;
    static bool isValidName(const QString &name);

private slots:
    void slot_DragTrajParaOnOff(QByteArray data);
    void slot_DragTrajState(QByteArray data);
    void slot_returnShortCutKeysWidget();
    void slot_trackPlayback();
    void slot_trackStart();
    void slot_trackCancel();
    void slot_trackSave();
    void slot_surePlayBack();
    void slot_sureClear();

private:
    bool robotReady();
    Ui::TrackPlayback *ui;
    bool m_recording = false;   // the controller records a trajectory
    bool m_playbackAsked = false;
    bool m_clearAsked = false;
};
