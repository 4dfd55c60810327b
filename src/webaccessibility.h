// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#ifndef WEBACCESSIBILITY_H
#define WEBACCESSIBILITY_H

#include <QObject>
#include <QString>

// The toolkit's plug-in for the browser (6.4) gives the browser's accessibility tree nothing of the
// window. Watching the application's events, this tells the page's live region what a desktop screen
// reader says of the widget with the focus: its name, role, state and description, as each changes; and
// where that widget is, so that a page zoomed past the window's size can keep it in view.
class WebAccessibility : public QObject
{
public:
    explicit WebAccessibility(QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void announceFocus();

    QString lastAnnouncement;
    bool announcing = false;
};

#endif
