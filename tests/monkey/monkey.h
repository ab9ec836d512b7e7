#pragma once

#include <QString>

#include <cstdint>
#include <random>

class QWidget;

// Random user input on the page in front: mouse clicks anywhere on it, and the keys a user
// might hit. The same seed gives the same events on the same pages.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed);

    // Sends one random event to the page and says what it was.
    QString act(QWidget& page);

private:
    QString click(QWidget& page);
    QString press(QWidget& page);
    int below(int bound);

    std::mt19937_64 random_;
};
