// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/holdbutton.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>

namespace {
// Often enough for the bar to move smoothly.
constexpr std::chrono::milliseconds kTick{40};
constexpr int kBarHeight = 8;
} // namespace

HoldButton::HoldButton(QWidget* parent) : QPushButton(parent), timer_(new QTimer(this)) {
    setAutoDefault(false);
    timer_->setInterval(kTick);
    connect(timer_, &QTimer::timeout, this, [this] { step(); });
    clock_ = [] {
        static QElapsedTimer since;
        if (!since.isValid())
            since.start();
        return since.elapsed();
    };
}

bool HoldButton::isHoldKey(const QKeyEvent* event) {
    const int key = event->key();
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

void HoldButton::startHold() {
    if (holding_ || !isEnabled())
        return;
    holding_ = true;
    startedAt_ = clock_();
    progress_ = 0.0;
    setDown(true);
    timer_->start();
    update();
}

void HoldButton::cancelHold() {
    if (!holding_ && progress_ == 0.0)
        return;
    holding_ = false;
    progress_ = 0.0;
    setDown(false);
    timer_->stop();
    update();
}

void HoldButton::step() {
    if (!holding_)
        return;
    const auto hold = static_cast<double>(kHoldTime.count());
    progress_ = std::clamp(static_cast<double>(clock_() - startedAt_) / hold, 0.0, 1.0);
    update();
    if (progress_ < 1.0)
        return;
    cancelHold();
    emit held();
}

// A click alone does nothing: only the hold counts.
void HoldButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        startHold();
    event->accept();
}

void HoldButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        cancelHold();
    event->accept();
}

// A held key repeats as press and release pairs marked auto-repeat; only the
// first press and the real release count.
void HoldButton::keyPressEvent(QKeyEvent* event) {
    if (!isHoldKey(event)) {
        QPushButton::keyPressEvent(event);
        return;
    }
    if (!event->isAutoRepeat())
        startHold();
    event->accept();
}

void HoldButton::keyReleaseEvent(QKeyEvent* event) {
    if (!isHoldKey(event)) {
        QPushButton::keyReleaseEvent(event);
        return;
    }
    if (!event->isAutoRepeat())
        cancelHold();
    event->accept();
}

void HoldButton::focusOutEvent(QFocusEvent* event) {
    cancelHold();
    QPushButton::focusOutEvent(event);
}

void HoldButton::hideEvent(QHideEvent* event) {
    cancelHold();
    QPushButton::hideEvent(event);
}

void HoldButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    if (progress_ <= 0.0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect bar(6, height() - kBarHeight - 6, width() - 12, kBarHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(QPalette::Mid));
    painter.drawRoundedRect(bar, 4, 4);
    painter.setBrush(palette().color(QPalette::Highlight));
    painter.drawRoundedRect(
        QRect(bar.topLeft(), QSize(static_cast<int>(bar.width() * progress_), bar.height())), 4, 4);
}
