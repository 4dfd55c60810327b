// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#include "webaccessibility.h"
#include "webpage.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QEvent>
#include <QMetaObject>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <QWidget>

namespace {

// Roles other than these two give a null string, which description() leaves out.
QString roleName(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::RadioButton:
        return QStringLiteral("перемикач");
    case QAccessible::Button:
        return QStringLiteral("кнопка");
    default:
        return QString();
    }
}

QString stateName(QAccessible::State state)
{
    // Tested first, so a disabled radio button is announced as unavailable and its checked state
    // is not mentioned.
    if (state.disabled)
        return QStringLiteral("недоступна");
    if (state.checkable)
        return state.checked ? QStringLiteral("вибрано") : QStringLiteral("не вибрано");
    return QString();
}

QString description(QWidget *widget)
{
    QAccessibleInterface *item = QAccessible::queryAccessibleInterface(widget);
    if (!item)
        return QString();
    QStringList parts{ item->text(QAccessible::Name), roleName(item->role()), stateName(item->state()),
                       item->text(QAccessible::Description) };
    // An empty string compares equal to a null one, so both go and no stray comma is left: a
    // checked radio button named "A" without a description reads "A, перемикач, вибрано".
    parts.removeAll(QString());
    return parts.join(QStringLiteral(", "));
}

}

WebAccessibility::WebAccessibility(QObject *parent)
    : QObject(parent)
{
}

// A key or click changes a widget's state only once the widget has handled it, after this filter has
// seen it, so the announcement waits for the event loop's next turn.
bool WebAccessibility::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonRelease:
        // One click can bring both a focus change and a button release; the flag folds such a
        // burst into a single queued call.
        if (!announcing) {
            announcing = true;
            QMetaObject::invokeMethod(this, &WebAccessibility::announceFocus, Qt::QueuedConnection);
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void WebAccessibility::announceFocus()
{
    // Cleared before the work starts, so an event arriving from here on queues a fresh
    // announcement.
    announcing = false;
    QWidget *focus = QApplication::focusWidget();
    // The position is sent before the text is compared, in the window's coordinates, so the page
    // gets it even when there is nothing new to say.
    if (focus)
        WebPage::showFocus(QRect(focus->mapTo(focus->window(), QPoint()), focus->size()));
    const QString text = focus ? description(focus) : QString();
    // Repeated events that leave the widget's description unchanged stop here, and
    // lastAnnouncement keeps its value when no widget has the focus.
    if (text.isEmpty() || text == lastAnnouncement)
        return;
    lastAnnouncement = text;
    WebPage::announce(text);
}
