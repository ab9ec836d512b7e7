#pragma once

#include <QMargins>
#include <QPointer>
#include <QWidget>

namespace forms {

// The frame that the window manager draws around the pages, learnt once per run. Every page has
// the same decorations, so the frame drawn around one page is the frame of the next: only the
// first page has to ask the window manager beforehand, and no later page waits for an answer.
class PageFrames {
public:
    // The frame to expect around a page about to be shown: the one drawn around the page shown
    // before it, or for the first page the window manager's answer when asked. Empty where
    // nothing is known: the page is then placed by its client area.
    QMargins expectedAround(QWidget& page);

    // Notes the page now on the screen, whose frame the next page takes.
    void shown(QWidget& page) { lastShown_ = &page; }

private:
    QPointer<QWidget> lastShown_;
    bool asked_ = false;
    QMargins known_;
};

}  // namespace forms
