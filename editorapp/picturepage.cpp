// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorapp/picturepage.h"

#include "editor/library.h"
#include "editorapp/cellgrid.h"
#include "editorapp/recordingrow.h"
#include "game/languages.h"
#include "tools/picture_library.h"
#include "ui/guardedconnect.h"
#include "ui_picturepage.h"

#include <QEvent>
#include <QFileInfo>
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

PicturePage::PicturePage(QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::PicturePage>()) {
    ui_->setupUi(this);
    // The hint reads a little smaller than the page, and no wider than the
    // cells it explains.
    QLabel* hint = ui_->cellsHint;
    QFont small = hint->font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    hint->setFont(small);
    hint->setMaximumWidth(ui_->cells->sizeHint().width());

    // Through the cells and the recording's buttons, which the layout does
    // not see.
    setTabOrder(ui_->word, ui_->hear);
    setTabOrder(ui_->hear, ui_->gloss);
    setTabOrder(ui_->gloss, ui_->cells->cell(0));
    setTabOrder(ui_->cells->cell(14), ui_->openPictures);
    setTabOrder(ui_->openPictures, ui_->markRight);
    setTabOrder(ui_->markRight, ui_->clearCell);
    setTabOrder(ui_->clearCell, ui_->recordingRow->addButton());
    setTabOrder(ui_->recordingRow->removeButton(), ui_->save);
    setTabOrder(ui_->save, ui_->librarySearch);
    setTabOrder(ui_->librarySearch, ui_->libraryResults);
    setTabOrder(ui_->libraryResults, ui_->fillRest);

    connectGuarded(ui_->word, &QLineEdit::textEdited, this, [this](const QString& text) {
        form_.word = text;
        emit changed();
    });
    // Kept whole as typed, however long: a meaning too long for a level is
    // refused at the save with the reason, and nothing typed is lost.
    connectGuarded(ui_->gloss, &QLineEdit::textEdited, this, [this](const QString& text) {
        form_.gloss = text;
        emit changed();
    });
    connectGuarded(ui_->hear, &QPushButton::clicked, this,
                   [this] { emit hearRequested(ui_->word->text().trimmed()); });
    CellGrid* cells = ui_->cells;
    connectGuarded(cells, &CellGrid::filesDropped, this,
                   [this](int index, const QStringList& files) {
                       const QStringList refusals = placeFiles(index, files);
                       if (!refusals.isEmpty())
                           emit refused(refusals.join('\n'));
                   });
    connectGuarded(cells, &CellGrid::swapRequested, this,
                   [this](int from, int to) { swapCells(from, to); });
    connectGuarded(cells, &CellGrid::markRequested, this, [this](int k) { markRight(k); });
    connectGuarded(cells, &CellGrid::clearRequested, this, [this](int k) { clearCell(k); });
    connectGuarded(ui_->openPictures, &QPushButton::clicked, this, [this] { openPictures(); });
    connectGuarded(ui_->markRight, &QPushButton::clicked, this,
                   [this] { markRight(ui_->cells->current()); });
    connectGuarded(ui_->clearCell, &QPushButton::clicked, this,
                   [this] { clearCell(ui_->cells->current()); });
    connectGuarded(ui_->librarySearch, &QLineEdit::returnPressed, this,
                   [this] { searchLibrary(ui_->librarySearch->text()); });
    connectGuarded(ui_->libraryResults, &QListWidget::itemActivated, this,
                   [this](QListWidgetItem* item) { takeResult(ui_->libraryResults->row(item)); });
    connectGuarded(ui_->fillRest, &QPushButton::clicked, this, [this] { emit fillRequested(); });
    connectGuarded(ui_->save, &QPushButton::clicked, this, [this] { emit saveRequested(); });
    showGlossField();
    showForm();
}

PicturePage::~PicturePage() = default;

CellGrid* PicturePage::cells() const {
    return ui_->cells;
}

RecordingRow* PicturePage::recordingRow() const {
    return ui_->recordingRow;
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

void PicturePage::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ui_->retranslateUi(this);
        if (!saveText_.isEmpty())
            setSaveText(saveText_);
        showGlossField();
        showSearchNote();
        describeResults();
    }
    QWidget::changeEvent(event);
}

void PicturePage::setSaveText(const QString& text) {
    saveText_ = text;
    ui_->save->setText(text);
    ui_->save->setAccessibleName(QString(text).remove('&'));
}

void PicturePage::setGlossLanguage(const QString& language) {
    glossLanguage_ = language == game::kEnglish ? QString() : language;
    showGlossField();
}

