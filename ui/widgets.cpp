// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets.h"

#include <QApplication>
#include <QEnterEvent>
#include <QFont>
#include <QHash>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QVariant>
#include <QtConcurrent/QtConcurrentRun>

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::setSource(const QString& path) {
    source_ = path;
    picture_ = QImage();
    decoding_ = QFuture<QImage>();
    sourcePending_ = !path.isEmpty();
    scaled_ = QPixmap();
    update();
}

namespace {

// Design pictures by resource path. Windows show some of the same pictures
// (the wallpapers): each is decoded once and shared.
QHash<QString, QImage>& designPictures() {
    static QHash<QString, QImage> pictures;
    return pictures;
}

QImage keepDesignPicture(const QString& path, const QImage& decoded) {
    return *designPictures().insert(path, designPictures().value(path, decoded));
}

} // namespace

QImage designPicture(const QString& path) {
    auto found = designPictures().constFind(path);
    if (found != designPictures().constEnd())
        return *found;
    return keepDesignPicture(path, QImage(path));
}

const QImage& PictureBox::picture() const {
    if (sourcePending_) {
        sourcePending_ = false;
        picture_ = decoding_.isValid() ? keepDesignPicture(source_, decoding_.result())
                                       : designPicture(source_);
        decoding_ = QFuture<QImage>();
    }
    return picture_;
}

void PictureBox::prefetch() {
    if (sourcePending_ && !decoding_.isValid())
        decoding_ = QtConcurrent::run([path = source_] { return QImage(path); });
}

void PictureBox::setStretch(bool on) {
    stretch_ = on;
    scaled_ = QPixmap();
    update();
}

void PictureBox::setProportional(bool on) {
    proportional_ = on;
    scaled_ = QPixmap();
    update();
}

void PictureBox::setPicture(const QImage& image) {
    sourcePending_ = false;
    decoding_ = QFuture<QImage>();
    picture_ = image;
    scaled_ = QPixmap();
    update();
}

QRect PictureBox::targetRect() const {
    if (picture().isNull())
        return {};
    if (proportional_) {
        QSize s = picture_.size().scaled(size(), Qt::KeepAspectRatio);
        return QRect(QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), s);
    }
    if (stretch_)
        return rect();
    return QRect(QPoint(0, 0), picture_.size());
}

void PictureBox::setOverlay(const QImage& overlay, const QRect& where) {
    overlay_ = overlay;
    overlayRect_ = where;
    scaled_ = QPixmap();
    update();
}

void PictureBox::setPaintSuppressed(bool on) {
    paintSuppressed_ = on;
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    if (paintSuppressed_)
        return;
    QRect target = targetRect();
    if (target.isEmpty())
        return;
    const qreal dpr = devicePixelRatioF();
    const QSize device = (QSizeF(target.size()) * dpr).toSize();
    if (scaled_.isNull() || scaled_.size() != device) {
        QImage image = picture_.size() == device ? picture_
                                                 : picture_.scaled(device, Qt::IgnoreAspectRatio,
                                                                   Qt::SmoothTransformation);
        if (!overlay_.isNull()) {
            image =
                image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                              : QImage::Format_RGB32);
            QPainter bake(&image);
            const QRectF where(QPointF(overlayRect_.topLeft() - target.topLeft()) * dpr,
                               QSizeF(overlayRect_.size()) * dpr);
            const QSize overlaySize = where.size().toSize();
            bake.drawImage(where.topLeft(), overlay_.scaled(overlaySize, Qt::IgnoreAspectRatio,
                                                            Qt::SmoothTransformation));
        }
        scaled_ = QPixmap::fromImage(image);
        scaled_.setDevicePixelRatio(dpr);
    }
    QPainter painter(this);
    painter.drawPixmap(target.topLeft(), scaled_);
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    scaled_ = QPixmap();
}

bool PictureBox::clickable() const {
    return isSignalConnected(QMetaMethod::fromSignal(&PictureBox::clicked));
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    bool wasPressed = pressed_;
    pressed_ = false;
    if (wasPressed && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint()))
        emit clicked();
}

TextLabel::TextLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
}

