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

void HoldButton::startHold(bool byKey) {
    if (holding_ || !isEnabled())
        return;
    holding_ = true;
    byKey_ = byKey;
    keyReleasePending_ = false;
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
    keyReleasePending_ = false;
    progress_ = 0.0;
    setDown(false);
    timer_->stop();
    update();
}

void HoldButton::step() {
    if (!holding_)
        return;
    const qint64 now = clock_();
    if (keyReleasePending_ && now - releasedAt_ >= kReleaseGrace.count()) {
        const bool heldLongEnough = releasedAt_ - startedAt_ >= kHoldTime.count();
        cancelHold();
        if (heldLongEnough)
            emit held();
        return;
    }
    const auto hold = static_cast<double>(kHoldTime.count());
    progress_ = std::clamp(static_cast<double>(now - startedAt_) / hold, 0.0, 1.0);
    update();
    if (progress_ < 1.0 || byKey_)
        return;
    cancelHold();
    emit held();
}

// A click alone does nothing: only the hold counts.
void HoldButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        startHold(false);
    event->accept();
}

void HoldButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        cancelHold();
    event->accept();
}

// A held key repeats as release and press pairs; a press soon after a
// release keeps the hold going, and a repeat never starts a new one.
void HoldButton::keyPressEvent(QKeyEvent* event) {
    if (!isHoldKey(event)) {
        QPushButton::keyPressEvent(event);
        return;
    }
    if (holding_)
        keyReleasePending_ = false;
    else if (!event->isAutoRepeat())
        startHold(true);
    event->accept();
}

void HoldButton::keyReleaseEvent(QKeyEvent* event) {
    if (!isHoldKey(event)) {
        QPushButton::keyReleaseEvent(event);
        return;
    }
    if (holding_ && byKey_ && !event->isAutoRepeat()) {
        keyReleasePending_ = true;
        releasedAt_ = clock_();
    }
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
