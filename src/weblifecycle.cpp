// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#include "weblifecycle.h"
#include "mainwindow.h"
#include "webpage.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMetaObject>
#include <QPointer>
#include <QStackedWidget>

WebLifecycle::WebLifecycle(QObject *parent)
    : QObject(parent)
{
    connect(qGuiApp, &QGuiApplication::lastWindowClosed, this, &WebPage::tellClosed);
}

// The results page is the stack's last, after one page for each question.
bool WebLifecycle::isResultsPage(const QWidget *page)
{
    const auto *stack = qobject_cast<const QStackedWidget *>(page->parentWidget());
    return stack && stack->indexOf(page) == stack->count() - 1;
}

// The window shows the results page before it counts the score, and ДАЛІ on the last question shows it
// for a moment before going back, so the page is told on the event loop's next turn, if it still shows.
bool WebLifecycle::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType() && isResultsPage(static_cast<QWidget *>(watched))) {
        QPointer<QWidget> page = static_cast<QWidget *>(watched);
        QMetaObject::invokeMethod(
            this,
            [this, page] {
                reportResults(page);
            },
            Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void WebLifecycle::reportResults(QWidget *page)
{
    if (!page)
        return;
    const auto *stack = static_cast<QStackedWidget *>(page->parentWidget());
    const auto *count = page->findChild<QLabel *>(QStringLiteral("label_mark"));
    bool counted = false;
    const int score = count ? count->text().toInt(&counted) : 0;
    const auto *window = qobject_cast<const MainWindow *>(page->window());
    if (stack->currentWidget() == page && counted && window)
        WebPage::tellFinished(score, stack->count() - 1, window->answers());
}
