#pragma once

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

namespace forms {

// The designed faces: "Times New Roman" with a serif fallback that has Cyrillic letters.
QFont designFont(qreal points, bool bold = false);

// A bitmap built into the program. Read as the BMP it is: left to guess, Qt would first load
// every image plugin it has and ask each whether it can read it, which costs time at start-up.
QPixmap builtInBitmap(const QString& resource);

// An icon built into the program as one 32-bit bitmap with alpha per size, largest first.
// Read so, it needs neither the ico image plugin nor the look for icon engines that a file name
// given to QIcon would start.
QIcon builtInIcon(std::initializer_list<QString> bitmapResources);

// A command button that Enter presses as well as Space and the mouse, while it has the focus;
// it is never a page's default button.
class CommandButton : public QPushButton {
public:
    CommandButton(const QString& caption, QWidget* page);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// An option button with no text of its own: its answer is written in the picture beside it.
// It paints its own square so that it stands out over the picture, and the whole square picks.
class OptionButton : public QRadioButton {
public:
    explicit OptionButton(QWidget* page);

protected:
    bool hitButton(const QPoint& pos) const override;
    void paintEvent(QPaintEvent* event) override;
};

// A borderless box that draws its picture unscaled from its top-left corner and cuts off
// whatever does not fit. It takes the focus, but shows no mark for it.
class PictureBox : public QWidget {
public:
    explicit PictureBox(QWidget* page);
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

// A label whose text is centred across its designed width and never resizes it.
class Label : public QLabel {
public:
    Label(const QFont& font, QWidget* page);
    void setTextColor(const QColor& color);
};

}  // namespace forms
