// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#ifndef WEBLIFECYCLE_H
#define WEBLIFECYCLE_H

#include <QObject>

class QWidget;

// In the browser a program that has ended leaves a blank canvas, and a page that embeds the quiz cannot
// see its score. Watching the application, this tells the page when the results page is shown, with the
// score and each answer, and when the last window has closed.
class WebLifecycle : public QObject
{
public:
    explicit WebLifecycle(QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static bool isResultsPage(const QWidget *page);
    void reportResults(QWidget *page);
};

#endif
