// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility.h"

#include "ui/reach.h"
#include "ui/widgets.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QVariant>

namespace {

// Roles a layout may ask for by name, for labels that are more than text.
QAccessible::Role roleFromLayout(const QWidget* widget, QAccessible::Role otherwise) {
    const QString role = widget->property("accessibleRole").toString();
    if (role == QLatin1String("heading"))
        return QAccessible::Heading;
    if (role == QLatin1String("notification"))
        return QAccessible::Notification;
    return otherwise;
}

// A picture, label or flat button of the game.
class ControlAccessible : public QAccessibleWidget {
public:
    explicit ControlAccessible(QWidget* widget) : QAccessibleWidget(widget) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            if (const auto* button = qobject_cast<const QAbstractButton*>(widget()))
                return QString(button->text()).remove(QLatin1Char('&'));
            if (const auto* label = qobject_cast<const QLabel*>(widget()))
                return label->text();
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::Role role() const override {
        const bool control = reach::isControl(widget());
        if (control)
            return roleFromLayout(widget(), QAccessible::Button);
        return roleFromLayout(widget(), qobject_cast<const QLabel*>(widget())
                                            ? QAccessible::StaticText
                                            : QAccessible::Graphic);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = reach::canTakeFocus(widget());
        // Slid past the screen's edge (the closed menu's icons): nothing shows.
        if (widget()->isVisible() && reach::visibleRect(widget()).isEmpty()) {
            s.invisible = true;
            s.offscreen = true;
        }
        return s;
    }

    QStringList actionNames() const override {
        if (reach::canTakeFocus(widget()))
            return {QAccessibleActionInterface::pressAction()};
        return {};
    }

    void doAction(const QString& action) override {
        if (action == QAccessibleActionInterface::pressAction())
            reach::press(widget());
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// A window or panel: its children less the decorations and the controls that
// lie under another control.
class PanelAccessible : public QAccessibleWidget {
public:
    PanelAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            // The screen is named by its title ("Select a Level!").
            const QString titledBy = widget()->property("titledBy").toString();
            if (!titledBy.isEmpty())
                if (const auto* title = widget()->window()->findChild<QLabel*>(titledBy))
                    return title->text();
        }
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return static_cast<int>(children().size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> shown = children();
        if (index < 0 || index >= shown.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(shown.at(index));
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr || !child->object() || !child->object()->isWidgetType())
            return -1;
        return static_cast<int>(children().indexOf(static_cast<QWidget*>(child->object())));
    }

private:
    // In reading order, as a reader goes through them (the layouts create
    // the menu's icons from right to left).
    QList<QWidget*> children() const {
        std::vector<QWidget*> shown;
        for (QObject* o : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w != nullptr && !w->isWindow() && !reach::isDecorative(w) &&
                !reach::isCoveredByControl(w))
                shown.push_back(w);
        }
        const std::vector<QWidget*> ordered = reach::inReadingOrder(shown);
        return QList<QWidget*>(ordered.begin(), ordered.end());
    }
};

QAccessibleInterface* accessibleFactory(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr)
        return nullptr;
    if (qobject_cast<PictureBox*>(widget) || qobject_cast<TextLabel*>(widget) ||
        qobject_cast<FlatButton*>(widget))
        return new ControlAccessible(widget);
    if (className == QLatin1String("QFrame"))
        return new PanelAccessible(widget, QAccessible::Pane);
    if (className == QLatin1String("MainWindow"))
        return new PanelAccessible(widget, QAccessible::Window);
    if (className == QLatin1String("SettingsDialog") || className == QLatin1String("AboutDialog"))
        return new PanelAccessible(widget, QAccessible::Dialog);
    return nullptr;
}

} // namespace

void installAccessibleInterfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFactory);
        return true;
    }();
    (void)installed;
}
