// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorapp/levelpreview.h"

#include "game/pictures.h"
#include "game/sentence.h"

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
constexpr QRect kBlank{376, 32, 122, 25};
constexpr QRect kAfter{504, 32, 401, 27};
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

QRect LevelPreview::cellRect(int k) {
    return {kCellPlaces.at(std::size_t(k)), game::kCellSize};
}

void LevelPreview::showPictures(const std::array<QImage, 15>& cells, int answer) {
    showing_ = Showing::Pictures;
    cells_ = cells;
    answer_ = answer;
    update();
}

void LevelPreview::showSentence(const QString& before, const QString& after,
                                const std::array<QString, 8>& words) {
    showing_ = Showing::Sentence;
    before_ = before;
    after_ = after;
    words_ = words;
    update();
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
    return width * kPanel.height() / kPanel.width();
}

void LevelPreview::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The panel keeps its shape, centred in whatever room the window gives.
    const double scale =
        std::min(double(width()) / kPanel.width(), double(height()) / kPanel.height());
    const QSizeF shown = QSizeF(kPanel) * scale;
    painter.translate((width() - shown.width()) / 2, (height() - shown.height()) / 2);
    painter.scale(scale, scale);
    painter.fillRect(QRect(QPoint(0, 0), kPanel), QColor(0xf4, 0xf8, 0xff));
    painter.setPen(QColor(0xc8, 0xd4, 0xe8));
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
            if (k + 1 == answer_) {
                painter.setPen(QPen(QColor(0x2e, 0x9e, 0x44), 4));
                painter.drawRect(cell.adjusted(-3, -3, 2, 2));
            }
        }
        return;
    }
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
        const game::Position home = game::kHomePositions.at(k);
        const QRect box(QPoint(home.left, home.top), kWordSize);
        painter.fillRect(box, QColor(0xc0, 0xc0, 0xc0));
        painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, words_.at(k));
    }
}
