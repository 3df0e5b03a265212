// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorapp/wordpicture.h"

#include "editor/library.h"
#include "editorapp/cellgrid.h"
#include "editorapp/picturepage.h"
#include "tools/picture_library.h"
#include "ui/guardedconnect.h"
#include "ui_wordpicture.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QMimeData>
#include <QUrl>

namespace {
constexpr QSize kShown{120, 120};
}

WordPicture::WordPicture(QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::WordPicture>()) {
    ui_->setupUi(this);
    setAcceptDrops(true);
    ui_->picture->setFixedSize(kShown + QSize(4, 4));
    connectGuarded(ui_->openPicture, &QPushButton::clicked, this, [this] {
        if (!choosePictureFiles)
            return;
        const QStringList files = choosePictureFiles();
        if (!files.isEmpty())
            place(files.front());
    });
    connectGuarded(ui_->removePicture, &QPushButton::clicked, this, [this] {
        file_.clear();
        showFile();
        emit changed();
    });
    connectGuarded(ui_->pictureSearch, &QLineEdit::returnPressed, this,
                   [this] { searchLibrary(ui_->pictureSearch->text()); });
    connectGuarded(ui_->pictureResults, &QListWidget::itemActivated, this,
                   [this](QListWidgetItem* item) { takeResult(ui_->pictureResults->row(item)); });
    showFile();
}

WordPicture::~WordPicture() = default;

void WordPicture::setFile(const QString& file) {
    file_ = file;
    showFile();
}

void WordPicture::showFile() {
    const QImage image = thumbnail(file_, kShown);
    if (image.isNull()) {
        ui_->picture->setPixmap(QPixmap());
        ui_->picture->setText(file_.isEmpty() ? tr("No picture yet")
                                              : tr("This picture cannot be shown"));
    } else {
        QPixmap shown =
            QPixmap::fromImage(image.scaled(kShown, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        ui_->picture->setPixmap(shown);
    }
    ui_->removePicture->setEnabled(!file_.isEmpty());
}

void WordPicture::place(const QString& file) {
    QString refusal;
    const QString taken = takePicture ? takePicture(file, &refusal) : file;
    if (taken.isEmpty()) {
        emit refused(refusal);
        return;
    }
    file_ = taken;
    showFile();
    emit changed();
}

void WordPicture::suggest(const QString& word) {
    const QString text = ui_->pictureSearch->text().trimmed();
    if (library_ == nullptr || word.trimmed().isEmpty() || (!text.isEmpty() && text != suggested_))
        return;
    suggested_ = word.trimmed();
    searchLibrary(suggested_);
}

void WordPicture::searchLibrary(const QString& word) {
    ui_->pictureSearch->setText(word);
    ui_->pictureResults->clear();
    searchedWord_ = word.trimmed();
    if (library_ == nullptr) {
        searchNote_ = SearchNote::NoLibrary;
        showSearchNote();
        return;
    }
    if (searchedWord_.isEmpty()) {
        searchNote_ = SearchNote::NoWord;
        showSearchNote();
        return;
    }
    const auto found = editor::searchLibrary(*library_, searchedWord_.toStdString());
    for (const tools::LibraryPicture* picture : found) {
        const QString file = QString::fromStdString(picture->file);
        auto* item =
            new QListWidgetItem(QIcon(QPixmap::fromImage(thumbnail(file, {64, 59}))),
                                QString::fromStdString(picture->word), ui_->pictureResults);
        item->setData(LibraryResults::kFileRole, file);
        item->setData(LibraryResults::kThemeRole, QString::fromStdString(picture->theme));
    }
    describeResults();
    foundCount_ = int(found.size());
    searchNote_ = found.empty() ? SearchNote::NothingFound : SearchNote::Found;
    showSearchNote();
    if (ui_->pictureResults->count() > 0)
        ui_->pictureResults->setCurrentRow(0);
}

void WordPicture::showSearchNote() {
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
        note = foundCount_ == 1 ? tr("1 picture: Enter or a drag makes it the level's picture.")
                                : tr("%1 pictures: Enter or a drag makes one the level's picture.")
                                      .arg(foundCount_);
        break;
    }
    ui_->pictureSearchNote->setText(note);
}

void WordPicture::describeResults() {
    const QListWidget* results = ui_->pictureResults;
    for (int row = 0; row < results->count(); ++row) {
        QListWidgetItem* item = results->item(row);
        //: A library picture's tip: %1 is its word, %2 its theme.
        item->setToolTip(
            tr("%1 (%2)").arg(item->text(), item->data(LibraryResults::kThemeRole).toString()));
    }
}

void WordPicture::takeResult(int row) {
    const QListWidgetItem* item = ui_->pictureResults->item(row);
    if (item != nullptr)
        place(item->data(LibraryResults::kFileRole).toString());
}

void WordPicture::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ui_->retranslateUi(this);
        showFile();
        showSearchNote();
        describeResults();
    }
    QWidget::changeEvent(event);
}

void WordPicture::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void WordPicture::dropEvent(QDropEvent* event) {
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile()) {
            event->acceptProposedAction();
            place(url.toLocalFile());
            return;
        }
    }
}
