// SPDX-License-Identifier: GPL-3.0-or-later
// Changing the levels of the game data folder under the working directory:
// saving a level, new, duplicate, delete, move, and writing imported levels.
//
// Every change is whole or not at all, even when the editor is killed:
// - one level is written through the level tool's writer into a hidden
//   folder beside the levels, then put in place with one rename (an
//   exchange with renameat2(RENAME_EXCHANGE) when the level exists);
// - a change that renumbers levels builds a new Levels folder beside the old
//   one from hard links, and exchanges the two folders in one step.
// What a change replaced stays in a hidden folder under GameData
// (.quillory-editor-XXXXXX) until the GameFolder goes, so that it can be
// undone and done again; a folder left by an editor that was killed is
// cleared the next time one opens the data folder.
//
// Recorded answers and the practice schedule (GameData/Data/progress.sqlite)
// follow their level in the same change: when a level moves from 7 to 3,
// its answers, results and practice do too. A deleted level's answers and
// results are kept, under a negative level number that no level has (one of
// its own for each deletion, so undo can give them back); its practice
// schedule is removed, since the game would try to open the level, and comes
// back on undo. A data folder without a progress database is left without
// one.
//
// A name in the levels folder that is a level number but holds no level the
// game sees (a link that loops or leads nowhere, a file) stays as it is until
// a level has to take its number; then it goes with the old levels, so undo
// brings it back, and the change names it in its notes. Pictures are copied
// into a level, never linked, so no level shares a file with another level
// or with the picture library that a person could change in place.
#pragma once

#include "editor/draft.h"

#include <memory>
#include <string>
#include <vector>

namespace editor {

namespace detail {
struct ChangeRecord;
}

// What one change did: enough to undo it and to do it again. A change is
// done when the GameFolder returns it; pass it to undo(), and after that to
// redo(). Changes must be undone in the reverse order they were done, and
// redone in the order they were undone, as an undo stack does.
class Change {
public:
    // For the undo stack and the menu: "Save level 4", "Delete level 7
    // (apple)", "Move level 3 to 9", "Import 10 levels".
    const std::string& description() const;
    // The level to select once the change is done or redone; and once it is
    // undone. 0 when there is none (the last level was deleted).
    int levelAfter() const;
    int levelBefore() const;
    // What the change did beyond its description, for the user to read: a
    // link or a file that held no level and stood where a level had to go
    // (a link that leads back to itself, say) is put aside, and named here.
    // Undo brings it back. Empty for most changes.
    const std::vector<std::string>& notes() const;

private:
    friend class GameFolder;
    explicit Change(std::shared_ptr<detail::ChangeRecord> record);
    std::shared_ptr<detail::ChangeRecord> record_;
};

enum class Overwrite {
    Refuse, // an existing level stays: the save raises EditorError
    Replace // the user said so: the old level goes (and comes back on undo)
};

class GameFolder {
public:
    // Works on the game data folder under the working directory; the editor
    // sets the working directory to the folder it opens, as the game and the
    // level tool work. Nothing is written until the first change, so a
    // read-only folder can still be opened and looked at. Clears what killed
    // editors left in this data folder, when it can.
    GameFolder();
    // Removes the hidden folder: undo ends with the session.
    ~GameFolder();
    GameFolder(const GameFolder&) = delete;
    GameFolder& operator=(const GameFolder&) = delete;

    // A folder for pictures that come in during this session (see
    // takePicture()), made on first use. Raises EditorError when the data
    // folder cannot be written.
    std::string incomingFolder();

    // Writes `draft` as level `n`. A level that exists is replaced only with
    // Overwrite::Replace. `n` may be an existing level or the number after
    // the last one: any larger number would leave a gap no player can cross.
    // Raises EditorError with the draft's problems (see draftProblems()) and
    // leaves everything as it was when the game would refuse the draft.
    Change saveLevel(int n, const LevelDraft& draft, Overwrite overwrite);

    // Puts `drafts` in as levels at, at+1, ..., moving the levels from `at`
    // on up to make room; `at` from 1 to the number after the last level
    // (which appends). One change for all of them, as an import needs.
    // Raises EditorError naming the first draft the game would refuse, and
    // writes nothing then.
    Change insertLevels(int at, const std::vector<LevelDraft>& drafts);

    // A copy of level `n` as level `at` (the levels from `at` on move up).
    Change duplicateLevel(int n, int at);
    // Removes level `n`; the levels after it move down one.
    Change deleteLevel(int n);
    // Moves level `from` to number `to` (both existing levels); the levels in
    // between move one place to close the gap.
    Change moveLevel(int from, int to);

    // Undoes a change done or redone last; raises EditorError when the disk
    // refuses, and then leaves the levels as they were before the call.
    void undo(const Change& change);
    // Does a change again that was undone last.
    void redo(const Change& change);

private:
    struct Private;
    std::unique_ptr<Private> d_;
};

} // namespace editor
