// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#ifndef VISIBLESTATESTYLE_H
#define VISIBLESTATESTYLE_H

#include <QPalette>
#include <QProxyStyle>

// Wraps a base style so that palettes polished through it turn light, radio marks and focus frames
// are drawn in black and white, and captions wider than their box are drawn in a smaller font.
class VisibleStateStyle : public QProxyStyle
{
public:
    explicit VisibleStateStyle(QStyle *style);

    static QPalette toolkitLightPalette();

    void polish(QPalette &palette) override;
    using QProxyStyle::polish;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette, bool enabled,
                      const QString &text, QPalette::ColorRole textRole = QPalette::NoRole) const override;

private:
    // Filled once in the constructor; polish() overwrites each palette it is given with this one.
    QPalette lightPalette;
};

#endif