bool TextLabel::event(QEvent* e) {
    // Layouts and code may only ever show text literally.
    if (e->type() == QEvent::Polish && textFormat() != Qt::PlainText)
        setTextFormat(Qt::PlainText);
    return QLabel::event(e);
}

bool TextLabel::clickable() const {
    return isSignalConnected(QMetaMethod::fromSignal(&TextLabel::clicked));
}

bool stillClick(QPoint from, QPoint to) {
    return (to - from).manhattanLength() < QApplication::startDragDistance();
}

void TextLabel::mousePressEvent(QMouseEvent* event) {
    pressedInside_ = event->button() == Qt::LeftButton;
    pressPosition_ = event->globalPosition().toPoint();
    emit pressed(event);
}

void TextLabel::mouseMoveEvent(QMouseEvent* event) {
    emit moved(event);
}

void TextLabel::mouseReleaseEvent(QMouseEvent* event) {
    bool click = pressedInside_ && event->button() == Qt::LeftButton &&
                 rect().contains(event->position().toPoint());
    if (clicksOnlyWhenStill_)
        click = click && stillClick(pressPosition_, event->globalPosition().toPoint());
    pressedInside_ = false;
    releaseIsClick_ = click;
    emit released(event);
    releaseIsClick_ = false;
    if (click)
        emit clicked();
}

void TextLabel::enterEvent(QEnterEvent* event) {
    QLabel::enterEvent(event);
    emit entered();
}

void TextLabel::leaveEvent(QEvent* event) {
    QLabel::leaveEvent(event);
    emit left();
}

FlatButton::FlatButton(QWidget* parent) : QToolButton(parent) {
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setFocusPolicy(Qt::NoFocus);
    setIconSize(QSize(20, 20));
}

void FlatButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool hot = isEnabled() && underMouse();
    if (hot || isDown()) {
        QColor fill = palette().color(QPalette::Highlight);
        fill.setAlpha(isDown() ? 90 : 45);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1));
        painter.setBrush(fill);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    }
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    const QPixmap glyph =
        icon().isNull() ? QPixmap() : icon().pixmap(iconSize(), devicePixelRatioF(), mode);
    const QSize glyphSize = glyph.isNull() ? QSize() : glyph.deviceIndependentSize().toSize();
    const QString caption = text();
    const QFontMetrics metrics(font());
    const int gap = (!glyph.isNull() && !caption.isEmpty()) ? 4 : 0;
    QColor ink =
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);

    if (toolButtonStyle() == Qt::ToolButtonTextUnderIcon) {
        const int total = glyphSize.height() + gap + (caption.isEmpty() ? 0 : metrics.height());
        int y = (height() - total) / 2;
        if (!glyph.isNull()) {
            painter.drawPixmap((width() - glyphSize.width()) / 2, y, glyph);
            y += glyphSize.height() + gap;
        }
        painter.setPen(ink);
        painter.drawText(QRect(0, y, width(), metrics.height()), Qt::AlignHCenter | Qt::AlignTop,
                         caption);
        return;
    }
    const bool iconOnly = toolButtonStyle() == Qt::ToolButtonIconOnly;
    const int textWidth = (iconOnly || caption.isEmpty()) ? 0 : metrics.horizontalAdvance(caption);
    const int total = glyphSize.width() + (textWidth > 0 ? gap + textWidth : 0);
    int x = (width() - total) / 2;
    if (!glyph.isNull()) {
        painter.drawPixmap(x, (height() - glyphSize.height()) / 2, glyph);
        x += glyphSize.width() + gap;
    }
    if (textWidth > 0) {
        painter.setPen(ink);
        painter.drawText(QRect(x, 0, textWidth + 2, height()), Qt::AlignLeft | Qt::AlignVCenter,
                         caption);
    }
}

void applyPixelFonts(QWidget* root) {
    auto apply = [](QWidget* w) {
        QVariant px = w->property("pixelSize");
        if (!px.isValid())
            return;
        QFont f = w->font();
        f.setPixelSize(px.toInt());
        w->setFont(f);
    };
    apply(root);
    for (QWidget* w : root->findChildren<QWidget*>())
        apply(w);
}
