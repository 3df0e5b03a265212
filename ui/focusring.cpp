// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/focusring.h"

#include "ui/reach.h"

#include <QPainter>

namespace {
// The menu's navy and the level star's yellow.
const QColor kOuterRing(0x00, 0x00, 0x80);
const QColor kInnerRing(0xff, 0xcc, 0x00);
constexpr qreal kOuterWidth = 3.0;
constexpr qreal kInnerWidth = 2.5;
constexpr qreal kRadius = 7.0;
} // namespace

FocusRing::FocusRing(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("focusring"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setProperty("decorative", true);
    hide();
}

void FocusRing::follow(QWidget* target) {
    target_ = target;
    if (target == nullptr || !target->isVisible() || reach::visibleRect(target).isEmpty()) {
        hide();
        return;
    }
    // The whole control, even where the window's edge clips it: the ring is
    // clipped the same way.
    const QRect around(target->mapTo(window(), QPoint(0, 0)), target->size());
    setGeometry(around.adjusted(-kMargin, -kMargin, kMargin, kMargin));
    raise();
    show();
    update();
}

void FocusRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    const QRectF outer = QRectF(rect()).adjusted(kOuterWidth / 2, kOuterWidth / 2, -kOuterWidth / 2,
                                                 -kOuterWidth / 2);
    painter.setPen(QPen(kOuterRing, kOuterWidth));
    painter.drawRoundedRect(outer, kRadius, kRadius);
    const qreal inset = kOuterWidth + kInnerWidth / 2;
    painter.setPen(QPen(kInnerRing, kInnerWidth));
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), kRadius - 2,
                            kRadius - 2);
}
