// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#include "widgettreedump.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QLabel>
#include <QRect>
#include <QStackedWidget>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace {

// Returns the text in double quotes with backslashes, newlines and quotes escaped, so a multi-line
// style sheet or label still takes one line of the dump.
QString quoted(QString text)
{
    // Backslashes go first: done later, this step would double the ones added for newlines and
    // quotes.
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    text.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString geometryOf(const QWidget &widget)
{
    const QRect geometry = widget.geometry();
    return QStringLiteral("%1,%2 %3x%4")
        .arg(geometry.x())
        .arg(geometry.y())
        .arg(geometry.width())
        .arg(geometry.height());
}

QString stateOf(const QWidget &widget)
{
    QStringList state;
    // Both answers depend on the ancestors too, so a widget on a stack page that is not current
    // counts as hidden.
    state << QLatin1String(widget.isVisible() ? "visible" : "hidden")
          << QLatin1String(widget.isEnabled() ? "enabled" : "disabled");
    const auto *button = qobject_cast<const QAbstractButton *>(&widget);
    if (button && button->isCheckable())
        state << QLatin1String(button->isChecked() ? "checked" : "unchecked");
    // An empty stack gives page -1.
    if (const auto *stack = qobject_cast<const QStackedWidget *>(&widget))
        state << QStringLiteral("page %1").arg(stack->currentIndex());
    return state.join(QLatin1Char(' '));
}

QString matchedFontOf(const QWidget &widget)
{
    // QFontInfo reports the font the system resolved, while widget.font() holds only the requested
    // one.
    const QFontInfo font(widget.font());
    return font.family() + QStringLiteral(" %1pt").arg(font.pointSizeF());
}

QString textOf(const QWidget &widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(&widget))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(&widget))
        return button->text();
    // A widget that is neither label, button nor window gives an empty string, which still prints
    // as a pair of quotes.
    return widget.isWindow() ? widget.windowTitle() : QString();
}

void appendWidget(QString &dump, const QWidget &widget, int depth)
{
    // Two spaces of indent per level, so a grandchild of the root, at depth 2, starts after four.
    const QStringList fields = {
        QString(2 * depth, QLatin1Char(' ')) + QLatin1String(widget.metaObject()->className()),
        quoted(widget.objectName()),
        geometryOf(widget),
        stateOf(widget),
        QStringLiteral("font ") + quoted(matchedFontOf(widget)),
        QStringLiteral("style ") + quoted(widget.styleSheet()),
        QStringLiteral("text ") + quoted(textOf(widget)),
        QStringLiteral("accessible ") + quoted(widget.accessibleName()),
    };
    dump += fields.join(QLatin1Char(' ')) + QLatin1Char('\n');
    // children() also holds layouts and other non-widget objects, which the cast skips. Its order
    // follows the stacking of siblings, so raise() or lower() changes the order of lines.
    for (const QObject *child : widget.children()) {
        if (const auto *childWidget = qobject_cast<const QWidget *>(child))
            appendWidget(dump, *childWidget, depth + 1);
    }
}

}

QString WidgetTreeDump::of(const QWidget &root)
{
    QString dump;
    appendWidget(dump, root, 0);
    return dump;
}
