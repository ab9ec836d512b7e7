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
    ensureLoaded();
    // The frame's size is known only once the window exists, so the page is centred by its
    // client area first and then once more by its frame.
    centreOnScreen();
    show();
    centreOnScreen();
    activateWindow();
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
    QRect placed(QPoint(), frameGeometry().size());
    placed.moveCenter(screen->availableGeometry().center());
    move(placed.topLeft());
}

}  // namespace forms
