// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorapp/picturepage.h"

#include "editor/library.h"
#include "editorapp/cellgrid.h"
#include "editorapp/recordingrow.h"
#include "tools/picture_library.h"
#include "ui/guardedconnect.h"

#include <QBoxLayout>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

QMimeData* LibraryResults::mimeData(const QList<QListWidgetItem*>& items) const {
    auto* data = new QMimeData;
    QList<QUrl> urls;
    for (const QListWidgetItem* item : items)
        urls << QUrl::fromLocalFile(item->data(kFileRole).toString());
    data->setUrls(urls);
    return data;
}

QStringList LibraryResults::mimeTypes() const {
    return {QStringLiteral("text/uri-list")};
}

PicturePage::PicturePage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picturePage"));
    auto* page = new QHBoxLayout(this);

    auto* left = new QVBoxLayout;
    page->addLayout(left);
    auto* wordRow = new QHBoxLayout;
    auto* wordLabel = new QLabel(tr("&Word:"), this);
    word_ = new QLineEdit(this);
    word_->setObjectName(QStringLiteral("word"));
    word_->setAccessibleName(tr("Word"));
    word_->setPlaceholderText(tr("the word the game says"));
    word_->setMaxLength(60);
    wordLabel->setBuddy(word_);
    hear_ = new QPushButton(tr("&Hear it"), this);
    hear_->setObjectName(QStringLiteral("hear"));
    hear_->setAccessibleName(tr("Hear it"));
    hear_->setIcon(QIcon::fromTheme(QStringLiteral("audio-volume-high")));
    wordRow->addWidget(wordLabel);
    wordRow->addWidget(word_, 1);
    wordRow->addWidget(hear_);
    left->addLayout(wordRow);

    cells_ = new CellGrid(this);
    left->addWidget(cells_, 0, Qt::AlignLeft);
    auto* hint = new QLabel(tr("Drop pictures on the cells or drag one cell onto another. "
                               "Keys: arrows move, Ctrl+arrow carries the picture, "
                               "Space marks the right picture, Delete empties a cell."),
                            this);
    hint->setObjectName(QStringLiteral("cellsHint"));
    hint->setWordWrap(true);
    hint->setMaximumWidth(cells_->sizeHint().width());
    QFont small = hint->font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    hint->setFont(small);
    left->addWidget(hint);

    auto* cellButtons = new QHBoxLayout;
    open_ = new QPushButton(tr("&Open pictures…"), this);
    open_->setObjectName(QStringLiteral("openPictures"));
    mark_ = new QPushButton(tr("&Mark as right"), this);
    mark_->setObjectName(QStringLiteral("markRight"));
    clear_ = new QPushButton(tr("Empty &cell"), this);
    clear_->setObjectName(QStringLiteral("clearCell"));
    for (QPushButton* button : {open_, mark_, clear_}) {
        button->setAccessibleName(button->text().remove('&').remove(QChar(0x2026)));
        cellButtons->addWidget(button);
    }
    cellButtons->addStretch();
    left->addLayout(cellButtons);
    recording_ = new RecordingRow(this);
    left->addWidget(recording_);

    auto* libraryBox = new QGroupBox(tr("Picture library"), this);
    libraryBox->setObjectName(QStringLiteral("libraryBox"));
    auto* library = new QVBoxLayout(libraryBox);
    search_ = new QLineEdit(libraryBox);
    search_->setObjectName(QStringLiteral("librarySearch"));
    search_->setAccessibleName(tr("Search the picture library"));
    search_->setPlaceholderText(tr("Search by word, then press Enter"));
    search_->setClearButtonEnabled(true);
    library->addWidget(search_);
    searchNote_ = new QLabel(libraryBox);
    searchNote_->setObjectName(QStringLiteral("searchNote"));
    searchNote_->setWordWrap(true);
    searchNote_->setTextFormat(Qt::PlainText);
    library->addWidget(searchNote_);
    results_ = new LibraryResults(libraryBox);
    results_->setObjectName(QStringLiteral("libraryResults"));
    results_->setAccessibleName(tr("Pictures found"));
    results_->setAccessibleDescription(tr("Enter puts the picture into the chosen cell"));
    results_->setViewMode(QListView::IconMode);
    results_->setIconSize(QSize(64, 59));
    results_->setGridSize(QSize(92, 92));
    results_->setResizeMode(QListView::Adjust);
    results_->setMovement(QListView::Static);
    results_->setDragEnabled(true);
    results_->setDragDropMode(QAbstractItemView::DragOnly);
    results_->setWordWrap(true);
    results_->setMinimumWidth(200);
    library->addWidget(results_, 1);
    fill_ = new QPushButton(tr("Fill the &rest from the library"), libraryBox);
    fill_->setObjectName(QStringLiteral("fillRest"));
    fill_->setAccessibleName(tr("Fill the rest from the library"));
    library->addWidget(fill_);
    page->addWidget(libraryBox, 1);

    save_ = new QPushButton(tr("&Save level"), this);
    save_->setObjectName(QStringLiteral("save"));
    save_->setDefault(true);
    save_->setIcon(QIcon::fromTheme(QStringLiteral("document-save")));
    cellButtons->addWidget(save_);
    left->addStretch();

    setTabOrder(word_, hear_);
    setTabOrder(hear_, cells_->cell(0));
    setTabOrder(cells_->cell(14), open_);
    setTabOrder(open_, mark_);
    setTabOrder(mark_, clear_);
    setTabOrder(clear_, recording_->addButton());
    setTabOrder(recording_->removeButton(), save_);
    setTabOrder(save_, search_);
    setTabOrder(search_, results_);
    setTabOrder(results_, fill_);

    connectGuarded(word_, &QLineEdit::textEdited, this, [this](const QString& text) {
        form_.word = text;
        emit changed();
    });
    connectGuarded(hear_, &QPushButton::clicked, this,
                   [this] { emit hearRequested(word_->text().trimmed()); });
    connectGuarded(cells_, &CellGrid::filesDropped, this,
                   [this](int index, const QStringList& files) {
                       const QStringList refusals = placeFiles(index, files);
                       if (!refusals.isEmpty())
                           emit refused(refusals.join('\n'));
                   });
    connectGuarded(cells_, &CellGrid::swapRequested, this,
                   [this](int from, int to) { swapCells(from, to); });
    connectGuarded(cells_, &CellGrid::markRequested, this, [this](int k) { markRight(k); });
    connectGuarded(cells_, &CellGrid::clearRequested, this, [this](int k) { clearCell(k); });
    connectGuarded(open_, &QPushButton::clicked, this, [this] { openPictures(); });
    connectGuarded(mark_, &QPushButton::clicked, this, [this] { markRight(cells_->current()); });
    connectGuarded(clear_, &QPushButton::clicked, this, [this] { clearCell(cells_->current()); });
    connectGuarded(search_, &QLineEdit::returnPressed, this,
                   [this] { searchLibrary(search_->text()); });
    connectGuarded(results_, &QListWidget::itemActivated, this,
                   [this](QListWidgetItem* item) { takeResult(results_->row(item)); });
    connectGuarded(fill_, &QPushButton::clicked, this, [this] { emit fillRequested(); });
    connectGuarded(save_, &QPushButton::clicked, this, [this] { emit saveRequested(); });
    showForm();
}

