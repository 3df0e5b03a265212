// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorapp/levelpreview.h"

#include "game/pictures.h"
#include "game/sentence.h"
#include "game/tilelayout.h"

#include <QEvent>
#include <QPainter>

namespace {

// The game's picture panel: seven cells above, eight below.
constexpr std::array<QPoint, 15> kCellPlaces{{{96, 8},
                                              {216, 8},
                                              {337, 8},
                                              {456, 8},
                                              {576, 8},
                                              {697, 8},
                                              {817, 8},
                                              {40, 119},
                                              {160, 119},
                                              {281, 119},
                                              {400, 119},
                                              {520, 119},
                                              {641, 119},
                                              {761, 119},
                                              {864, 119}}};

// The sentence panel: the text before the blank (right-aligned), the blank,
// the text after it; the eight word options rest where the game puts them.
constexpr QRect kBefore{32, 32, 325, 27};
// In panel pixels: the text before ends at 32 + 325 = 357, the blank spans 376 to 498 and the text
// after starts at 504, so the three rectangles stay apart.
constexpr QRect kBlank{376, 32, 122, 25};
constexpr QRect kAfter{504, 32, 401, 27};
// The same size as the blank.
constexpr QSize kWordSize{122, 25};

} // namespace

LevelPreview::LevelPreview(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("preview"));
    retranslate();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setMinimumSize(kPanel / 4);
}

void LevelPreview::retranslate() {
    setAccessibleName(tr("Preview"));
    setAccessibleDescription(tr("The level as the game will show it"));
}

void LevelPreview::changeEvent(QEvent* event) {
    // The placeholder is painted in the language of the moment.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// The result is in panel pixels, before paintEvent() scales. k runs from 0 to 14; 7 is the first
// cell of the lower row, and at() throws for a k outside the range.
QRect LevelPreview::cellRect(int k) {
    return {kCellPlaces.at(std::size_t(k)), game::kCellSize};
}

// Like the other show methods, this only stores the content and asks for a repaint. The answer
// counts from 1, so 0 marks no cell.
void LevelPreview::showPictures(const std::array<QImage, 15>& cells, int answer) {
    showing_ = Showing::Pictures;
    cells_ = cells;
    answer_ = answer;
    update();
}

void LevelPreview::showSentence(const QString& before, const QString& after,
                                const std::array<QString, 8>& words) {
    // Fields of the kind shown before keep their values; showing_ decides which ones are painted.
    showing_ = Showing::Sentence;
    before_ = before;
    after_ = after;
    words_ = words;
    update();
}

// letters is the number of empty slots and is independent of the number of tiles, which can be
// larger when there are extra letters.
void LevelPreview::showSpelling(const QImage& picture, int letters, const QStringList& tiles) {
    showing_ = Showing::Spelling;
    picture_ = picture;
    slots_ = letters;
    tiles_ = tiles;
    update();
}

void LevelPreview::showOrder(const QStringList& tiles) {
    showing_ = Showing::Order;
    picture_ = QImage();
    slots_ = int(tiles.size());
    tiles_ = tiles;
    update();
}

// right counts from 1 and shares answer_ with the picture panel, so each of the two methods has to
// set it anew.
void LevelPreview::showChoice(const QImage& picture, const std::array<QString, 4>& words,
                              int right) {
    showing_ = Showing::Choice;
    slots_ = 0;
    picture_ = picture;
    choices_ = words;
    answer_ = right;
    update();
}

QStringList LevelPreview::tiles() const {
    // showing_ is asked first because tiles_ still holds the strings of an earlier level after a
    // switch to another kind.
    if (showing_ == Showing::Choice)
        return {choices_.begin(), choices_.end()};
    return showing_ == Showing::Spelling || showing_ == Showing::Order ? tiles_ : QStringList();
}

void LevelPreview::showNothing() {
    showing_ = Showing::Nothing;
    cells_ = {};
    update();
}

QSize LevelPreview::sizeHint() const {
    return kPanel * 3 / 4;
}

int LevelPreview::heightForWidth(int width) const {
    // Multiplied before dividing: in whole numbers, height / width alone would be cut to 0 for a
    // panel wider than it is high.
    return width * kPanel.height() / kPanel.width();
}

void LevelPreview::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (showing_ == Showing::Spelling || showing_ == Showing::Order ||
        showing_ == Showing::Choice) {
        // These kinds have a panel of another size, so they leave before the scaling below is
        // applied.
        paintTiles(painter);
        return;
    }
    // The panel keeps its shape, centred in whatever room the window gives.
    const double scale =
        std::min(double(width()) / kPanel.width(), double(height()) / kPanel.height());
    const QSizeF shown = QSizeF(kPanel) * scale;
    // The shift comes before the scaling because it is measured in widget pixels; after scale() it
    // would be scaled too. From here on everything is drawn in panel pixels.
    painter.translate((width() - shown.width()) / 2, (height() - shown.height()) / 2);
    painter.scale(scale, scale);
    painter.fillRect(QRect(QPoint(0, 0), kPanel), QColor(0xf4, 0xf8, 0xff));
    painter.setPen(QColor(0xc8, 0xd4, 0xe8));
    // A one-pixel outline reaches one pixel past its rectangle on the right and below, so the size
    // is reduced by one to stay inside the panel.
    painter.drawRect(QRect(QPoint(0, 0), kPanel - QSize(1, 1)));

    if (showing_ == Showing::Nothing) {
        painter.setPen(palette().color(QPalette::PlaceholderText));
        QFont font = painter.font();
        font.setPixelSize(20);
        painter.setFont(font);
        painter.drawText(QRect(QPoint(0, 0), kPanel), Qt::AlignCenter,
                         tr("Choose a level, or make a new one"));
        return;
    }
    if (showing_ == Showing::Pictures) {
        for (int k = 0; k < 15; ++k) {
            const QRect cell = cellRect(k);
            const QImage& image = cells_.at(std::size_t(k));
            if (image.isNull()) {
                painter.fillRect(cell, QColor(0xe2, 0xe6, 0xee));
                painter.setPen(QPen(QColor(0xa0, 0xa8, 0xb8), 1, Qt::DashLine));
                painter.drawRect(cell.adjusted(0, 0, -1, -1));
            } else {
                // The game stretches a picture to its cell, whatever its shape.
                painter.drawImage(cell, image);
            }
            // The frame lies outside the picture: for a cell starting at x = 96, the 4-pixel line
            // is centred on 93 and covers 91 to 95. An empty cell is framed too if it is the
            // answer.
            if (k + 1 == answer_) {
                painter.setPen(QPen(QColor(0x2e, 0x9e, 0x44), 4));
                painter.drawRect(cell.adjusted(-3, -3, 2, 2));
            }
        }
        return;
    }
    // Only a sentence gets this far, as the other kinds have returned above.
    QFont text = painter.font();
    text.setPixelSize(21);
    painter.setFont(text);
    painter.setPen(Qt::black);
    painter.drawText(kBefore, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, before_);
    painter.drawText(kAfter, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, after_);
    painter.fillRect(kBlank, QColor(0xa8, 0xa8, 0xff));
    QFont word = text;
    word.setPixelSize(19);
    painter.setFont(word);
    for (std::size_t k = 0; k < words_.size(); ++k) {
        // One home position for each of the eight options, in the order of words_; at() throws if
        // the table were shorter.
        const game::Position home = game::kHomePositions.at(k);
        const QRect box(QPoint(home.left, home.top), kWordSize);
        painter.fillRect(box, QColor(0xc0, 0xc0, 0xc0));
        painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, words_.at(k));
    }
}

