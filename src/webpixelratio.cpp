// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#include "webpixelratio.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

WebPixelRatio::WebPixelRatio(QObject *parent)
    : QObject(parent)
{
}

// The filter sees the exposure before the window does, so the widgets marked here are painted in the
// same pass.
bool WebPixelRatio::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose) {
        const auto *window = qobject_cast<QWindow *>(watched);
        if (window && window->devicePixelRatio() != paintedRatio) {
            paintedRatio = window->devicePixelRatio();
            for (QWidget *widget : QApplication::topLevelWidgets())
                widget->update();
        }
    }
    return QObject::eventFilter(watched, event);
}
