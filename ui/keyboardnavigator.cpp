// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/keyboardnavigator.h"

#include "ui/focusring.h"
#include "ui/reach.h"

#include <QAbstractSlider>
#include <QComboBox>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

// Turns key presses anywhere in a window into focus moves and presses, and keeps a focus ring in
// step with them. The event filter switches keyboard mode on and passes the key to keyPressed,
// which asks the window's hook first, then repairs a lost focus, then chooses between Tab order,
// arrows in a group and a press. Which controls can be reached is worked out anew for each move,
// so nothing needs telling when a screen changes. Moves end in focus(), which also refreshes the
// ring; a mouse press turns keyboard mode off again.
KeyboardNavigator::KeyboardNavigator(QWidget* window, Hooks hooks)
    : QObject(window), window_(window), hooks_(std::move(hooks)) {
    window_->installEventFilter(this);
    for (QWidget* w : window_->findChildren<QWidget*>())
        w->installEventFilter(this);
    // Made after the loop above, so the filter is not installed on the ring and its own moves do
    // not come back through eventFilter.
    ring_ = new FocusRing(window_);
}

void KeyboardNavigator::addGroup(std::vector<QWidget*> members) {
    // Plain pointers are kept, so the members must live as long as the navigator is used.
    groups_.push_back(std::move(members));
}

QWidget* KeyboardNavigator::current() const {
    // Qt remembers this widget even while the window is inactive; it can be null or hidden by now,
    // so callers check it.
    return window_->focusWidget();
}

std::vector<QWidget*> KeyboardNavigator::reachable() const {
    std::vector<QWidget*> controls;
    for (QWidget* w : window_->findChildren<QWidget*>())
        if (reach::canTakeFocus(w))
            controls.push_back(w);
    return reach::inReadingOrder(controls);
}

bool KeyboardNavigator::ringShown() const {
    return ring_->isVisible();
}

void KeyboardNavigator::focus(QWidget* widget) {
    if (widget == nullptr)
        return;
    widget->setFocus(Qt::TabFocusReason);
    // Needed besides the FocusIn case: no such event comes when the widget already has the focus
    // or the window is inactive.
    refreshRing();
}

void KeyboardNavigator::land() {
    QWidget* target = hooks_.landing ? hooks_.landing() : nullptr;
    if (!reach::canTakeFocus(target)) {
        const std::vector<QWidget*> controls = reachable();
        // With nothing reachable the target is null, and focus() then leaves everything as it is.
        target = controls.empty() ? nullptr : controls.front();
    }
    focus(target);
}

void KeyboardNavigator::focusNext(bool forward) {
    const std::vector<QWidget*> controls = reachable();
    const auto at = std::find(controls.begin(), controls.end(), current());
    if (at == controls.end()) {
        land();
        return;
    }
    const auto n = static_cast<std::ptrdiff_t>(controls.size());
    const std::ptrdiff_t i = at - controls.begin();
    // Adding n - 1 steps back without going negative: with 5 controls, back from 0 gives 4 % 5 =
    // 4, and forward from 4 gives 5 % 5 = 0.
    focus(controls[static_cast<std::size_t>((i + (forward ? 1 : n - 1)) % n)]);
}

void KeyboardNavigator::moveInGroup(int key) {
    QWidget* from = current();
    for (const auto& group : groups_) {
        if (std::find(group.begin(), group.end(), from) == group.end())
            continue;
        // Filtering before the rows are made lets an arrow step over members that cannot take the
        // focus now.
        std::vector<QWidget*> members;
        std::copy_if(group.begin(), group.end(), std::back_inserter(members),
                     [](QWidget* w) { return reach::canTakeFocus(w); });
        const auto lines = reach::readingLines(members);
        for (std::size_t l = 0; l < lines.size(); ++l) {
            const auto& line = lines[l];
            const auto at = std::find(line.begin(), line.end(), from);
            if (at == line.end())
                continue;
            const auto p = static_cast<std::size_t>(at - line.begin());
            // Left and Right stop at the ends of a row.
            if (key == Qt::Key_Left && p > 0)
                focus(line[p - 1]);
            else if (key == Qt::Key_Right && p + 1 < line.size())
                focus(line[p + 1]);
            else if ((key == Qt::Key_Up && l > 0) ||
                     (key == Qt::Key_Down && l + 1 < lines.size())) {
                // The control of the next row whose middle is nearest.
                const auto& next = lines[key == Qt::Key_Up ? l - 1 : l + 1];
                const int x = reach::visibleRect(from).center().x();
                // From x = 100, middles at 60, 90 and 140 are 40, 10 and 40 away, so 90 wins; on a
                // tie the earlier one in the row does.
                focus(*std::min_element(next.begin(), next.end(), [x](QWidget* a, QWidget* b) {
                    return std::abs(reach::visibleRect(a).center().x() - x) <
                           std::abs(reach::visibleRect(b).center().x() - x);
                }));
            }
            return;
        }
    }
}

