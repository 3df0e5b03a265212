// SPDX-License-Identifier: GPL-3.0-or-later
// The level as the game shows it: the fifteen cells of a picture level at the
// game's places and sizes, or a sentence with its blank and eight words. It
// draws the game's 961 x 272 panel scaled to fit, so a grown-up sees at once
// whether a picture reads at cell size or a word overflows its box. The
// further kinds show their own panel (game/tilelayout.h) as a child meets
// it: the picture, the slots empty, the tiles as they first lie, or the
// four words.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>

class QPainter;

class LevelPreview : public QWidget {
    Q_OBJECT
public:
    explicit LevelPreview(QWidget* parent = nullptr);

    // Empty images stand for empty cells; `answer` (1-15, 0 for none) is
    // outlined, which the game of course does not do.
    void showPictures(const std::array<QImage, 15>& cells, int answer);
    void showSentence(const QString& before, const QString& after,
                      const std::array<QString, 8>& words);
    void showNothing();
    // `letters` empty slots above `tiles`, in the order they lie.
    void showSpelling(const QImage& picture, int letters, const QStringList& tiles);
    // As many empty slots as `tiles`.
    void showOrder(const QStringList& tiles);
    // `right` (1-4, 0 for none) is outlined, as a picture level's answer is.
    void showChoice(const QImage& picture, const std::array<QString, 4>& words, int right);

    // What the further kinds' panel shows: the empty slots, and the tiles
    // in the order they lie or the four words.
    int slotCount() const { return slots_; }
    QStringList tiles() const;

    // The game's panel, in its own pixels.
    static constexpr QSize kPanel{961, 272};
    // Cell k's place (0-based) in the panel, as the game lays it out.
    static QRect cellRect(int k);

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void retranslate();

    void paintTiles(QPainter& painter);

    enum class Showing { Nothing, Pictures, Sentence, Spelling, Order, Choice };
    Showing showing_ = Showing::Nothing;
    std::array<QImage, 15> cells_;
    int answer_ = 0;
    QString before_;
    QString after_;
    std::array<QString, 8> words_;
    // The further kinds.
    QImage picture_;
    int slots_ = 0;
    QStringList tiles_;
    std::array<QString, 4> choices_;
};
