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

// Everything that starts, keeps or ends a hold, in one place: the mouse, the
// hold keys, and losing the focus or being hidden. A click alone does
// nothing: only the hold counts.
bool HoldButton::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: // the second press of a quick double press
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            startHold(false);
        event->accept();
        return true;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            cancelHold();
        event->accept();
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!isHoldKey(key))
            break;
        holdKey(key);
        key->accept();
        return true;
    }
    case QEvent::FocusOut:
    case QEvent::Hide:
        cancelHold();
        break;
    default:
        break;
    }
    return QPushButton::event(event);
}

// A held key repeats as release and press pairs; a press soon after a
// release keeps the hold going, and a repeat never starts a new one.
void HoldButton::holdKey(const QKeyEvent* key) {
    if (key->type() == QEvent::KeyPress) {
        if (holding_)
            keyReleasePending_ = false;
        else if (!key->isAutoRepeat())
            startHold(true);
    } else if (holding_ && byKey_ && !key->isAutoRepeat()) {
        keyReleasePending_ = true;
        releasedAt_ = clock_();
    }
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
