// SPDX-License-Identifier: GPL-3.0-or-later
// The ring around the control that has the keyboard's focus: two rings, a
// dark one outside a light one, so that it shows on any wallpaper and over any
// picture. It lies over the whole window and lets every click through.
#pragma once

#include <QPointer>
#include <QWidget>

class FocusRing : public QWidget {
    Q_OBJECT
public:
    explicit FocusRing(QWidget* window);

    // Rings `target`, or hides when there is none or it cannot be seen.
    void follow(QWidget* target);
    QWidget* target() const { return target_; }

    // How far the ring reaches outside its control.
    static constexpr int kMargin = 5;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<QWidget> target_;
};
