#pragma once
// A page's link to the controller's global E points (GE001 to GE999): reads
// (0x561b -> 0x561c) and writes (0x561a) with their read-back.
//
// A reply is taken only while the page is shown, for the current robot, for
// the name last asked for and only as the answer to a read this link sent:
// a reply for another robot or point, or one nobody waits for (late,
// repeated) reaches neither the page's display nor a later write.
// A write is reported only by its read-back: success once a reply shows the
// written values; a reply showing other values while further reads are
// outstanding is an older answer and is passed over; when the last one does
// not show them, or none comes within `kWriteTimeoutMs`, the write failed.
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

#include <functional>

#include <json/json.h>

class InstructionEditor;
class QTimer;
class QWidget;

class GlobalExternalPoint : public QObject
{
    Q_OBJECT
public:
    static constexpr quint16 kRead = 0x561b;
    static constexpr quint16 kWrite = 0x561a;
    static constexpr int kWriteTimeoutMs = 3000;

    explicit GlobalExternalPoint(QWidget *page);

    // Asks for a point; it becomes the point this link follows.
    void read(const QString &name);
    // True once the point's values were read (or written and read back).
    bool known(const QString &name) const;
    // The stored 21 values and the note of the point last read.
    const QVector<double> &values() const { return m_values; }
    QString note() const { return m_note; }
    QString name() const { return m_name; }
    // Writes 21 values into the point (coordinate system `coord`), keeping
    // the note read for it, and reads it back.
    void write(const QString &name, const QVector<double> &values, int coord);
    bool writePending() const { return !m_pendingName.isEmpty(); }
    // Forgets the values shown (a new point was chosen).
    void forget();
    // The set-point button on the GE point `page` shows: refused with
    // `noPosition` without a current position to teach; otherwise the
    // global-point guard (technician level, then the question). `teach`
    // runs on the yes while the page still shows that GE point.
    void askToTeach(InstructionEditor &page, bool hasPosition, const QString &noPosition,
                    std::function<void()> teach);

signals:
    // The values of the followed point arrived (also after a write).
    void pointRead(const QString &name);
    // The read-back of a write showed (or did not show) the values.
    void writeFinished(const QString &name, bool ok);

private:
    void onReply(const Json::Value &reply);
    void finishWrite(bool ok);

    QPointer<QWidget> m_page;
    QTimer *m_timeout;
    QString m_wanted;               // the name last asked for
    QHash<QString, int> m_outstanding;
    QString m_name;                 // the point whose values are known
    QVector<double> m_values;
    QString m_note;
    QString m_pendingName;          // a write waiting for its read-back
    QVector<double> m_pendingValues;
};
