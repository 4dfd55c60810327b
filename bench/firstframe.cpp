// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#include "firstframe.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QObject>
#include <QWidget>

namespace {

class PaintWatcher : public QObject
{
public:
    bool painted = false;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

}

// The paint is left to the event loop, as in the program, rather than forced, so that the frame
// costs what the window system's expose really costs; the whole backing store is painted in the
// same pass as the window's own paint event.
bool showFirstFrame(QWidget &window)
{
    PaintWatcher watcher;
    window.installEventFilter(&watcher);
    window.show();
    QDeadlineTimer deadline(10000);
    while (!watcher.painted && !deadline.hasExpired())
        QCoreApplication::processEvents();
    window.removeEventFilter(&watcher);
    return watcher.painted;
}
