// SPDX-License-Identifier: GPL-3.0-or-later
// The list of levels: number, a thumbnail of the right picture, type, word
// or sentence, and the problems the game's check finds, with a filter by
// word and by problem on top.
#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QPixmap>
#include <QSortFilterProxyModel>
#include <QStringList>

#include <vector>

struct LevelEntry {
    int number = 0;
    bool picture = true;
    QString typeName;
    // The word of a picture level, the sentence of a sentence level.
    QString text;
    // The right picture of a picture level, for the thumbnail; may be empty.
    QString thumbnailFile;
    QStringList problems;
};

class LevelListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Number, Thumbnail, Type, Text, Problems, ColumnCount };
    static constexpr int kNumberRole = Qt::UserRole + 1;

    using QAbstractTableModel::QAbstractTableModel;

    void setLevels(std::vector<LevelEntry> levels);
    const std::vector<LevelEntry>& levels() const { return levels_; }
    // The row of level `number`, or -1.
    int rowOf(int number) const;
    // The headers are asked again, in the language now in use.
    void retranslate();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QPixmap thumbnailOf(const QString& file) const;

    std::vector<LevelEntry> levels_;
    // Thumbnails are read when first shown, so a list of hundreds of levels
    // opens at once.
    mutable QHash<QString, QPixmap> thumbnails_;
};

class LevelFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    enum class Problems { Any, With, Without };

    using QSortFilterProxyModel::QSortFilterProxyModel;

    void setWord(const QString& word);
    void setProblems(Problems problems);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QString word_;
    Problems problems_ = Problems::Any;
};
