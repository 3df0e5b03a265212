// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorapp/levellist.h"

#include "editorapp/cellgrid.h"

#include <QColor>
#include <QFileInfo>

namespace {
// Feeds the levels to a view as a flat table and narrows it by a search word and by problems. The
// model answers cell by cell from its entries and reads a thumbnail when its cell is first asked
// for, keeping it in a cache that setLevels() empties. The filter sits on top and reads the
// entries straight from the model instead of through data(). Rows from rowOf() are the model's
// own, so a view on the filter has to map them.
constexpr QSize kThumbnail{44, 40};
}

void LevelListModel::setLevels(std::vector<LevelEntry> levels) {
    // The swap stays between the two reset calls, so that views drop their old indexes and ask for
    // everything again.
    beginResetModel();
    levels_ = std::move(levels);
    // A saved level keeps its picture paths but not their content.
    thumbnails_.clear();
    endResetModel();
}

int LevelListModel::rowOf(int number) const {
    for (std::size_t row = 0; row < levels_.size(); ++row) {
        if (levels_[row].number == number)
            return int(row);
    }
    return -1;
}

int LevelListModel::rowCount(const QModelIndex& parent) const {
    // A flat table has no child rows, so a valid parent gets 0.
    return parent.isValid() ? 0 : int(levels_.size());
}

int LevelListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant LevelListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(levels_.size()))
        return {};
    const LevelEntry& level = levels_[std::size_t(index.row())];
    // Answered before the column is looked at, so the number can be read from any cell of the row.
    if (role == kNumberRole)
        return level.number;
    switch (index.column()) {
    case Number:
        if (role == Qt::DisplayRole)
            return level.number;
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        break;
    case Thumbnail:
        if (role == Qt::DecorationRole && level.picture && !level.thumbnailFile.isEmpty())
            return thumbnailOf(level.thumbnailFile);
        if (role == Qt::AccessibleTextRole)
            //: What a screen reader says for the list's thumbnail.
            return level.picture ? tr("Right picture") : tr("No picture");
        // Leaves a margin around the thumbnail: 44 by 40 becomes 52 by 46.
        if (role == Qt::SizeHintRole)
            return kThumbnail + QSize(8, 6);
        break;
    case Type:
        if (role == Qt::DisplayRole)
            return level.typeName;
        break;
    case Text:
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
            return level.text;
        break;
    case Problems:
        if (role == Qt::DisplayRole)
            //: The level has no problems.
            return level.problems.isEmpty() ? tr("None") : level.problems.join(QStringLiteral(" "));
        // The tool tip gives each problem its own line, where the cell runs them together.
        if (role == Qt::ToolTipRole && !level.problems.isEmpty())
            return level.problems.join(QStringLiteral("\n"));
        if (role == Qt::ForegroundRole && !level.problems.isEmpty())
            return QColor(0xb0, 0x1c, 0x1c);
        break;
    default:
        break;
    }
    return {};
}

// Only the headers are announced; type names and problems are stored texts and stay as they are
// until setLevels() brings new ones.
void LevelListModel::retranslate() {
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

QVariant LevelListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Number:
        //: The list's column of level numbers.
        return tr("Level");
    case Thumbnail:
        //: The list's column of the right pictures.
        return tr("Picture");
    case Type:
        return tr("Type");
    case Text:
        return tr("Word or sentence");
    case Problems:
        return tr("Problems");
    default:
        return {};
    }
}

QPixmap LevelListModel::thumbnailOf(const QString& file) const {
    auto found = thumbnails_.constFind(file);
    if (found != thumbnails_.constEnd())
        return *found;
    const QImage image = thumbnail(file, kThumbnail);
    // scaled() stretches to exactly 44 by 40. A file that cannot be read is cached as a null
    // pixmap, so it is not tried again at each repaint.
    QPixmap pixmap = image.isNull() ? QPixmap() : QPixmap::fromImage(image.scaled(kThumbnail));
    thumbnails_.insert(file, pixmap);
    return pixmap;
}

void LevelFilter::setWord(const QString& word) {
    word_ = word.trimmed();
    invalidateFilter();
}

void LevelFilter::setProblems(Problems problems) {
    problems_ = problems;
    invalidateFilter();
}

bool LevelFilter::filterAcceptsRow(int sourceRow, const QModelIndex& /*sourceParent*/) const {
    const auto* levels = qobject_cast<const LevelListModel*>(sourceModel());
    // With a source of another class there is no entry to judge, so the row is kept.
    if (levels == nullptr || sourceRow >= int(levels->levels().size()))
        return true;
    const LevelEntry& level = levels->levels()[std::size_t(sourceRow)];
    // The word may be part of the text or of a problem, in any case, but a number must match
    // whole: "1" finds level 1 by its number, not level 12.
    if (!word_.isEmpty() && !level.text.contains(word_, Qt::CaseInsensitive) &&
        !level.problems.join(' ').contains(word_, Qt::CaseInsensitive) &&
        QString::number(level.number) != word_)
        return false;
    switch (problems_) {
    case Problems::With:
        return !level.problems.isEmpty();
    case Problems::Without:
        return level.problems.isEmpty();
    case Problems::Any:
        break;
    }
    return true;
}
