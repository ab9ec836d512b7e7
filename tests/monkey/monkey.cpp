#include "monkey.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <array>

namespace {

struct Key {
    Qt::Key key;
    const char* name;
};

constexpr std::array keys{
    Key{Qt::Key_Tab, "Tab"},       Key{Qt::Key_Up, "Up"},         Key{Qt::Key_Down, "Down"},
    Key{Qt::Key_Left, "Left"},     Key{Qt::Key_Right, "Right"},   Key{Qt::Key_Return, "Enter"},
    Key{Qt::Key_Space, "Space"},   Key{Qt::Key_Escape, "Esc"},
};

QString nameOf(const QWidget& widget)
{
    return widget.objectName().isEmpty() ? QStringLiteral("the page") : widget.objectName();
}

}  // namespace

Monkey::Monkey(std::uint64_t seed)
    : random_(seed)
{
}

QString Monkey::act(QWidget& page)
{
    return below(2) == 0 ? click(page) : press(page);
}

int Monkey::below(int bound)
{
    return std::uniform_int_distribution<int>(0, bound - 1)(random_);
}

QString Monkey::click(QWidget& page)
{
    // Half the clicks fall anywhere on the page; the other half aim inside one of its controls,
    // which are small, so that runs get past the first page.
    QRect area = page.rect();
    const QList<QWidget*> controls = page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    if (below(2) == 0 && !controls.isEmpty())
        area = controls[below(static_cast<int>(controls.size()))]->geometry() & page.rect();
    const QPoint point(area.left() + below(area.width()), area.top() + below(area.height()));

    // As the window system would: the click goes to the topmost control under the pointer.
    QWidget* target = page.childAt(point);
    if (!target)
        target = &page;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&page, point));
    return QStringLiteral("click at %1,%2 on %3").arg(point.x()).arg(point.y()).arg(nameOf(*target));
}

QString Monkey::press(QWidget& page)
{
    const Key& key = keys[below(static_cast<int>(keys.size()))];
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != &page)
        target = &page;
    QTest::keyClick(target, key.key);
    return QStringLiteral("%1 on %2").arg(QLatin1String(key.name), nameOf(*target));
}
