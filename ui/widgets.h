// SPDX-License-Identifier: GPL-3.0-or-later
// The small set of controls the windows are built from. Layouts (.ui) use
// them as custom widgets; every one emits plain signals and knows nothing of
// the game.
#pragma once

#include <QFuture>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>
#include <QWidget>

// The picture at a resource path, decoded once per run and shared by every
// control that shows it.
QImage designPicture(const QString& path);
// The same picture as an icon.
QIcon designIcon(const QString& path);

// Lets the plain frames below `root` skip repaints that fall wholly inside
// their border. A QFrame draws nothing there, yet each such repaint costs a
// painter and a style call: three times over for a word dragged across the
// game's nested panels.
void skipPaintsInsideFrames(QWidget* root);

// A picture control: shows an image stretched to its size, or scaled
// proportionally and centred. Keeps one copy scaled to its current size so
// that painting never rescales the full picture.
class PictureBox : public QWidget {
    Q_OBJECT
    // Resource path of the design picture (":/art/book.png"); set by layouts.
    Q_PROPERTY(QString source READ source WRITE setSource)
    Q_PROPERTY(bool stretch READ stretch WRITE setStretch)
    Q_PROPERTY(bool proportional READ proportional WRITE setProportional)
public:
    explicit PictureBox(QWidget* parent = nullptr);

    QString source() const { return source_; }
    void setSource(const QString& path);
    bool stretch() const { return stretch_; }
    void setStretch(bool on);
    bool proportional() const { return proportional_; }
    void setProportional(bool on);

    // The design picture is decoded on first use: windows carry several large
    // pictures that a run may never show.
    const QImage& picture() const;
    // Starts decoding the design picture on a worker thread, for pictures the
    // first frame shows: decoding then overlaps with building the windows.
    // The worker also scales it to the control's present size, so that the
    // first paint has only to show it.
    void prefetch();
    void setPicture(const QImage& image);
    // Identity of the current picture, so tests can tell which one is shown.
    qint64 pictureKey() const { return picture().cacheKey(); }

    // A picture drawn over this one, stretched to `where` (in this widget's
    // pixels), baked into the same cached pixmap. A half-transparent layer
    // over the wallpaper then costs one copy per repaint instead of a blend,
    // which is what keeps a dragged word smooth.
    void setOverlay(const QImage& overlay, const QRect& where);
    // For the control whose picture another one now draws as its overlay: it
    // stays in place (and in the layout) but paints nothing.
    void setPaintSuppressed(bool on);
    // For a backdrop that fills the window: it paints every pixel of its
    // rectangle (the window's colour where the picture leaves any showing),
    // so Qt paints nothing beneath it when a control over it moves.
    void setOpaque(bool on) { setAttribute(Qt::WA_OpaquePaintEvent, on); }

    // What a click does, for a key or an assistive tool.
    void click() { emit clicked(); }
    // Something answers its clicks: it is a control, not a decoration.
    bool clickable() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // A picture decoded by a worker, and scaled as the control shows it.
    struct Prepared {
        QImage picture;
        QImage scaled;
    };

    QRect targetRect() const;

    QString source_;
    mutable QImage picture_;
    mutable bool sourcePending_ = false;
    mutable QFuture<Prepared> decoding_;
    // Scaled ahead by the worker; the next paint takes it if its size fits.
    mutable QImage prepared_;
    QPixmap scaled_;
    // Where scaled_ was made to be drawn: a resize that moves or resizes the
    // picture makes it again, with the overlay where it belongs.
    QRect scaledFor_;
    QImage overlay_;
    QRect overlayRect_;
    bool paintSuppressed_ = false;
    bool stretch_ = true;
    bool proportional_ = false;
    bool pressed_ = false;
};

// A label that never interprets its text as markup and reports clicks,
// hovering and the raw mouse presses, moves and releases it receives.
class TextLabel : public QLabel {
    Q_OBJECT
public:
    explicit TextLabel(QWidget* parent = nullptr);

    // What a click does, for a key or an assistive tool.
    void click() { emit clicked(); }
    // Something answers its clicks: it is a control, not just text.
    bool clickable() const;

    // A caption on one line that is wider than its label is drawn smaller,
    // down to this share of its font, rather than cut off: the fixed layouts
    // were made for fonts narrower than the ones standing in for them, and a
    // translation may be longer than the English.
    static constexpr double kSmallestFit = 0.75;
    // The font the caption is drawn in: the label's own, or smaller to fit.
    QFont fittedFont() const;

    // For a label that can also be dragged: a press and release count as a
    // click only when the pointer moved less than the platform's drag
    // distance in between.
    void setClicksOnlyWhenStill(bool on) { clicksOnlyWhenStill_ = on; }
    // While released() is being emitted: whether this release is a click.
    bool releaseIsClick() const { return releaseIsClick_; }

signals:
    void clicked();
    void entered();
    void left();
    void pressed(QMouseEvent* event);
    void moved(QMouseEvent* event);
    void released(QMouseEvent* event);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Keeps the text plain, and reports the pointer coming and going.
    bool event(QEvent* e) override;

private:
    bool pressedInside_ = false;
    bool clicksOnlyWhenStill_ = false;
    bool releaseIsClick_ = false;
    QPoint pressPosition_;
};

// A press at `from` and a release at `to` (screen positions) are one click:
// the pointer moved less than the platform's drag distance.
bool stillClick(QPoint from, QPoint to);

// A button drawn without a frame until the mouse is over it, with an
// optional small picture beside its caption.
class FlatButton : public QToolButton {
    Q_OBJECT
public:
    explicit FlatButton(QWidget* parent = nullptr);

protected:
    // Caption and glyph centred as one group, a soft highlight under the
    // mouse, and nothing at all otherwise.
    void paintEvent(QPaintEvent* event) override;
};

// Applies the pixel font sizes that layouts give as the dynamic property
// "pixelSize" (character height in pixels). The stand-ins for the layouts'
// font families are installed by installFontSubstitutes (ui/fontsubstitutes.h).
void applyPixelFonts(QWidget* root);

// Centres a secondary window over its parent window.
void centreOverParent(QWidget* window);