void PicturePage::showGlossField() {
    const bool shown = !glossLanguage_.isEmpty();
    ui_->glossLabel->setVisible(shown);
    ui_->gloss->setVisible(shown);
    if (!shown)
        return;
    const QString name = game::languageName(glossLanguage_);
    //: %1 is a language's name in itself, such as "Deutsch".
    ui_->glossLabel->setText(tr("Meaning in %1:").arg(name));
    //: %1 is a language's name in itself, such as "Deutsch".
    ui_->gloss->setAccessibleName(tr("Meaning in %1").arg(name));
    //: %1 is a language's name in itself, such as "Deutsch".
    ui_->gloss->setAccessibleDescription(
        tr("What the word means in %1. The game shows and says it after a right answer; "
           "leave it empty for none.")
            .arg(name));
    //: %1 is a language's name in itself, such as "Deutsch".
    ui_->gloss->setPlaceholderText(tr("the word in %1").arg(name));
}

void PicturePage::showForm() {
    if (ui_->word->text() != form_.word)
        ui_->word->setText(form_.word);
    if (ui_->gloss->text() != form_.gloss)
        ui_->gloss->setText(form_.gloss);
    ui_->cells->display(form_.files, form_.answer);
    ui_->recordingRow->setRecording(form_.recording);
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
    const QStringList refusals = placeFiles(ui_->cells->current(), files);
    if (!refusals.isEmpty())
        emit refused(refusals.join('\n'));
}

void PicturePage::searchLibrary(const QString& word) {
    ui_->librarySearch->setText(word);
    ui_->libraryResults->clear();
    searchedWord_ = word.trimmed();
    if (library_ == nullptr) {
        searchNote_ = SearchNote::NoLibrary;
        showSearchNote();
        return;
    }
    const std::string wanted = searchedWord_.toStdString();
    if (wanted.empty()) {
        searchNote_ = SearchNote::NoWord;
        showSearchNote();
        return;
    }
    const std::vector<const tools::LibraryPicture*> found =
        editor::searchLibrary(*library_, wanted);
    for (const tools::LibraryPicture* picture : found) {
        const QString file = QString::fromStdString(picture->file);
        auto* item =
            new QListWidgetItem(QIcon(QPixmap::fromImage(thumbnail(file, {64, 59}))),
                                QString::fromStdString(picture->word), ui_->libraryResults);
        item->setData(LibraryResults::kFileRole, file);
        item->setData(LibraryResults::kThemeRole, QString::fromStdString(picture->theme));
    }
    describeResults();
    foundCount_ = int(found.size());
    searchNote_ = found.empty() ? SearchNote::NothingFound : SearchNote::Found;
    showSearchNote();
    if (ui_->libraryResults->count() > 0)
        ui_->libraryResults->setCurrentRow(0);
}

void PicturePage::describeResults() {
    QListWidget* results = ui_->libraryResults;
    for (int row = 0; row < results->count(); ++row) {
        QListWidgetItem* item = results->item(row);
        //: A library picture's tip: %1 is its word, %2 its theme.
        item->setToolTip(
            tr("%1 (%2)").arg(item->text(), item->data(LibraryResults::kThemeRole).toString()));
    }
}

void PicturePage::showSearchNote() {
    QString note;
    switch (searchNote_) {
    case SearchNote::None:
        return;
    case SearchNote::NoLibrary:
        note = tr("The picture library is not installed.");
        break;
    case SearchNote::NoWord:
        note = tr("Type a word to search for.");
        break;
    case SearchNote::NothingFound:
        note = tr("No picture of \"%1\" in the library.").arg(searchedWord_);
        break;
    case SearchNote::Found:
        note = foundCount_ == 1
                   ? tr("1 picture: Enter or a drag puts one into a cell.")
                   : tr("%1 pictures: Enter or a drag puts one into a cell.").arg(foundCount_);
        break;
    }
    ui_->searchNote->setText(note);
}

void PicturePage::takeResult(int row) {
    QListWidgetItem* item = ui_->libraryResults->item(row);
    if (item == nullptr)
        return;
    const int cell = ui_->cells->current();
    placeFiles(cell, {item->data(LibraryResults::kFileRole).toString()});
    // The next pick goes into the next empty cell.
    for (int k = 1; k <= 15; ++k) {
        const int next = (cell + k) % 15;
        if (form_.files.at(std::size_t(next)).isEmpty()) {
            ui_->cells->setCurrent(next);
            ui_->libraryResults->setFocus();
            break;
        }
    }
}
