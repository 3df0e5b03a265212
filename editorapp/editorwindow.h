// SPDX-License-Identifier: GPL-3.0-or-later
// The level editor's main window: the levels of one game data folder on the
// left, the level being made on the right with the game's view of it below.
// Every change to the folder goes through the undo stack; the window asks
// the editor's core to make it and shows what came of it.
#pragma once

#include "editor/draft.h"
#include "editor/gamefolder.h"
#include "editorapp/levellist.h"
#include "editorapp/picturepage.h"
#include "editorapp/sentencepage.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <optional>

class Asker;
class ImportDialog;
class LevelPreview;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QTableView;
class QToolButton;
class QUndoStack;

namespace speech {
class Speaker;
class VoiceFactory;
} // namespace speech

namespace tools {
class PictureLibrary;
}

// "1 level", "12 levels".
QString levelCount(int count);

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
    };

    explicit EditorWindow(const Options& options, QWidget* parent = nullptr);
    ~EditorWindow() override;

    // The data folder the game's launcher uses: $XDG_DATA_HOME/quillory when
    // that is an absolute path, else ~/.local/share/quillory.
    static QString defaultDataFolder();

    // Opens a game data folder, seeding it with the starter pack when it has
    // no levels yet, and makes it the working directory. Returns whether it
    // could; the reason goes to the asker otherwise, and the folder open
    // before stays open.
    bool openFolder(const QString& folder);
    QString folder() const { return folderPath_; }

    // The level on the page (0 for a new one, not saved yet).
    int editing() const { return editing_; }
    void editLevel(int n);
    void newPictureLevel();
    void newSentenceLevel();
    void save();
    void duplicateLevel();
    void deleteLevel();
    // Moves the selected level `by` places (-1 up, 1 down).
    void moveLevel(int by);
    void fillFromLibrary();
    void openImport();
    // The level's recording: one the game plays goes in as a save of the
    // level (undoable), one it would not play is refused with the reason.
    void addRecording();
    void playRecording();
    void removeRecording();

    QUndoStack* undoStack() const { return undo_; }
    LevelListModel* levels() const { return levels_; }
    PicturePage* picturePage() const { return picturePage_; }
    SentencePage* sentencePage() const { return sentencePage_; }
    LevelPreview* preview() const { return preview_; }
    ImportDialog* importDialog() const { return import_; }
    // The note shown after a change, for the tests.
    QString notice() const;

    // Reads the levels again and selects `select` (0: keep the selection).
    void refresh(int select = 0);
    editor::GameFolder& gameFolder() { return *gameFolder_; }
    // Runs a change the core made, as the next step of the undo stack, and
    // shows `notice` with the change's own notes after it.
    void pushChange(const editor::Change& change, const QString& notice = {});

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Whether the page's changes may go: true when there are none, or the
    // grown-up says so.
    bool leaveDraft();
    void setPictureForm(const PictureForm& form);
    void setSentenceForm(const SentenceForm& form);
    void buildActions();
    void buildLayout();
    void showPage();
    void updatePreview();
    void updateActions();
    void showNotice(const QString& text);
    void selectRow(int n);
    QString takePicture(const QString& file, QString* refusal);
    std::optional<editor::LevelDraft> currentDraft(QString* why) const;
    void hear(const QString& text);
    // The list's current row moved: a grown-up chose a level.
    void chooseRow(const QModelIndex& current);
    // Applies a filter change without taking it for a choice of level.
    void refilter(const std::function<void()>& change);
    // The list shows the level on the page as chosen, when the filter lets it.
    void highlightEditedLevel();
    QString pageRecording() const;
    void setPageRecording(const QString& file);

    Options options_;
    std::unique_ptr<speech::Speaker> speaker_;
    std::unique_ptr<tools::PictureLibrary> library_;
    std::unique_ptr<editor::GameFolder> gameFolder_;
    QString folderPath_;
    int editing_ = 0;
    bool editingPicture_ = true;
    // The page holds changes that are not saved; set while the grown-up
    // edits, not while the window fills the page.
    bool modified_ = false;
    bool loading_ = false;
    bool reselecting_ = false;
    // False while the page shows why level editing_ cannot be edited.
    bool readable_ = true;
    // A sentence level keeps the place of its right word when it is edited.
    int sentenceAnswerSlot_ = 1;
    int nextNumber_ = 1;
    // What the level check says about links in the levels folder that hold
    // no level, shown when the folder opens.
    QStringList linkFindings_;

    QUndoStack* undo_;
    LevelListModel* levels_;
    LevelFilter* filter_;
    QLineEdit* filterWord_ = nullptr;
    QComboBox* filterProblems_ = nullptr;
    QTableView* list_ = nullptr;
    QLabel* heading_ = nullptr;
    QLabel* notice_ = nullptr;
    QToolButton* noticeClose_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QLabel* unreadable_ = nullptr;
    PicturePage* picturePage_ = nullptr;
    SentencePage* sentencePage_ = nullptr;
    LevelPreview* preview_ = nullptr;
    ImportDialog* import_ = nullptr;

    QAction* openAction_ = nullptr;
    QAction* importAction_ = nullptr;
    QAction* saveAction_ = nullptr;
    QAction* newPictureAction_ = nullptr;
    QAction* newSentenceAction_ = nullptr;
    QAction* duplicateAction_ = nullptr;
    QAction* deleteAction_ = nullptr;
    QAction* upAction_ = nullptr;
    QAction* downAction_ = nullptr;
};
