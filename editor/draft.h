// SPDX-License-Identifier: GPL-3.0-or-later
// A level being edited, of either type, before it is a level folder: loaded
// from a level, checked against what the game accepts, written back through
// the level tool's writer. Texts are UTF-8 throughout.
#pragma once

#include "editor/errors.h"
#include "game/level.h"
#include "game/pictures.h"

#include <array>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace editor {

inline constexpr int kPictureCells = static_cast<int>(game::kPictureCount);
inline constexpr int kWordOptions = static_cast<int>(game::kWordOptionCount);

struct PictureDraft {
    // What the sound button speaks.
    std::string word;
    // The right cell, 1-15; 0 while none is marked.
    int answer = 0;
    // A picture file for each cell (any path the editor can read: a level's
    // own imageN.png, a picture that came in, a library file), or empty while
    // the cell has none. Cell k is pictures[k - 1].
    std::array<std::string, game::kPictureCount> pictures;
    // The level's recording of the word (any file the editor can read, stored
    // as sound.wav/.flac/.ogg/.mp3 after its content), or empty when the
    // game's voice says it.
    std::string recording;
    // The level's glosses file (GameData/Levels/n/glosses.txt: its word's
    // meanings in other languages), or empty when it has none. A save keeps
    // its lines byte for byte, but for the languages in glossChanges.
    std::string glosses;
    // Meanings the grown-up typed, by language code ("de", "pt_BR"): each
    // takes the place of that language's line (its spoken form, which was
    // the old meaning's, goes with it); an empty one removes the line.
    std::map<std::string, std::string> glossChanges;

    bool operator==(const PictureDraft&) const = default;
};

struct SentenceDraft {
    // What the sound button speaks: usually the whole sentence.
    std::string say;
    // The right word, 1-8; 0 while none is marked.
    int answer = 0;
    // The sentence around the blank; either may be empty.
    std::string before;
    std::string after;
    // Option k is words[k - 1]; one of them is the right word.
    std::array<std::string, game::kWordOptionCount> words;
    // The level's recording of what is said, as for a picture level.
    std::string recording;

    bool operator==(const SentenceDraft&) const = default;
};

using LevelDraft = std::variant<PictureDraft, SentenceDraft>;

// Reads level `n` under the working directory as the game reads it; a
// picture level's cells name its own files (GameData/Levels/n/imageK.png,
// empty where a picture is missing) and either type its recording, so a draft loaded before a
// change that renumbers levels must be loaded again from the level's new number. Raises EditorError
// when the level has no readable description or an unknown type: the editor cannot show such a
// level as a draft, and the list says why.
LevelDraft loadDraft(int n);

// Why the game would refuse the draft, each a sentence in plain words (the
// word is empty, cell 4 has no picture, word 3 is longer than 60 characters,
// no right word is marked, ...). Empty when the game can read and play it.
// Pictures are decoded by the game's own loader, so this costs a little.
std::vector<std::string> draftProblems(const LevelDraft& draft);

// Why the game would not play `file` as a level's recording, in plain words
// ("it lasts longer than 10 seconds"), by the game's own decoder; empty when
// it would. Decodes the whole file.
std::string recordingProblem(const std::string& file);

// The meaning in `language` as the page shows it: the one typed, else the
// level's; empty when there is none.
std::string draftGloss(const PictureDraft& draft, const std::string& language);
// The grown-up typed `text` as the meaning in `language`. What the level
// holds already (leading and trailing spaces aside) is no change, so the
// level's file stays as it is.
void changeGloss(PictureDraft& draft, const std::string& language, const std::string& text);
// The glosses file a save writes for the draft: the level's own bytes when
// no meaning changed, else its lines with the changed languages' replaced,
// removed or added at the end. Empty: no file. Raises EditorError when the
// level's file cannot be read.
std::string glossesFileBytes(const PictureDraft& draft);

// A short description for lists and undo texts: the word, or the sentence
// with its blank shown as "___".
std::string draftTitle(const LevelDraft& draft);

} // namespace editor
