// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets.h"

#include "ui/pictureloading.h"

#include <QApplication>
#include <QFont>
#include <QFrame>
#include <QHash>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QVariant>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <optional>
#include <utility>

// Implements the picture box, text label and flat button, along with helpers for fonts, frames and
// window placement. A PictureBox takes a path or a ready image, decodes a path on first need or
// ahead of time on a worker, and paints from a scaled pixmap that its setters discard. Decoded
// pictures are shared through one table keyed by path. TextLabel and FlatButton do their own
// painting where Qt's would not do, and both PictureBox and TextLabel count as clickable only
// while something is connected to their clicked signal.
PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::setSource(const QString& path) {
    source_ = path;
    picture_ = QImage();
    prepared_ = QImage();
    // Lets go of a decode still running for the old path, so its result can never be taken for the
    // new one.
    decoding_ = QFuture<Prepared>();
    sourcePending_ = !path.isEmpty();
    scaled_ = QPixmap();
    update();
}

namespace {

// Design pictures by resource path. Windows show some of the same pictures
// (the wallpapers): each is decoded once and shared.
QHash<QString, QImage>& designPictures() {
    // The table has no lock, so prefetch's worker stays away from it and picture() files the
    // worker's result later. Entries are never removed.
    static QHash<QString, QImage> pictures;
    return pictures;
}

QImage keepDesignPicture(const QString& path, const QImage& decoded) {
    // If the path is already there, the earlier picture wins and the new decode is dropped, so all
    // users share one set of pixels. A null image is kept too, so that path is not decoded again.
    return *designPictures().insert(path, designPictures().value(path, decoded));
}

// Where a picture of `picture` pixels goes in a control of `box` pixels.
QRect targetRectFor(QSize picture, QSize box, bool stretch, bool proportional) {
    if (picture.isEmpty())
        return {};
    // Fits the whole picture and centres it: 400x300 in a 200x200 box becomes 200x150 at (0, 25).
    // Small pictures are enlarged as well.
    if (proportional) {
        const QSize s = picture.scaled(box, Qt::KeepAspectRatio);
        return QRect(QPoint((box.width() - s.width()) / 2, (box.height() - s.height()) / 2), s);
    }
    if (stretch)
        return QRect(QPoint(0, 0), box);
    return QRect(QPoint(0, 0), picture);
}

QSize deviceSize(QSize size, qreal devicePixelRatio) {
    // The worker and paintEvent both round here, so their sizes can be compared exactly: 101 at a
    // ratio of 1.5 gives 152 for both.
    return (QSizeF(size) * devicePixelRatio).toSize();
}

// The one colour of a picture whose every pixel is the same, if it is one.
std::optional<QColor> solidColour(const QImage& image) {
    if (image.isNull())
        return std::nullopt;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb first = argb.pixel(0, 0);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        if (!std::all_of(line, line + argb.width(), [first](QRgb p) { return p == first; }))
            return std::nullopt;
    }
    return QColor::fromRgba(first);
}

// `overlay` stretched over `where` (device pixels) of `image`.
QImage withOverlay(QImage image, const QImage& overlay, const QRectF& where) {
    // In place when nothing else holds the pixels: copying a screen-sized
    // picture costs more than all the drawing here.
    const QImage::Format format =
        image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    // An opaque picture stays in a format without alpha, which lets paintEvent skip filling the
    // background behind it.
    image = std::move(image).convertToFormat(format);
    QPainter bake(&image);
    // A one-colour layer (the half-transparent panel) is filled: stretching
    // it first would cost ten times as much for the same pixels.
    if (std::optional<QColor> colour = solidColour(overlay))
        bake.fillRect(where, *colour);
    else
        bake.drawImage(where.topLeft(), overlay.scaled(where.size().toSize(), Qt::IgnoreAspectRatio,
                                                       Qt::SmoothTransformation));
    return image;
}

// Swallows paint events that lie wholly inside a plain frame's border, where the frame itself has
// nothing to draw. Child widgets get their own paint events and are not affected.
class FrameInteriorFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint)
            return false;
        // The cast relies on skipPaintsInsideFrames, which installs this filter on plain QFrame
        // objects only.
        const auto* frame = static_cast<const QFrame*>(watched);
        switch (frame->frameShape()) {
        case QFrame::NoFrame:
        case QFrame::Box:
        case QFrame::Panel:
        case QFrame::WinPanel:
            break;
        default:
            return false; // a style may fill these, or draw a line across
        }
        const int border = frame->frameWidth();
        const QRect interior = frame->frameRect().adjusted(border, border, -border, -border);
        // One pixel of border in the event's rectangle is enough to let the paint through. With
        // NoFrame the border is 0, so the interior is the whole frame.
        return interior.contains(static_cast<const QPaintEvent*>(event)->rect());
    }
};

} // namespace

