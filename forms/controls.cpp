#include "forms/controls.h"

#include <QImageReader>
#include <QKeyEvent>
#include <QPainter>

namespace forms {

QFont designFont(qreal points, bool bold)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(points);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

QPixmap builtInBitmap(const QString& resource)
{
    QImageReader reader(resource, "bmp");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QIcon builtInIcon(std::initializer_list<QString> bitmapResources)
{
    QIcon icon;
    for (const QString& resource : bitmapResources)
        icon.addPixmap(builtInBitmap(resource));
    return icon;
}

CommandButton::CommandButton(const QString& caption, QWidget* page)
    : QPushButton(caption, page)
{
}

void CommandButton::keyPressEvent(QKeyEvent* event)
{
    // Outside a dialog Qt's buttons ignore Enter; auto-default would also dress the focused
    // button up as the page's default, which it is not.
    if (!event->isAutoRepeat() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

OptionButton::OptionButton(QWidget* page)
    : QRadioButton(page)
{
}

void OptionButton::paintEvent(QPaintEvent* event)
{
    // The square is filled here rather than by autoFillBackground: opaque children would cut
    // holes into the clip of the picture beneath them, which then takes a far slower path to draw.
    QPainter(this).fillRect(rect(), palette().brush(backgroundRole()));
    QRadioButton::paintEvent(event);
}

bool OptionButton::hitButton(const QPoint& pos) const
{
    // The style would pick only inside the round mark, a few pixels short of the square a user
    // sees and aims at.
    return rect().contains(pos);
}

PictureBox::PictureBox(QWidget* page)
    : QWidget(page)
{
    setFocusPolicy(Qt::StrongFocus);
}

void PictureBox::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

Label::Label(const QFont& font, QWidget* page)
    : QLabel(page)
{
    setFont(font);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

void Label::setTextColor(const QColor& color)
{
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, color);
    setPalette(colors);
}

}  // namespace forms