void PicturePage::setForm(const PictureForm& form) {
    const bool newWord = form.word != form_.word;
    form_ = form;
    showForm();
    // The library's pictures of the word are at hand for the empty cells.
    if (newWord && library_ != nullptr && !form_.word.trimmed().isEmpty())
        searchLibrary(form_.word.trimmed());
    emit changed();
}

void PicturePage::setSaveText(const QString& text) {
    save_->setText(text);
    save_->setAccessibleName(QString(text).remove('&'));
}

void PicturePage::showForm() {
    if (word_->text() != form_.word)
        word_->setText(form_.word);
    cells_->display(form_.files, form_.answer);
    recording_->setRecording(form_.recording);
}

void PicturePage::setRecording(const QString& file) {
    form_.recording = file;
    showForm();
    emit changed();
}

QStringList PicturePage::placeFiles(int index, const QStringList& files) {
    QStringList refusals;
    int next = index;
    bool first = true;
    for (const QString& file : files) {
        QString refusal;
        const QString taken = takePicture ? takePicture(file, &refusal) : file;
        if (taken.isEmpty()) {
            refusals << refusal;
            continue;
        }
        // Further files go into the empty cells after the first.
        while (!first && next < 15 && !form_.files.at(std::size_t(next)).isEmpty())
            ++next;
        if (next >= 15) {
            refusals << tr("%1 was left out: there is no empty cell for it.")
                            .arg(QFileInfo(file).fileName());
            continue;
        }
        form_.files.at(std::size_t(next)) = taken;
        first = false;
        ++next;
    }
    showForm();
    emit changed();
    return refusals;
}

