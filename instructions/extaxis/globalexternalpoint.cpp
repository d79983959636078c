#include "extaxis/globalexternalpoint.h"

#include "motion/pointpanelsupport.h"
#include "shared/globalpointguard.h"

#include "instructioneditor.h"

#include "pointcodec.h"

#include "currentrobot.h"
#include "jsonpayload.h"
#include "replies.h"
#include "snackbarmessage.h"
#include "jsonread.h"

#include <QTimer>
#include <QWidget>

#include <cmath>

GlobalExternalPoint::GlobalExternalPoint(QWidget *page) : QObject(page), m_page(page), m_timeout(new QTimer(this))
{
    m_timeout->setSingleShot(true);
    m_timeout->setInterval(kWriteTimeoutMs);
    connect(m_timeout, &QTimer::timeout, this, [this] { finishWrite(false); });
    Replies::on(0x561c, this, [this](const Json::Value &r) { onReply(r); });
}

void GlobalExternalPoint::read(const QString &name)
{
    if (name != m_wanted)
        m_outstanding.clear(); // answers for the point left behind are not waited for
    m_wanted = name;
    if (name.isEmpty())
        return;
    Json::Value v = JsonPayload::robotBody(currentRobotNumber());
    v["varname"] = name.toStdString();
    if (PointPanel::send(kRead, v))
        ++m_outstanding[name];
}

bool GlobalExternalPoint::known(const QString &name) const
{
    return !name.isEmpty() && name == m_name && m_values.size() == PointCodec::kBlockSize;
}

void GlobalExternalPoint::forget()
{
    m_name.clear();
    m_values.clear();
    m_note.clear();
}

void GlobalExternalPoint::askToTeach(InstructionEditor &page, bool hasPosition, const QString &noPosition,
                                     std::function<void()> teach)
{
    if (!hasPosition) {
        SnackbarMessage::showMessage(noPosition, 5000, 3, true);
        return;
    }
    const QPointer<InstructionEditor> asker(&page);
    const QString name = page.shownPointName();
    GlobalPointGuard::askBeforeWrite(&page, [asker, name, teach] {
        if (asker && asker->pointSource() == 1 && asker->shownPointName() == name && teach)
            teach();
    });
}

void GlobalExternalPoint::write(const QString &name, const QVector<double> &values, int coord)
{
    Json::Value pos(Json::arrayValue);
    for (int i = 0; i < PointCodec::kBlockSize; ++i) {
        const double x = values.value(i);
        if (i < 7)
            pos.append(int(x));
        else
            pos.append(x);
    }
    Json::Value v = JsonPayload::robotBody(currentRobotNumber());
    v["pos"] = pos;
    v["varname"] = name.toStdString();
    v["coord"] = coord;
    v["note"] = (known(name) ? m_note : QString()).toStdString();
    m_pendingName = name;
    m_pendingValues = values;
    m_pendingValues.resize(PointCodec::kBlockSize);
    for (int i = 0; i < 7; ++i)
        m_pendingValues[i] = int(m_pendingValues[i]);
    PointPanel::send(kWrite, v);
    m_timeout->start();
    read(name);
}

void GlobalExternalPoint::finishWrite(bool ok)
{
    if (m_pendingName.isEmpty())
        return;
    const QString name = m_pendingName;
    m_pendingName.clear();
    m_pendingValues.clear();
    m_timeout->stop();
    emit writeFinished(name, ok);
}

void GlobalExternalPoint::onReply(const Json::Value &r)
{
    if (!m_page || !m_page->isVisible() || !r.isObject() || JsonRead::intOf(r, "robot") != currentRobotNumber())
        return;
    const QString name = JsonRead::textOf(r, "varname");
    if (name.isEmpty() || name != m_wanted || m_outstanding.value(name) <= 0)
        return;
    const int left = --m_outstanding[name];
    const QVector<double> block = PointCodec::blockFromJson(r["posValue"], PointCodec::kBlockSize);
    if (block.size() != PointCodec::kBlockSize)
        return;
    for (double x : block)
        if (!std::isfinite(x))
            return;
    if (m_pendingName == name) {
        bool same = true;
        for (int i = 0; same && i < PointCodec::kBlockSize; ++i)
            same = std::fabs(block[i] - m_pendingValues[i]) < 1e-6;
        if (!same && left > 0)
            return; // an answer to a read sent before the write
        // Answers to reads sent before the write that are still on their way
        // show older values: none is waited for any more.
        if (same)
            m_outstanding[name] = 0;
        m_name = name;
        m_values = block;
        m_note = JsonRead::textOf(r, "note");
        emit pointRead(name);
        finishWrite(same);
        return;
    }
    m_name = name;
    m_values = block;
    m_note = JsonRead::textOf(r, "note");
    emit pointRead(name);
}