void skipPaintsInsideFrames(QWidget* root) {
    // One filter serves every frame and dies with the root. Only frames that exist now are found,
    // so call this once the children have been built.
    auto* filter = new FrameInteriorFilter(root);
    for (QFrame* frame : root->findChildren<QFrame*>())
        if (frame->metaObject() == &QFrame::staticMetaObject) // not a label or other subclass
            frame->installEventFilter(filter);
}

QImage designPicture(const QString& path) {
    auto found = designPictures().constFind(path);
    if (found != designPictures().constEnd())
        return *found;
    return keepDesignPicture(path, decodeDesignPicture(path));
}

QIcon designIcon(const QString& path) {
    return QIcon(QPixmap::fromImage(designPicture(path)));
}

const QImage& PictureBox::picture() const {
    if (sourcePending_) {
        sourcePending_ = false;
        if (decoding_.isValid()) {
            // Waits here if the worker has not finished. Taking the result on this side keeps the
            // shared table out of the worker's hands.
            Prepared prepared = decoding_.takeResult();
            picture_ = keepDesignPicture(source_, prepared.picture);
            prepared_ = std::move(prepared.scaled);
        } else {
            picture_ = designPicture(source_);
        }
        decoding_ = QFuture<Prepared>();
    }
    return picture_;
}

void PictureBox::prefetch() {
    if (!sourcePending_ || decoding_.isValid())
        return;
    // The worker gets copies of everything it needs and never touches the widget. The size is the
    // one at this moment, so a prefetch before layout yields a scaled copy that paintEvent will
    // throw away.
    decoding_ = QtConcurrent::run([path = source_, box = size(), dpr = devicePixelRatioF(),
                                   stretch = stretch_, proportional = proportional_] {
        Prepared prepared;
        prepared.picture = decodeDesignPicture(path);
        const QRect target = targetRectFor(prepared.picture.size(), box, stretch, proportional);
        if (!target.isEmpty())
            prepared.scaled = scaledPicture(prepared.picture, deviceSize(target.size(), dpr));
        return prepared;
    });
}

void PictureBox::setStretch(bool on) {
    stretch_ = on;
    prepared_ = QImage();
    scaled_ = QPixmap();
    update();
}

void PictureBox::setProportional(bool on) {
    proportional_ = on;
    prepared_ = QImage();
    scaled_ = QPixmap();
    update();
}

void PictureBox::setPicture(const QImage& image) {
    // Without this, picture() would later decode the old path over the image given here.
    sourcePending_ = false;
    decoding_ = QFuture<Prepared>();
    prepared_ = QImage();
    picture_ = image;
    scaled_ = QPixmap();
    update();
}

QRect PictureBox::targetRect() const {
    // Asking for the rectangle loads the picture, so it may decode or wait for the worker.
    return targetRectFor(picture().size(), size(), stretch_, proportional_);
}

void PictureBox::setOverlay(const QImage& overlay, const QRect& where) {
    overlay_ = overlay;
    overlayRect_ = where;
    // The overlay is baked into the scaled pixmap, so a new one means scaling again.
    scaled_ = QPixmap();
    update();
}

void PictureBox::setPaintSuppressed(bool on) {
    paintSuppressed_ = on;
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    // With this attribute Qt does not clear the background first, so every pixel the picture
    // leaves open has to be filled here.
    const bool opaque = testAttribute(Qt::WA_OpaquePaintEvent);
    QRect target = targetRect();
    if (paintSuppressed_ || target.isEmpty()) {
        if (opaque)
            QPainter(this).fillRect(rect(), palette().window());
        return;
    }
    const qreal dpr = devicePixelRatioF();
    const QSize device = deviceSize(target.size(), dpr);
    // The target is compared as well as the size, because the overlay's offset inside the pixmap
    // depends on where the picture starts.
    if (scaled_.isNull() || scaled_.size() != device || scaledFor_ != target) {
        // The worker's scaled copy when it fits, else scaled here.
        QImage image = scaledPicture(
            prepared_.size() == device ? std::exchange(prepared_, QImage()) : picture_, device);
        prepared_ = QImage();
        // The overlay's place is given in widget coordinates: at (10, 35) over a target starting
        // at (0, 25), with a ratio of 2, it lands at (20, 20) in the pixmap.
        if (!overlay_.isNull())
            image = withOverlay(std::move(image), overlay_,
                                QRectF(QPointF(overlayRect_.topLeft() - target.topLeft()) * dpr,
                                       QSizeF(overlayRect_.size()) * dpr));
        scaled_ = QPixmap::fromImage(std::move(image));
        // Makes Qt draw the pixmap at its logical size: 300 device pixels at a ratio of 1.5 cover
        // 200.
        scaled_.setDevicePixelRatio(dpr);
        scaledFor_ = target;
    }
    QPainter painter(this);
    if (opaque && (scaled_.hasAlphaChannel() || target != rect()))
        painter.fillRect(rect(), palette().window());
    painter.drawPixmap(target.topLeft(), scaled_);
}

