// SPDX-License-Identifier: GPL-3.0-or-later
// The fifteen cells of a picture level being made, five by three. A cell
// takes picture files dropped from the file manager, and cells trade places
// when one is dragged onto another. The keyboard does the same: the arrow
// keys move between cells, Ctrl with an arrow carries the picture along,
// Space marks the right cell, Delete empties one.
#pragma once

#include <QFrame>
#include <QImage>
#include <QStringList>

#include <array>

class PictureCell : public QFrame {
    Q_OBJECT
public:
    PictureCell(int index, QWidget* parent);

    // 0-based.
    int index() const { return index_; }
    void display(const QString& file, const QImage& thumbnail, bool right);

    static constexpr const char* kCellMime = "application/x-quillory-cell";

signals:
    void filesDropped(int index, const QStringList& files);
    void cellDropped(int from, int to);
    void clicked(int index);

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The accessible name and the tip, from what the cell shows.
    void describe();

    int index_;
    QString file_;
    QImage thumbnail_;
    bool right_ = false;
    bool dropTarget_ = false;
    QPoint pressedAt_;
    bool pressed_ = false;
};

class CellGrid : public QWidget {
    Q_OBJECT
public:
    static constexpr int kColumns = 5;
    static constexpr int kRows = 3;

    explicit CellGrid(QWidget* parent = nullptr);

    // Shows the files and marks `answer` (1-based, 0 for none).
    void display(const std::array<QString, 15>& files, int answer);
    PictureCell* cell(int index) const { return cells_.at(std::size_t(index)); }
    // The cell with the keyboard's focus, or the last one clicked (0-based).
    int current() const { return current_; }
    void setCurrent(int index);

signals:
    void filesDropped(int index, const QStringList& files);
    // Cells `from` and `to` trade pictures.
    void swapRequested(int from, int to);
    void markRequested(int index);
    void clearRequested(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    std::array<PictureCell*, 15> cells_{};
    int current_ = 0;
};

// A picture file read small, for a cell or the preview: the reader decodes it
// straight to `size` where the format allows (a camera photo never sits in
// memory at full size). A null image when it cannot be read.
QImage thumbnail(const QString& file, QSize size);
