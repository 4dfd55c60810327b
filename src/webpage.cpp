// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#include "webpage.h"

#include <QRect>

#include <emscripten/val.h>

namespace {

// The payload travels under the "detail" key of options, where CustomEvent looks for it.
// dispatchEvent is synchronous, so the page's listeners have run before this returns.
void dispatchOnWindow(const char *type, const emscripten::val &options)
{
    emscripten::val event = emscripten::val::global("CustomEvent").new_(std::string(type), options);
    emscripten::val::global("window").call<void>("dispatchEvent", event);
}

}

void WebPage::announce(const QString &text)
{
    emscripten::val region =
        emscripten::val::global("document").call<emscripten::val>("getElementById", std::string("announcement"));
    // getElementById gives null on a page without the region, and the text is then dropped. As
    // textContent, it is shown literally, never parsed as markup.
    if (!region.isNull())
        region.set("textContent", text.toStdString());
}

void WebPage::showFocus(const QRect &box)
{
    emscripten::val detail = emscripten::val::object();
    detail.set("x", box.x());
    detail.set("y", box.y());
    detail.set("width", box.width());
    detail.set("height", box.height());
    emscripten::val options = emscripten::val::object();
    options.set("detail", detail);
    dispatchOnWindow("quizfocus", options);
}

// Each answer by its options' rows, 1 to 4: the one marked, null for none, and the right one.
void WebPage::tellFinished(int score, int maximum, const QVector<MainWindow::Answer> &answers)
{
    emscripten::val sheet = emscripten::val::array();
    // Pushing in order keeps each answer at its index in the vector.
    for (const MainWindow::Answer &answer : answers) {
        emscripten::val given = emscripten::val::object();
        // A marked row of 0 means no answer and becomes null: marked 0, right 3 arrives as
        // {marked: null, right: 3}. Both branches must be a val to share one type.
        given.set("marked", answer.marked ? emscripten::val(answer.marked) : emscripten::val::null());
        given.set("right", answer.right);
        sheet.call<void>("push", given);
    }
    emscripten::val detail = emscripten::val::object();
    detail.set("score", score);
    detail.set("maximum", maximum);
    detail.set("answers", sheet);
    emscripten::val options = emscripten::val::object();
    options.set("detail", detail);
    dispatchOnWindow("quizfinished", options);
}

void WebPage::tellClosed()
{
    // Without a "detail" key, listeners read event.detail as null.
    dispatchOnWindow("quizclosed", emscripten::val::object());
}
