#include "forms/page.h"

#include "forms/program.h"
#include "forms/twips.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

namespace forms {

Page::Page(Program& program)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , program_(program)
{
}

void Page::Show()
{
    if (hidden_)
        return;
    ensureLoaded();
    centreOnScreen();
    show();
    program_.frames().shown(*this);
    activateWindow();
}

void Page::Hide()
{
    hide();
    // A hidden page is done with. A hurried user's clicks and keys that were already queued for
    // it must not reach its handler, which would overwrite its mark or open the next page once
    // more; disabled controls drop them, yet still keep their texts and values for the program.
    hidden_ = true;
    setEnabled(false);
}

void Page::ensureLoaded()
{
    if (loaded_)
        return;
    // Marked first: a control access from inside Load must not start a second load.
    loaded_ = true;
    buildControls();
    Load();
    emit loadRan();
}

void Page::setClientSize(const TwipSize& size)
{
    // The designed size is the only size: nothing on a page would follow a resize.
    setFixedSize(size.toPixels());
}

void Page::bindClick(QAbstractButton* button, std::function<void()> handler)
{
    connect(button, &QAbstractButton::clicked, this,
            [this, handler = std::move(handler)] { program_.runHandler(handler); });
}

void Page::closeEvent(QCloseEvent* event)
{
    event->accept();
    program_.EndProgram();
}

void Page::centreOnScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The client area is placed inside the centred frame: the window manager keeps a client
    // placed so where it is, so the page appears centred and never moves.
    const QMargins frame = program_.frames().expectedAround(*this);
    const QRect area = screen->availableGeometry();
    const QSize framed = size().grownBy(frame);
    const QPoint frameCorner = area.topLeft()
        + QPoint((area.width() - framed.width()) / 2, (area.height() - framed.height()) / 2);
    setGeometry(QRect(frameCorner + QPoint(frame.left(), frame.top()), size()));
}

}  // namespace forms
