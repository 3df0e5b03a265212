// SPDX-License-Identifier: GPL-3.0-or-later
// Making a picture level: the word (and hearing it in the game's voice), the
// fifteen cells, pictures from files, from the file manager or from the
// picture library, and which cell is the right one.
#pragma once

#include <QListWidget>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class CellGrid;
class RecordingRow;

namespace Ui {
class PicturePage;
}

namespace tools {
class PictureLibrary;
}

struct PictureForm {
    QString word;
    // 1-15, 0 when no cell is marked yet.
    int answer = 0;
    // Picture files; empty for an empty cell.
    std::array<QString, 15> files;
    // The recording file; empty when the game's voice says the word.
    QString recording;
    // The word's meaning in the page's gloss language, as typed.
    QString gloss;
};

// The library's search results; dragged onto a cell, a result is a file.
class LibraryResults : public QListWidget {
    Q_OBJECT
public:
    using QListWidget::QListWidget;
    static constexpr int kFileRole = Qt::UserRole + 1;
    // The picture's theme in the library, for its tip.
    static constexpr int kThemeRole = Qt::UserRole + 2;

protected:
    QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override;
    QStringList mimeTypes() const override;
};

class PicturePage : public QWidget {
    Q_OBJECT
public:
    explicit PicturePage(QWidget* parent = nullptr);
    ~PicturePage() override;

    void setLibrary(const tools::PictureLibrary* library) { library_ = library; }
    // Takes in a picture file: returns the file the cell is to show (the
    // picture checked and stored as the game takes it), or an empty text and
    // the reason it was refused. Set by the window, which owns the folder.
    std::function<QString(const QString& file, QString* refusal)> takePicture;

    void setForm(const PictureForm& form);
    const PictureForm& form() const { return form_; }
    // "Save level 7", "Save as level 12".
    void setSaveText(const QString& text);
    CellGrid* cells() const;
    RecordingRow* recordingRow() const;
    // Changes the form's recording, as the grown-up's change.
    void setRecording(const QString& file);
    // The language ("de", "pt_BR") whose meaning of the word the page shows
    // and takes; English, or none, hides the field: English needs no gloss.
    void setGlossLanguage(const QString& language);
    const QString& glossLanguage() const { return glossLanguage_; }

    // Puts files into the cells from `index` on, skipping cells that have a
    // picture (the first one goes into `index` whatever it holds). Returns
    // the refusals, one line per file.
    QStringList placeFiles(int index, const QStringList& files);
    void searchLibrary(const QString& word);
    // Puts search result `row` into the current cell.
    void takeResult(int row);

signals:
    void changed();
    void hearRequested(const QString& word);
    void fillRequested();
    void saveRequested();
    // Refusals to show to the grown-up.
    void refused(const QString& text);

protected:
    void changeEvent(QEvent* event) override;

private:
    // What the last search of the library found, for the note under it.
    enum class SearchNote { None, NoLibrary, NoWord, NothingFound, Found };

    void showForm();
    // The gloss field's label and names, in the language of the moment.
    void showGlossField();
    void showSearchNote();
    // The results' tips, in the language of the moment.
    void describeResults();
    void swapCells(int from, int to);
    void markRight(int index);
    void clearCell(int index);
    void openPictures();

    std::unique_ptr<Ui::PicturePage> ui_;
    const tools::PictureLibrary* library_ = nullptr;
    PictureForm form_;
    // The window's words for the save button, which the layout's would
    // replace at a change of language.
    QString saveText_;
    // Empty while the field is hidden.
    QString glossLanguage_;
    SearchNote searchNote_ = SearchNote::None;
    QString searchedWord_;
    int foundCount_ = 0;

public:
    // The dialogs the page opens go through the window's asker.
    std::function<QStringList()> choosePictureFiles;
};