void KeyboardNavigator::pressFocused() {
    // The press may delete the control, and QPointer then turns null instead of dangling.
    QPointer<QWidget> pressed = current();
    reach::press(pressed);
    if (pressed.isNull()) {
        land();
        return;
    }
    if (reach::canTakeFocus(pressed)) {
        // The handler may have moved the focus itself; that choice stands if it can be reached.
        if (!reach::canTakeFocus(current()))
            land();
        refreshRing();
        return;
    }
    // A control that gave way to another in its place (the loudspeaker and
    // the struck-out one) hands the focus to it; otherwise the screen changed.
    if (QWidget* parent = pressed->parentWidget()) {
        for (QObject* o : parent->children()) {
            auto* other = qobject_cast<QWidget*>(o);
            // Geometry is relative to the parent, so the comparison holds only between siblings.
            if (other != nullptr && other != pressed && other->geometry() == pressed->geometry() &&
                reach::canTakeFocus(other)) {
                focus(other);
                return;
            }
        }
    }
    land();
}

// True swallows the key. After false, Qt may offer the same event to the parent widgets, which are
// watched too, so windowKey can see it again and must bear that.
bool KeyboardNavigator::keyPressed(QKeyEvent* event) {
    // Shift is left out, since Shift+Tab has to get through as Key_Backtab.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (hooks_.windowKey && hooks_.windowKey(event)) {
        refreshRing();
        return true;
    }
    const int key = event->key();
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        break;
    default:
        return false;
    }
    // A key never acts where the player cannot see: it first brings the focus
    // back to the screen.
    if (!reach::canTakeFocus(current())) {
        land();
        return true;
    }
    // A list or a slider takes its own arrows, Space and Enter.
    QWidget* focused = current();
    // Tab is exempt, or the focus could not leave such a control.
    if (key != Qt::Key_Tab && key != Qt::Key_Backtab &&
        (qobject_cast<QComboBox*>(focused) != nullptr ||
         qobject_cast<QAbstractSlider*>(focused) != nullptr))
        return false;
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
        focusNext(key == Qt::Key_Tab);
    else if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        // Holding the key down presses once: a held Enter must not run
        // through "Next Level" after "Next Level".
        if (!event->isAutoRepeat())
            pressFocused();
    } else
        moveInGroup(key);
    // True even when an arrow found no neighbour or a repeat was ignored, so the focused button
    // does not act on the key as well.
    return true;
}

void KeyboardNavigator::setKeyboardMode(bool on) {
    if (keyboardMode_ == on)
        return;
    keyboardMode_ = on;
    refreshRing();
}

void KeyboardNavigator::refreshRing() {
    QWidget* target = keyboardMode_ ? current() : nullptr;
    ring_->follow(target != nullptr && reach::canTakeFocus(target) ? target : nullptr);
}

bool KeyboardNavigator::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        // Set before the key is handled, so the ring already shows for the first key's move.
        setKeyboardMode(true);
        return keyPressed(static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        setKeyboardMode(false);
        break;
    case QEvent::FocusIn:
        refreshRing();
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide: {
        QWidget* focused = current();
        auto* widget = static_cast<QWidget*>(watched);
        // Moving or hiding an ancestor shifts the focused control on the screen without an event
        // of its own.
        if (keyboardMode_ && focused != nullptr &&
            (widget == focused || widget->isAncestorOf(focused)))
            refreshRing();
        break;
    }
    default:
        break;
    }
    return false;
}
