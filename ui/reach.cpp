// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/reach.h"

#include "ui/widgets.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace reach {

// Works out from live widget geometry what the pointer could use and in what order a reader meets
// it. visibleRect clips a widget to its ancestors, mouseCanUse probes inside that rectangle,
// canTakeFocus adds the isControl test, and press asks canTakeFocus again before it clicks.
// readingLines sorts by the same clipped rectangles and inReadingOrder flattens its lines. Nothing
// is remembered between calls, so an answer holds only until the layout changes.
bool isControl(const QWidget* widget) {
    if (qobject_cast<const QAbstractButton*>(widget) != nullptr ||
        qobject_cast<const QComboBox*>(widget) != nullptr ||
        qobject_cast<const QAbstractSlider*>(widget) != nullptr)
        return true;
    if (const auto* picture = qobject_cast<const PictureBox*>(widget))
        return picture->clickable();
    if (const auto* label = qobject_cast<const TextLabel*>(widget))
        return label->clickable();
    return false;
}

QRect visibleRect(const QWidget* widget) {
    const QWidget* window = widget->window();
    QRect visible(widget->mapTo(window, QPoint(0, 0)), widget->size());
    // Each ancestor below the window cuts the rectangle in window coordinates: a child at x 80, 50
    // wide, in a parent spanning 0 to 99 keeps 80 to 99. With no overlap the result is empty,
    // which callers test for.
    for (const QWidget* p = widget->parentWidget(); p != nullptr && p != window;
         p = p->parentWidget())
        visible &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
    return visible & window->rect();
}

bool mouseCanUse(const QWidget* widget) {
    if (widget == nullptr || !widget->isVisible() || !widget->isEnabled())
        return false;
    const QRect visible = visibleRect(widget);
    if (visible.isEmpty())
        return false;
    // The middle first, then a grid over the rest: a control partly under
    // another (the menu's tray under its icons) is usable where it shows.
    const QWidget* window = widget->window();
    // Quarters of the visible part, halves first: with left 10 and width 40 the columns are 30, 20
    // and 40. At most three quarters is added, so a probe stays inside even a one-pixel rectangle.
    const int fractions[] = {2, 1, 3};
    for (int fy : fractions) {
        for (int fx : fractions) {
            const QPoint probe(visible.left() + visible.width() * fx / 4,
                               visible.top() + visible.height() * fy / 4);
            // childAt returns the deepest child at the point, so a hit on something inside the
            // widget counts as a hit on the widget.
            const QWidget* hit = window->childAt(probe);
            if (hit == widget || (hit != nullptr && widget->isAncestorOf(hit)))
                return true;
        }
    }
    return false;
}

bool canTakeFocus(const QWidget* widget) {
    return isControl(widget) && mouseCanUse(widget);
}

// Checks again at the moment of pressing, since the widget may have been hidden or covered after
// it was offered. A combo box or slider passes the check but matches no branch, so nothing happens
// to it.
void press(QWidget* widget) {
    if (!canTakeFocus(widget))
        return;
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->click();
    else if (auto* picture = qobject_cast<PictureBox*>(widget))
        picture->click();
    else if (auto* label = qobject_cast<TextLabel*>(widget))
        label->click();
}

bool isDecorative(const QWidget* widget) {
    return widget->property("decorative").toBool();
}

bool isCoveredByControl(const QWidget* widget) {
    const QWidget* parent = widget->parentWidget();
    if (parent == nullptr || widget->isWindow())
        return false;
    const QObjectList& siblings = parent->children();
    // Qt stacks later children above earlier ones, so only those after the widget can cover it.
    // isHidden, unlike !isVisible, does not count siblings as hidden merely because their window
    // is not showing yet.
    for (auto it = siblings.begin() + siblings.indexOf(widget) + 1; it != siblings.end(); ++it) {
        const auto* sibling = qobject_cast<const QWidget*>(*it);
        if (sibling != nullptr && !sibling->isWindow() && !sibling->isHidden() &&
            !isDecorative(sibling) && sibling->geometry().contains(widget->geometry()))
            return true;
    }
    return false;
}

std::vector<std::vector<QWidget*>> readingLines(const std::vector<QWidget*>& widgets) {
    struct Placed {
        QWidget* widget;
        QRect rect;
    };
    std::vector<Placed> placed;
    placed.reserve(widgets.size());
    // A widget clipped away entirely is placed by its unclipped rectangle, so it still gets a
    // position in the order.
    for (QWidget* w : widgets)
        placed.push_back({w, visibleRect(w).isEmpty()
                                 ? QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size())
                                 : visibleRect(w)});
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        return a.rect.center().y() < b.rect.center().y();
    });
    std::vector<std::vector<Placed>> lines;
    for (const Placed& p : placed) {
        if (!lines.empty()) {
            const QRect& first = lines.back().front().rect;
            // Only the line's first widget sets its height, so a line cannot grow downwards: if
            // that one spans 100 to 139, a middle at 130 joins and one at 140 starts a new line.
            if (p.rect.center().y() >= first.top() && p.rect.center().y() <= first.bottom()) {
                lines.back().push_back(p);
                continue;
            }
        }
        lines.push_back({p});
    }
    std::vector<std::vector<QWidget*>> result;
    for (auto& line : lines) {
        std::stable_sort(line.begin(), line.end(), [](const Placed& a, const Placed& b) {
            return a.rect.left() != b.rect.left() ? a.rect.left() < b.rect.left()
                                                  : a.rect.center().x() < b.rect.center().x();
        });
        std::vector<QWidget*> ordered;
        ordered.reserve(line.size());
        for (const Placed& p : line)
            ordered.push_back(p.widget);
        result.push_back(std::move(ordered));
    }
    return result;
}

std::vector<QWidget*> inReadingOrder(const std::vector<QWidget*>& widgets) {
    std::vector<QWidget*> ordered;
    for (const auto& line : readingLines(widgets))
        ordered.insert(ordered.end(), line.begin(), line.end());
    return ordered;
}

} // namespace reach
