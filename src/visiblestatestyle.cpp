// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#include "visiblestatestyle.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QFont>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include <memory>

namespace {

// One dark and one light line side by side: whatever a style or a sheet paints beneath, one of the
// two stands out against it.
void drawTwoToneOutline(QPainter *painter, const QRectF &rect, qreal radius)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(Qt::black, 1));
    painter->drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    painter->setPen(QPen(Qt::white, 1));
    const qreal innerRadius = qMax<qreal>(0, radius - 1);
    painter->drawRoundedRect(rect.adjusted(1.5, 1.5, -1.5, -1.5), innerRadius, innerRadius);
    painter->restore();
}

// Some styles draw an indicator larger than the form's box, so the mark is centred on what shows of it.
void drawMark(QPainter *painter, const QRectF &indicator)
{
    const qreal diameter = qMin(indicator.width(), indicator.height()) / 2;
    QRectF dot(0, 0, diameter, diameter);
    dot.moveCenter(indicator.center());
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(Qt::black, 1));
    painter->setBrush(Qt::white);
    painter->drawEllipse(dot);
    painter->restore();
}

QFont shrunkToFit(QFont font, QPaintDevice *device, int flags, const QString &text, int width)
{
    const qreal smallest = font.pointSizeF() / 2;
    while (font.pointSizeF() > smallest && QFontMetricsF(font, device).size(flags, text).width() > width)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    return font;
}

}

VisibleStateStyle::VisibleStateStyle(QStyle *style)
    : QProxyStyle(style)
    , lightPalette(toolkitLightPalette())
{
}

// The palette the toolkit takes where a desktop hands it no colours of its own. Since Qt 6.5
// Fusion's follows the desktop's colour scheme once the application has the desktop's platform
// theme, so the first call must come before the application object exists.
QPalette VisibleStateStyle::toolkitLightPalette()
{
    static const QPalette palette = [] {
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        return fusion->standardPalette();
    }();
    return palette;
}

// The form's sheets paint every surface in fixed light colours, and the texts, marks and frames
// drawn on them take the palette's; a dark or high-contrast scheme would draw them light on light.
// So every palette the application is given, now or when the desktop's scheme changes, becomes
// the light one the form was made for.
void VisibleStateStyle::polish(QPalette &palette)
{
    palette = lightPalette;
    QProxyStyle::polish(palette);
}

// The form's sheets paint the radio buttons dark, and a style draws its own dark mark and faint
// focus cue on top; both are drawn again here so that a student can tell them apart.
void VisibleStateStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                      const QWidget *widget) const
{
    switch (element) {
    case PE_IndicatorRadioButton:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (option->state & State_On)
            drawMark(painter, widget ? option->rect.intersected(widget->rect()) : option->rect);
        break;
    case PE_FrameFocusRect:
        drawTwoToneOutline(painter, option->rect,
                           qobject_cast<const QRadioButton *>(widget) ? option->rect.width() / 2.0 : 3.0);
        break;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        break;
    }
}

// A caption set in the desktop's font may be wider than its fixed button; it is drawn smaller
// rather than cut.
void VisibleStateStyle::drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette,
                                     bool enabled, const QString &text, QPalette::ColorRole textRole) const
{
    const bool fits = (flags & Qt::TextWordWrap)
        || QFontMetricsF(painter->font(), painter->device()).size(flags, text).width() <= rect.width();
    if (fits || painter->font().pointSizeF() <= 0) {
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
        return;
    }
    painter->save();
    painter->setFont(shrunkToFit(painter->font(), painter->device(), flags, text, rect.width()));
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
    painter->restore();
}
