#pragma once

#include <QWidget>

#include <functional>

class QAbstractButton;

namespace forms {

class Program;
struct TwipSize;

// A page: a top-level window that builds its controls and runs its Load the first time it is
// shown or one of its controls is reached, never again. Once hidden by its Hide it is never shown
// again and takes no more input. Closing any page ends the program, since answered pages are only
// hidden and would otherwise keep it running unseen.
class Page : public QWidget {
    Q_OBJECT

public:
    explicit Page(Program& program);

    // Loads the page if need be, then shows it centred on the screen, frame and all, as the
    // active window. Does nothing to a page that has been hidden.
    void Show();

    // Hides the page for good: it keeps its controls' values but takes no more input, and Show
    // does nothing to it any more. (Qt's own hide and show, as setWindowFlags does them, do not
    // retire a page.)
    void Hide();

    bool isLoaded() const { return loaded_; }

signals:
    void loadRan();

protected:
    // Every access to a control goes through here, so a page is never read before its Load.
    void ensureLoaded();

    virtual void buildControls() = 0;
    virtual void Load() = 0;

    void setClientSize(const TwipSize& size);
    // Wires a button's click to a handler that runs under the program's error rule.
    void bindClick(QAbstractButton* button, std::function<void()> handler);
    Program& program() const { return program_; }

    void closeEvent(QCloseEvent* event) override;

private:
    void centreOnScreen();

    Program& program_;
    bool loaded_ = false;
    bool hidden_ = false;
};

}  // namespace forms