bool PictureBox::clickable() const {
    // Connecting to clicked is what turns a picture into a control for reach::isControl, so a
    // connection made for another purpose does so too.
    return isSignalConnected(QMetaMethod::fromSignal(&PictureBox::clicked));
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    bool wasPressed = pressed_;
    // Reset before the signal, so a handler finds the press already over. A release outside the
    // box ends the press without a click.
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
    const bool handled = QLabel::event(e);
    if (e->type() == QEvent::Enter)
        emit entered();
    else if (e->type() == QEvent::Leave)
        emit left();
    return handled;
}

QFont TextLabel::fittedFont() const {
    QFont fitted = font();
    // The label's size hint is kept until its text or font changes, so a
    // caption that fits costs a paint nothing more.
    if (wordWrap() || sizeHint().width() <= width() || text().contains(u'\n'))
        return fitted;
    const int room = contentsRect().width() - 2 * margin();
    const int wide = fontMetrics().horizontalAdvance(text());
    if (room <= 0 || wide <= room)
        return fitted;
    // With room for 90 and a text 120 wide the scale is 0.75, and a 20-pixel font becomes 15,
    // unless kSmallestFit is larger. At that limit the text may still be too wide.
    const double scale = std::max(kSmallestFit, static_cast<double>(room) / wide);
    // A font sized in points reports a pixel size of -1, so it is scaled in points instead.
    if (fitted.pixelSize() > 0)
        fitted.setPixelSize(std::max(1, static_cast<int>(fitted.pixelSize() * scale)));
    else
        fitted.setPointSizeF(fitted.pointSizeF() * scale);
    return fitted;
}

void TextLabel::paintEvent(QPaintEvent* event) {
    const QFont fitted = fittedFont();
    if (fitted == font()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    // The smaller font goes on the painter only. Setting it on the label would change the size
    // hint that fittedFont compares with and ask for another paint.
    painter.setFont(fitted);
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    style()->drawItemText(&painter, room, QStyle::visualAlignment(layoutDirection(), alignment()),
                          palette(), isEnabled(), text(), foregroundRole());
}

bool TextLabel::clickable() const {
    return isSignalConnected(QMetaMethod::fromSignal(&TextLabel::clicked));
}

bool stillClick(QPoint from, QPoint to) {
    // Adds the distances across and down: with a drag distance of 10, a move of 4 and 3 is still a
    // click, while 6 and 4 is not.
    return (to - from).manhattanLength() < QApplication::startDragDistance();
}

void TextLabel::mousePressEvent(QMouseEvent* event) {
    pressedInside_ = event->button() == Qt::LeftButton;
    // Taken in screen coordinates, because a label that is moved along with the pointer would see
    // its local position hardly change.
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
    // Holds only while released is being emitted, so its handlers can tell whether clicked is
    // about to follow.
    releaseIsClick_ = click;
    emit released(event);
    releaseIsClick_ = false;
    if (click)
        emit clicked();
}

FlatButton::FlatButton(QWidget* parent) : QToolButton(parent) {
    // Auto-raise makes QToolButton repaint when the pointer enters or leaves, which the hover fill
    // in paintEvent needs.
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
        // The half-pixel inset puts the one-pixel outline on pixel centres, so it stays sharp and
        // inside the button.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    }
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    const QPixmap glyph =
        icon().isNull() ? QPixmap() : icon().pixmap(iconSize(), devicePixelRatioF(), mode);
    // Measured in logical pixels like the rest of the layout: a 40-pixel glyph at a ratio of 2
    // counts as 20.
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
    // The gap counts only when text is drawn, so an icon-only button with a caption stays centred.
    // In a width of 100, a glyph of 20, gap of 4 and text of 36 start at 20, with the text at 44.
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
    // findChildren leaves out the root, so it is handled separately. Widgets without the property
    // keep their font.
    apply(root);
    for (QWidget* w : root->findChildren<QWidget*>())
        apply(w);
}

void centreOverParent(QWidget* window) {
    QWidget* parent = window->parentWidget();
    if (parent == nullptr)
        return;
    // The parent should be a top-level window, as its frame is read as screen coordinates. A frame
    // of 800x600 at (100, 100) has its centre at (499, 399), so a 537x340 window goes to (231,
    // 229).
    const QRect outer = parent->frameGeometry();
    window->move(outer.center() - QPoint(window->width() / 2, window->height() / 2));
}
