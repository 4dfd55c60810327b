// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#ifndef WEBPIXELRATIO_H
#define WEBPIXELRATIO_H

#include <QObject>

// In the browser (Qt 6.4) a change of the device pixel ratio, by zooming, pinching or turning a phone,
// gives each window a new, empty buffer at the next paint, yet the toolkit then paints only what
// changed and merely shows the rest again. Watching the exposures the toolkit sends after such a
// change, this has the whole window painted anew at the new ratio.
class WebPixelRatio : public QObject
{
public:
    explicit WebPixelRatio(QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    qreal paintedRatio = 0;
};

#endif
