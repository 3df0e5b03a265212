// SPDX-License-Identifier: GPL-3.0-or-later
// The level editor's main window: the levels of one game data folder on the
// left, the level being made on the right with the game's view of it below.
// It shows an editor::Document (the folder, the level on the page and its
// draft, the undo stack), hands it the grown-up's changes and asks the
// grown-up what the document cannot decide.
#pragma once

#include "editor/document.h"
#include "editorapp/kindpage.h"
#include "editorapp/levellist.h"
#include "editorapp/picturepage.h"
#include "editorapp/sentencepage.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class Asker;
class ImportDialog;
class LevelPreview;
class QUndoStack;

namespace speech {
class Speaker;
class VoiceFactory;
} // namespace speech

namespace tools {
class PictureLibrary;
}

namespace Ui {
class EditorWindow;
}

class EditorWindow : public QMainWindow {
    Q_OBJECT
public:
    struct Options {
        speech::VoiceFactory* voices = nullptr;
        Asker* asker = nullptr;
        // The picture library's folder; none when empty or missing.
        QString libraryFolder;
        // The starter pack an empty data folder is seeded with.
        QString starterPack;
        // The language whose meaning of a picture level's word the page
        // edits: the computer's, as the editor's translations have it. None,
        // or English, hides the field.
        std::function<QString()> glossLanguage;
    };

    explicit EditorWindow(const Options& options, QWidget* parent = nullptr);
    ~EditorWindow() override;

    // The data folder the game's launcher uses: $XDG_DATA_HOME/quillory when
    // that is an absolute path, else ~/.local/share/quillory.
    static QString defaultDataFolder();

    // Opens a game data folder (see editor::Document::open). Returns whether
    // it could; the reason goes to the asker otherwise, and the folder open
    // before stays open.
    bool openFolder(const QString& folder);

    // The grown-up's actions, as the menus and buttons run them.
    void editLevel(int n);
    void newPictureLevel();
    void newSentenceLevel();
    void newSpellingLevel();
    void newOrderLevel();
    void newChoiceLevel();
    void save();
    void duplicateLevel();
    void deleteLevel();
    // Moves the level on the page `by` places (-1 up, 1 down).
    void moveLevel(int by);
    void fillFromLibrary();
    void openImport();
    // The level's recording: one the game plays goes in as a save of the
    // level (undoable), one it would not play is refused with the reason.
    void addRecording();
    void playRecording();
    void removeRecording();

    editor::Document& document() { return *document_; }
    LevelListModel* levels() const { return levels_; }
    PicturePage* picturePage() const;
    SentencePage* sentencePage() const;
    SpellingPage* spellingPage() const;
    OrderPage* orderPage() const;
    ChoicePage* choicePage() const;
    LevelPreview* preview() const;
    ImportDialog* importDialog() const { return import_; }
    // The note shown after a change, for the tests.
    QString notice() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    // Follows a change of language: the layout's texts and the ones made here.
    void changeEvent(QEvent* event) override;

private:
    // Whether the page's changes may go: true when there are none, or the
    // grown-up says so.
    bool leaveDraft();
    void buildActions();
    // The texts made here, set again when the language changes.
    void showActionTips();
    void showHistorySteps();
    void showWindowTitle();
    void buildLayout();
    void connectDocument();
    // What the document says, shown.
    void showLevels();
    void showDraft();
    void showPage();
    void updatePreview();
    // The preview and the page's note of a level of the further kinds.
    void showKind(KindPage* page);
    // The page of the draft's kind among the further kinds; none for the
    // first two types.
    KindPage* kindPage() const;
    void updateActions();
    // The page's draft as the grown-up left it, handed to the document.
    void takePageDraft();
    // The language the picture page's gloss field follows; empty for none.
    QString glossLanguage() const;
    // The note above the page, made by `text` now and again when the
    // language changes.
    void showNotice(std::function<QString()> text);
    // `notice` with the change's own notes after it (those stay in the
    // language they were written in).
    void showChange(const editor::Change& change, const std::function<QString()>& notice = {});
    QString takePicture(const QString& file, QString* refusal);
    void hear(const QString& text);
    // The list's current row moved: a grown-up chose a level.
    void chooseRow(const QModelIndex& current);
    // Applies a filter change without taking it for a choice of level.
    void refilter(const std::function<void()>& change);
    // The list shows the level on the page as chosen, when the filter lets it.
    void highlightEditedLevel();
    QString pageRecording() const;
    void setPageRecording(const QString& file);

    std::unique_ptr<Ui::EditorWindow> ui_;
    Options options_;
    std::unique_ptr<speech::Speaker> speaker_;
    std::unique_ptr<tools::PictureLibrary> library_;
    std::unique_ptr<editor::Document> document_;
    // Set while the window fills the page from the document: the page's
    // changes then are no edits of the grown-up's.
    bool loading_ = false;
    // Set while the window moves the list's current row itself (a filter,
    // the level on the page shown as chosen): that is no choice of level.
    bool reselecting_ = false;

    LevelListModel* levels_;
    LevelFilter* filter_;
    ImportDialog* import_ = nullptr;
    std::function<QString()> noticeText_;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
};