namespace {

QRect rectOf(const game::TileRect& tile) {
    return {tile.left, tile.top, tile.width, tile.height};
}

// The picture kept in shape, centred in its place.
void drawPicture(QPainter& painter, const QRect& place, const QImage& picture) {
    // An empty place looks like an empty cell of the picture panel.
    if (picture.isNull()) {
        painter.fillRect(place, QColor(0xe2, 0xe6, 0xee));
        painter.setPen(QPen(QColor(0xa0, 0xa8, 0xb8), 1, Qt::DashLine));
        painter.drawRect(place.adjusted(0, 0, -1, -1));
        return;
    }
    QSize shown = picture.size();
    // A 200 by 100 picture in an 80 by 80 place becomes 80 by 40. A picture smaller than its place
    // is enlarged in the same way.
    shown.scale(place.size(), Qt::KeepAspectRatio);
    painter.drawImage(
        QRect(QPoint(0, 0), shown)
            .translated(place.center() - QPoint(shown.width() / 2, shown.height() / 2)),
        picture);
}

void drawSlot(QPainter& painter, const QRect& slot) {
    painter.fillRect(slot, Qt::white);
    painter.setPen(QPen(QColor(0x90, 0x98, 0xb0), 1, Qt::DashLine));
    painter.drawRect(slot.adjusted(0, 0, -1, -1));
}

void drawTile(QPainter& painter, const QRect& tile, const QString& text) {
    painter.setPen(QColor(0x8a, 0x6a, 0x2a));
    painter.setBrush(QColor(0xff, 0xe4, 0xa8));
    // The half-pixel inset puts the one-pixel outline on pixel centres, which keeps it sharp under
    // antialiasing at full scale.
    painter.drawRoundedRect(QRectF(tile).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    // The brush is cleared for the caller: paintTiles() draws the frame of the right word next,
    // and a brush left on would fill it over the tile's text.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(Qt::black);
    painter.drawText(tile, Qt::AlignCenter | Qt::TextSingleLine, text);
}

} // namespace

// The panel of the further kinds, in its own pixels.
void LevelPreview::paintTiles(QPainter& painter) {
    // A little larger than the first two types' panel, and fitted the same way.
    const QSize panel(game::kTilePanel.width, game::kTilePanel.height);
    const double scale =
        std::min(double(width()) / panel.width(), double(height()) / panel.height());
    const QSizeF shown = QSizeF(panel) * scale;
    painter.translate((width() - shown.width()) / 2, (height() - shown.height()) / 2);
    painter.scale(scale, scale);
    // Set after translate() and scale(), so the clip is in panel pixels; whatever a layout places
    // beyond the panel is cut off.
    painter.setClipRect(QRect(QPoint(0, 0), panel));
    painter.fillRect(QRect(QPoint(0, 0), panel), QColor(0xf4, 0xf8, 0xff));
    painter.setPen(QColor(0xc8, 0xd4, 0xe8));
    painter.drawRect(QRect(QPoint(0, 0), panel - QSize(1, 1)));

    QFont letters = painter.font();
    letters.setPixelSize(game::kLetterTilePixelSize);
    letters.setBold(true);
    QFont words = painter.font();
    words.setPixelSize(game::kWordTilePixelSize);

    game::TileLayout layout;
    if (showing_ == Showing::Spelling) {
        // A negative count cast to std::size_t would turn into a huge one, so it is raised to 0
        // first.
        layout = game::spellingLayout(std::size_t(std::max(0, slots_)), std::size_t(tiles_.size()));
        painter.setFont(letters);
    } else if (showing_ == Showing::Order) {
        // Measured with the same font the tiles are drawn with, and in panel pixels, since the
        // painter does the scaling. A different font here would give tiles that do not fit their
        // words.
        const QFontMetrics metrics(words);
        std::vector<int> widths;
        for (const QString& tile : tiles_)
            widths.push_back(metrics.horizontalAdvance(tile));
        // The widths are in the order of tiles_, which the drawing loop below relies on when it
        // pairs tile k with place k.
        layout = game::orderLayout(widths);
        painter.setFont(words);
    } else {
        layout = game::choiceLayout();
        painter.setFont(words);
    }
    if (showing_ != Showing::Order)
        drawPicture(painter, rectOf(layout.picture), picture_);
    // Slots are drawn before the tiles, so a tile that overlaps one lies on top.
    for (const game::TileRect& slot : layout.slotRects)
        drawSlot(painter, rectOf(slot));
    if (showing_ == Showing::Choice) {
        // Stops at the shorter of the two lists, so neither is read past its end.
        for (std::size_t k = 0; k < layout.tiles.size() && k < choices_.size(); ++k) {
            const QRect tile = rectOf(layout.tiles.at(k));
            drawTile(painter, tile, choices_.at(k));
            if (int(k) + 1 == answer_) {
                painter.setPen(QPen(QColor(0x2e, 0x9e, 0x44), 4));
                painter.drawRect(tile.adjusted(-3, -3, 2, 2));
            }
        }
        // A reading level ends here, without the button drawn below for the other two kinds.
        return;
    }
    // Tiles beyond the places the layout gives are not drawn. The font is the one chosen with the
    // layout: bold letters for spelling, word size for word order.
    for (qsizetype k = 0; k < tiles_.size() && k < qsizetype(layout.tiles.size()); ++k)
        drawTile(painter, rectOf(layout.tiles.at(std::size_t(k))), tiles_.at(k));
    // A width of 0 means that the layout has no button.
    if (layout.verify.width > 0) {
        const QRect verify = rectOf(layout.verify);
        painter.setFont(words);
        painter.setPen(QColor(0x80, 0x80, 0x80));
        painter.setBrush(QColor(0xe8, 0xe8, 0xe8));
        painter.drawRect(verify.adjusted(0, 0, -1, -1));
        painter.setBrush(Qt::NoBrush);
        QFont button = words;
        button.setPixelSize(15);
        painter.setFont(button);
        painter.setPen(Qt::black);
        //: The game's button that checks the child's answer, as the preview draws it.
        painter.drawText(verify, Qt::AlignCenter | Qt::TextSingleLine, tr("Verify"));
    }
}
