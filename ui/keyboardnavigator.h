// SPDX-License-Identifier: GPL-3.0-or-later
// Plays a window with the keyboard: Tab and Shift+Tab through the controls
// the mouse can use, in reading order; the arrow keys within a group of like
// controls; Enter or Space presses the focused one. The window adds its own
// keys (Escape, F10, ...) and says where the focus lands on each screen. A
// focus ring shows once a key has been used, until the next mouse click.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class QKeyEvent;
class QWidget;
class FocusRing;

class KeyboardNavigator : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        // A key the window handles itself; true when it did.
        std::function<bool(QKeyEvent* event)> windowKey;
        // Where the focus goes when a screen shows, or when the focus is
        // somewhere the player cannot see; null for the first control.
        std::function<QWidget*()> landing;
    };

    // Watches `window` and every widget in it now.
    KeyboardNavigator(QWidget* window, Hooks hooks);

    // Controls that the arrow keys move between, as they lie on the screen.
    void addGroup(std::vector<QWidget*> members);

    // Puts the focus where the window says it lands.
    void land();
    // Moves the focus to `widget`, and the ring with it.
    void focus(QWidget* widget);
    // Tab (forward) or Shift+Tab: the next control in reading order, round
    // the ends.
    void focusNext(bool forward);

    // Every control the keyboard can reach now, in reading order.
    std::vector<QWidget*> reachable() const;
    bool ringShown() const;
    FocusRing* ring() const { return ring_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keyPressed(QKeyEvent* event);
    void moveInGroup(int key);
    void pressFocused();
    QWidget* current() const;
    void setKeyboardMode(bool on);
    void refreshRing();

    QWidget* window_;
    Hooks hooks_;
    std::vector<std::vector<QWidget*>> groups_;
    FocusRing* ring_;
    bool keyboardMode_ = false;
};