void PicturePage::swapCells(int from, int to) {
    std::swap(form_.files.at(std::size_t(from)), form_.files.at(std::size_t(to)));
    // The mark goes with its picture.
    if (form_.answer == from + 1)
        form_.answer = to + 1;
    else if (form_.answer == to + 1)
        form_.answer = from + 1;
    showForm();
    emit changed();
}

void PicturePage::markRight(int index) {
    form_.answer = index + 1;
    showForm();
    emit changed();
}

void PicturePage::clearCell(int index) {
    form_.files.at(std::size_t(index)).clear();
    showForm();
    emit changed();
}

void PicturePage::openPictures() {
    if (!choosePictureFiles)
        return;
    const QStringList files = choosePictureFiles();
    if (files.isEmpty())
        return;
    const QStringList refusals = placeFiles(cells_->current(), files);
    if (!refusals.isEmpty())
        emit refused(refusals.join('\n'));
}

void PicturePage::searchLibrary(const QString& word) {
    search_->setText(word);
    results_->clear();
    if (library_ == nullptr) {
        searchNote_->setText(tr("The picture library is not installed."));
        return;
    }
    const std::string wanted = word.trimmed().toStdString();
    if (wanted.empty()) {
        searchNote_->setText(tr("Type a word to search for."));
        return;
    }
    const std::vector<const tools::LibraryPicture*> found =
        editor::searchLibrary(*library_, wanted);
    for (const tools::LibraryPicture* picture : found) {
        const QString file = QString::fromStdString(picture->file);
        auto* item = new QListWidgetItem(QIcon(QPixmap::fromImage(thumbnail(file, {64, 59}))),
                                         QString::fromStdString(picture->word), results_);
        item->setData(LibraryResults::kFileRole, file);
        item->setToolTip(QString::fromStdString(picture->word + " (" + picture->theme + ")"));
    }
    if (found.empty())
        searchNote_->setText(tr("No picture of \"%1\" in the library.").arg(word.trimmed()));
    else
        searchNote_->setText(
            (found.size() == 1 ? tr("1 picture") : tr("%1 pictures").arg(found.size())) +
            tr(": Enter or a drag puts one into a cell."));
    if (results_->count() > 0)
        results_->setCurrentRow(0);
}

void PicturePage::takeResult(int row) {
    QListWidgetItem* item = results_->item(row);
    if (item == nullptr)
        return;
    const int cell = cells_->current();
    placeFiles(cell, {item->data(LibraryResults::kFileRole).toString()});
    // The next pick goes into the next empty cell.
    for (int k = 1; k <= 15; ++k) {
        const int next = (cell + k) % 15;
        if (form_.files.at(std::size_t(next)).isEmpty()) {
            cells_->setCurrent(next);
            results_->setFocus();
            break;
        }
    }
}
