// SPDX-License-Identifier: GPL-3.0-or-later
// The one picture of a spelling or reading level, which the child sees above
// the tiles or the four words: chosen from a file (opened or dropped) or
// from the picture library, as the picture page's cells are.
#pragma once

#include <QWidget>

#include <functional>
#include <memory>

namespace Ui {
class WordPicture;
}

namespace tools {
class PictureLibrary;
}

class WordPicture : public QWidget {
    Q_OBJECT
public:
    explicit WordPicture(QWidget* parent = nullptr);
    ~WordPicture() override;

    void setLibrary(const tools::PictureLibrary* library) { library_ = library; }
    // As PicturePage's: set by the window, which owns the folder and its dialogs.
    std::function<QString(const QString& file, QString* refusal)> takePicture;
    std::function<QStringList()> choosePictureFiles;

    // The picture file, empty for none; set without a change of the grown-up's.
    void setFile(const QString& file);
    const QString& file() const { return file_; }

    // Searches the library for the level's word, unless the grown-up has
    // searched for something else.
    void suggest(const QString& word);
    void searchLibrary(const QString& word);
    // Search result `row` becomes the picture.
    void takeResult(int row);
    // A file becomes the picture, as a drop or the file dialog gives it.
    void place(const QString& file);

signals:
    // The grown-up chose another picture, or none.
    void changed();
    // A refusal to show to the grown-up.
    void refused(const QString& text);

protected:
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    enum class SearchNote { None, NoLibrary, NoWord, NothingFound, Found };
    void showFile();
    void showSearchNote();
    // The results' tips, in the language of the moment.
    void describeResults();

    std::unique_ptr<Ui::WordPicture> ui_;
    const tools::PictureLibrary* library_ = nullptr;
    QString file_;
    // The word suggest() searched for last: the search box holds it until
    // the grown-up types another.
    QString suggested_;
    SearchNote searchNote_ = SearchNote::None;
    QString searchedWord_;
    int foundCount_ = 0;
};
