// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorapp/cellgrid.h"

#include "game/pictures.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

// Reads picture files small, and lets a grown-up fill and rearrange a level's fifteen pictures by
// mouse, by drag and drop or from the keyboard. CellGrid makes the cells and hands them files,
// thumbnails and the answer mark through display; a cell's picture is whatever it was last given.
// Input goes the other way: cells report clicks and drops as signals, the grid watches their focus
// and keys through an event filter, and it sends requests on as signals of its own. Neither class
// changes the level itself, so a swap or a mark shows once display is called again.
QImage thumbnail(const QString& file, QSize size) {
    if (file.isEmpty())
        return {};
    QImageReader reader(file);
    reader.setAutoTransform(true);
    // Read by content: a picture named .png that is a JPEG still shows.
    reader.setDecideFormatFromContent(true);
    // A picture more than twice as wide or high as `size` is shrunk while it is decoded. For a
    // size of 100 by 80, a photo of 4000 by 3000 is read at 200 by 150 and then stretched to 200
    // by 160.
    const QSize full = reader.size();
    if (full.isValid() && (full.width() > size.width() * 2 || full.height() > size.height() * 2))
        reader.setScaledSize(full.scaled(size * 2, Qt::KeepAspectRatio));
    else if (!full.isValid())
        reader.setScaledSize(size * 2);
    QImage image = reader.read();
    if (image.isNull())
        return {};
    return image.scaled(size * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

PictureCell::PictureCell(int index, QWidget* parent) : QFrame(parent), index_(index) {
    setObjectName(QStringLiteral("cell_%1").arg(index + 1));
    // The 8 extra pixels are a margin of 4 on each side, where paintEvent draws the green frame
    // and the focus line; its inner rectangle must change along with them.
    setFixedSize(game::kCellSize + QSize(8, 8));
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    display(QString(), QImage(), false);
}

// The thumbnail may be null although a file is named, when the file could not be read: the cell is
// then painted as an empty one, but its spoken name still holds the file's.
void PictureCell::display(const QString& file, const QImage& thumbnail, bool right) {
    file_ = file;
    thumbnail_ = thumbnail;
    right_ = right;
    describe();
    update();
}

void PictureCell::describe() {
    // What a screen reader says: the cell's number, its picture by the file's
    // name, and whether it is the right one.
    const QString number = QString::number(index_ + 1);
    const QString picture = QFileInfo(file_).completeBaseName();
    QString name;
    if (file_.isEmpty())
        name = right_ ? tr("Cell %1, empty, the right picture").arg(number)
                      : tr("Cell %1, empty").arg(number);
    else
        //: %2 is the picture's file name without its extension.
        name = right_ ? tr("Cell %1, %2, the right picture").arg(number, picture)
                      //: %2 is the picture's file name without its extension.
                      : tr("Cell %1, %2").arg(number, picture);
    setAccessibleName(name);
    setToolTip(file_.isEmpty() ? tr("Drop a picture here, or choose one from the library")
                               : QFileInfo(file_).fileName());
}

void PictureCell::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        describe();
    QFrame::changeEvent(event);
}

void PictureCell::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect inner = rect().adjusted(4, 4, -4, -4);
    if (thumbnail_.isNull()) {
        painter.fillRect(inner, palette().color(QPalette::AlternateBase));
        painter.setPen(QPen(palette().color(QPalette::Mid), 1, Qt::DashLine));
        painter.drawRect(inner.adjusted(0, 0, -1, -1));
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(inner, Qt::AlignCenter, QString::number(index_ + 1));
    } else {
        painter.drawImage(inner, thumbnail_);
    }
    if (right_) {
        painter.setPen(QPen(QColor(0x2e, 0x9e, 0x44), 4));
        // A pen 4 wide, centred 2 pixels in, covers just the margin and leaves the picture free.
        painter.drawRect(rect().adjusted(2, 2, -2, -2));
        // A check mark in the corner, so the mark is not told by colour alone.
        painter.setRenderHint(QPainter::Antialiasing);
        const QRect badge(width() - 26, 6, 20, 20);
        painter.setBrush(QColor(0x2e, 0x9e, 0x44));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(badge);
        painter.setPen(QPen(Qt::white, 2.5));
        painter.drawPolyline(
            QPolygon({badge.topLeft() + QPoint(5, 10), badge.topLeft() + QPoint(9, 14),
                      badge.topLeft() + QPoint(15, 6)}));
    }
    if (hasFocus() || dropTarget_) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        // The check mark's badge left a green brush behind, which would fill the whole cell here.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DotLine));
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

void PictureCell::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        pressedAt_ = event->position().toPoint();
        setFocus(Qt::MouseFocusReason);
    }
    QFrame::mousePressEvent(event);
}

