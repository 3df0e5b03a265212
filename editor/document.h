// SPDX-License-Identifier: GPL-3.0-or-later
// What the level editor works on, without widgets: the open game data folder
// and its levels, the level being made with its draft, whether that draft
// holds changes that are not saved, and the history of changes for undo.
// The editor's window shows it: it connects to the signals and asks the
// document for every change. Questions to the grown-up (may the changes go?)
// are the window's; whether there is anything to lose is the document's.
#pragma once

#include "editor/draft.h"
#include "editor/gamefolder.h"
#include "editor/import.h"
#include "editor/levellist.h"
#include "editor/seed.h"

#include <QObject>
#include <QRandomGenerator>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

class QUndoStack;

namespace tools {
class PictureLibrary;
}

namespace editor {

// A sentence level as the grown-up types it: the sentence with the missing
// word in brackets ("The cat is [on] the mat.") and the other words, each as
// typed. It becomes a level only once the brackets are right, which a
// SentenceDraft cannot wait for.
struct TypedSentence {
    std::string sentence;
    // Empty ones are left out.
    std::array<std::string, kWordOptions - 1> others;
    // As PictureDraft::recording.
    std::string recording;

    bool operator==(const TypedSentence&) const = default;
};

// The level being made, as its page holds it; the further kinds' drafts
// hold their texts as typed already.
using PageDraft = std::variant<PictureDraft, TypedSentence, SpellingDraft, OrderDraft, ChoiceDraft>;

struct SaveOutcome {
    // The save, now on the undo stack; none when nothing was written.
    std::optional<Change> change;
    // Why the draft is no level yet (a sentence without its brackets).
    std::string notALevel;
    // Why the game would refuse the level.
    std::vector<std::string> problems;
};

class Document : public QObject {
    Q_OBJECT
public:
    // `seed` chooses where a new sentence level's right word goes and which
    // pictures the library gives.
    explicit Document(std::uint32_t seed, QObject* parent = nullptr);
    ~Document() override;
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    // Opens a game data folder (made when missing), seeding it with the
    // starter pack at `starterPack` when it has no levels yet, and makes it
    // the working directory; then its first level is on the page, or a new
    // picture level when it has none. The changes on the page and the
    // history of the folder open before go. Raises EditorError when the
    // folder cannot be made, seeded or opened; the folder open before stays
    // open then.
    SeedOutcome open(const QString& folder, const std::string& starterPack);
    bool isOpen() const { return gameFolder_ != nullptr; }
    // The open folder's absolute path; empty before the first one opens.
    const QString& folder() const { return folder_; }

    // The folder's levels by number, as the level check finds them.
    const std::vector<LevelSummary>& levels() const { return levels_; }
    // The place of level `number` among levels(), or -1.
    int indexOf(int number) const;
    // The number after the last level, which a new level takes.
    int nextNumber() const { return nextNumber_; }
    // What the level check says about links in the levels folder that hold
    // no level.
    const std::vector<std::string>& linkFindings() const { return linkFindings_; }

    // The level on the page: its number, 0 for a new one not saved yet.
    int level() const { return level_; }
    bool isPicture() const { return std::holds_alternative<PictureDraft>(draft_); }
    // False when level() cannot be read as a draft; unreadableReason() says
    // why, and draft() still holds the page as it was before.
    bool isReadable() const { return readable_; }
    const std::string& unreadableReason() const { return unreadableReason_; }
    const PageDraft& draft() const { return draft_; }
    // The draft as the level it would be saved as (the word and the sentence
    // trimmed), or nothing and why not.
    std::optional<LevelDraft> levelDraft(std::string* why = nullptr) const;

    // Puts level `n` on the page, read from the folder (nothing happens when
    // it is there already). Changes on the page are dropped: ask first.
    void openLevel(int n);
    void newPictureLevel();
    // The right word lands anywhere among the eight, as in the starter levels.
    void newSentenceLevel();
    void newSpellingLevel();
    void newOrderLevel();
    // The right word lands anywhere among the four.
    void newChoiceLevel();

    // The grown-up changed the draft: it now holds changes that are not saved.
    void changeDraft(PageDraft draft);
    // The draft as the page holds it once it has shown draft(): the page's
    // fields may take less than a level holds (a word field stops at 60
    // characters), and what is saved is what the grown-up saw. No change of
    // the grown-up's.
    void settleDraft(PageDraft draft);
    // Whether the page holds changes that are not saved: leaving the level
    // would lose them.
    bool isModified() const { return modified_; }
    // The grown-up chose to lose them.
    void discardChanges() { modified_ = false; }

    // Each change below is done whole or not at all, goes on the undo stack,
    // and the levels are read again. They raise EditorError when the folder
    // refuses, having changed nothing.

    // Writes the draft as level(), or as nextNumber() for a new level, unless
    // it is no level yet or the game would refuse it; nothing is written
    // then and the outcome says why. Nothing happens without an open folder.
    SaveOutcome save();
    // A copy of the level on the page after it; its move by `by` places
    // (-1 up, 1 down); its deletion. Nothing when the page holds no level of
    // the list (or it cannot move so far).
    std::optional<Change> duplicateLevel();
    std::optional<Change> moveLevel(int by);
    std::optional<Change> deleteLevel();
    // Puts `drafts` in as levels from `at` on (see GameFolder::insertLevels).
    Change insertLevels(int at, const std::vector<LevelDraft>& drafts);

    // "Fill the rest from the library" on a picture level's draft; see
    // editor::fillFromLibrary, whose EditorError leaves the draft as it was.
    void fillFromLibrary(const tools::PictureLibrary& library);
    // A picture file for a cell: one of the library's as it is, any other
    // checked and stored as PNG in the folder (see editor::takePicture).
    std::string takePicture(const std::string& file, const tools::PictureLibrary* library);
    // What an import of this folder needs.
    ImportOptions importOptions(const tools::PictureLibrary* library);

    // The history of changes to the folder; undo and redo read the levels
    // again and put the level they touched on the page.
    QUndoStack* undoStack() const { return undo_; }
    // Reads the levels again and puts `select` on the page (0: the level on
    // the page, read again, since an undo may have changed it). When that
    // level has gone, the page keeps its draft as a new level.
    void reload(int select = 0);
    // Reads the levels' findings, the links' and why the level on the page
    // cannot be read again, in the language now in use; the page and its
    // changes stay.
    void retranslate();

signals:
    // Another folder is open.
    void folderOpened();
    // levels(), nextNumber() and linkFindings() were read again.
    void levelsChanged();
    // The draft was replaced from outside the page (a level read, a new level
    // begun, cells filled from the library): the page shows it anew.
    void draftReplaced();
    // The level on the page is another one, or the same under another number
    // or readability. Comes after draftReplaced() when the draft was read.
    void levelChanged();
    // changeDraft() took the grown-up's change.
    void draftEdited();

private:
    // One change on the undo stack.
    class Command;
    void readLevels();
    void load(int n);
    void startNew(PageDraft draft);
    Change record(const Change& change);
    GameFolder& gameFolder();

    QRandomGenerator random_;
    QUndoStack* undo_;
    std::unique_ptr<GameFolder> gameFolder_;
    QString folder_;
    std::vector<LevelSummary> levels_;
    int nextNumber_ = 1;
    std::vector<std::string> linkFindings_;

    int level_ = 0;
    PageDraft draft_;
    bool readable_ = true;
    std::string unreadableReason_;
    // A sentence level keeps the place of its right word when it is edited.
    int sentenceAnswerSlot_ = 1;
    bool modified_ = false;
};

} // namespace editor
