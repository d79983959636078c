#pragma once
// Where a point that a new instruction names comes from when the open job
// does not hold it yet: the editor page that built the instruction. The
// editor pages install their readers here when they are created; a reader
// that is not installed counts as a page without a usable position.
#include <QStringList>
#include <QVector>
#include <functional>

struct JobPointSources {
    // A page's position record: the 21-value point block; false when the
    // page holds no usable position.
    using RecordReader = std::function<bool(QVector<double> &values)>;
    // A page's point as texts, entry i being value i; `valid` as above.
    using ListReader = std::function<QStringList(bool &valid)>;

    RecordReader pointToPoint;       // the point-to-point move page
    RecordReader laserCircle;        // the laser-circle page
    RecordReader punchSafePos;       // the press-tending safe-position page
    ListReader outerAxisPtp;         // external-axis move page, 19 entries
    ListReader doublePtp;            // dual-robot move page, 21 entries
    ListReader conveyorOn;           // CONVEYOR_ON page, 14 entries
    ListReader refp;                 // REFP page, 14 entries
    ListReader seamSearch;           // seam-search page, 14 entries
    ListReader punchSafePosList;     // press-tending safe-position page, 19 entries
};

// The one set of readers the open jobs use.
JobPointSources &jobPointSources();