void PictureCell::mouseMoveEvent(QMouseEvent* event) {
    // Until the pointer has gone the desktop's drag distance from the press, the gesture can still
    // end as a click. An empty cell has nothing to drag.
    if (!pressed_ || file_.isEmpty() ||
        (event->position().toPoint() - pressedAt_).manhattanLength() <
            QApplication::startDragDistance())
        return;
    // Cleared before the drag starts, so that a release reaching this cell afterwards does not
    // count as a click.
    pressed_ = false;
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(kCellMime), QByteArray::number(index_));
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    if (!thumbnail_.isNull())
        drag->setPixmap(QPixmap::fromImage(thumbnail_.scaled(game::kCellSize / 2)));
    drag->exec(Qt::MoveAction);
}

void PictureCell::mouseReleaseEvent(QMouseEvent* event) {
    if (pressed_ && event->button() == Qt::LeftButton)
        emit clicked(index_);
    pressed_ = false;
    QFrame::mouseReleaseEvent(event);
}

void PictureCell::dragEnterEvent(QDragEnterEvent* event) {
    const QMimeData* data = event->mimeData();
    if (data->hasFormat(QString::fromLatin1(kCellMime)) || data->hasUrls()) {
        dropTarget_ = true;
        update();
        event->acceptProposedAction();
    }
}

void PictureCell::dragLeaveEvent(QDragLeaveEvent* /*event*/) {
    dropTarget_ = false;
    update();
}

void PictureCell::dropEvent(QDropEvent* event) {
    dropTarget_ = false;
    update();
    const QMimeData* data = event->mimeData();
    if (data->hasFormat(QString::fromLatin1(kCellMime))) {
        bool ok = false;
        // The number is the one that mouseMoveEvent wrote as decimal text. Data that is no number,
        // or a cell dropped on itself, asks for no swap.
        const int from = data->data(QString::fromLatin1(kCellMime)).toInt(&ok);
        if (ok && from != index_)
            emit cellDropped(from, index_);
        event->acceptProposedAction();
        return;
    }
    // Web addresses are passed over; when no local file is left, the drop is not accepted.
    QStringList files;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            files << url.toLocalFile();
    }
    if (!files.isEmpty()) {
        emit filesDropped(index_, files);
        event->acceptProposedAction();
    }
}

CellGrid::CellGrid(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("cells"));
    retranslate();
    auto* layout = new QGridLayout(this);
    layout->setSpacing(4);
    layout->setContentsMargins(0, 0, 0, 0);
    // Index k lies in row k / 5 and column k % 5, so index 7 is in the second row, third column.
    // The tab order set below follows the same reading order.
    for (int k = 0; k < 15; ++k) {
        auto* cell = new PictureCell(k, this);
        cells_.at(std::size_t(k)) = cell;
        layout->addWidget(cell, k / kColumns, k % kColumns);
        cell->installEventFilter(this);
        connect(cell, &PictureCell::filesDropped, this, &CellGrid::filesDropped);
        connect(cell, &PictureCell::cellDropped, this, &CellGrid::swapRequested);
        connect(cell, &PictureCell::clicked, this, &CellGrid::setCurrent);
    }
    for (int k = 0; k + 1 < 15; ++k)
        setTabOrder(cells_.at(std::size_t(k)), cells_.at(std::size_t(k) + 1));
}

void CellGrid::retranslate() {
    setAccessibleName(tr("Pictures of the level"));
}

void CellGrid::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void CellGrid::display(const std::array<QString, 15>& files, int answer) {
    for (std::size_t k = 0; k < 15; ++k)
        cells_.at(k)->display(files.at(k), thumbnail(files.at(k), game::kCellSize),
                              int(k) + 1 == answer);
}

// The index must be 0 to 14, else `at` throws. current_ is set first, so it is right even when the
// cell cannot take the focus yet; the FocusIn that may follow sets the same value again.
void CellGrid::setCurrent(int index) {
    current_ = index;
    if (!cells_.at(std::size_t(index))->hasFocus())
        cells_.at(std::size_t(index))->setFocus(Qt::OtherFocusReason);
}

bool CellGrid::eventFilter(QObject* watched, QEvent* event) {
    auto* cell = qobject_cast<PictureCell*>(watched);
    if (cell == nullptr)
        return false;
    if (event->type() == QEvent::FocusIn) {
        current_ = cell->index();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const int at = cell->index();
    // Movement stops at the edges: from index 7, Right leads to 8, but from index 9, the end of
    // its row, it stays at 9.
    int row = at / kColumns;
    int column = at % kColumns;
    switch (key->key()) {
    case Qt::Key_Left:
        column = std::max(0, column - 1);
        break;
    case Qt::Key_Right:
        column = std::min(kColumns - 1, column + 1);
        break;
    case Qt::Key_Up:
        row = std::max(0, row - 1);
        break;
    case Qt::Key_Down:
        row = std::min(kRows - 1, row + 1);
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit markRequested(at);
        return true;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        emit clearRequested(at);
        return true;
    default:
        return false;
    }
    const int to = row * kColumns + column;
    // The swap is asked for before the focus moves, so the focus ends on the cell that receives
    // the picture and a further Ctrl with an arrow carries it on.
    if (to != at && (key->modifiers() & Qt::ControlModifier))
        emit swapRequested(at, to);
    setCurrent(to);
    return true;
}
