// SPDX-License-Identifier: GPL-3.0-or-later
// The level as the game shows it: the fifteen cells of a picture level at the
// game's places and sizes, or a sentence with its blank and eight words. It
// draws the game's 961 x 272 panel scaled to fit, so a grown-up sees at once
// whether a picture reads at cell size or a word overflows its box.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include <array>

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

    enum class Showing { Nothing, Pictures, Sentence };
    Showing showing_ = Showing::Nothing;
    std::array<QImage, 15> cells_;
    int answer_ = 0;
    QString before_;
    QString after_;
    std::array<QString, 8> words_;
};
