// SPDX-License-Identifier: GPL-3.0-or-later
// A level being edited, of any type, before it is a level folder: loaded
// from a level, checked against what the game accepts, written back through
// the level tool's writer (the further kinds through the lines their reader
// takes back). Texts are UTF-8 throughout.
#pragma once

#include "editor/errors.h"
#include "game/exercisekinds.h"
#include "game/level.h"
#include "game/pictures.h"

#include <array>
#include <map>
#include <optional>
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

// The further kinds hold their texts as typed, checked only by
// draftProblems(), so that a level the game would refuse still opens with
// everything in it.
struct SpellingDraft {
    // The word the child builds from its letters.
    std::string word;
    // Letters that are not in the word, lying among its tiles.
    std::string extraLetters;
    // The word's picture, stored as the level's image1.png (any file the
    // editor can read, as a cell's); empty while there is none.
    std::string picture;
    // As PictureDraft::recording.
    std::string recording;

    bool operator==(const SpellingDraft&) const = default;
};

struct OrderDraft {
    // The sentence the child builds from its words.
    std::string sentence;
    std::string recording;

    bool operator==(const OrderDraft&) const = default;
};

struct ChoiceDraft {
    // What the sound button says after the answer; the right word reads so.
    std::string word;
    // The right word, 1-4; 0 while none is marked.
    int right = 0;
    std::array<std::string, game::kChoiceCount> words;
    // As SpellingDraft::picture.
    std::string picture;
    std::string recording;

    bool operator==(const ChoiceDraft&) const = default;
};

using LevelDraft =
    std::variant<PictureDraft, SentenceDraft, SpellingDraft, OrderDraft, ChoiceDraft>;

// Reads level `n` under the working directory as the game reads it; a
// picture level's cells name its own files (GameData/Levels/n/imageK.png,
// empty where a picture is missing), a spelling or choosing level's picture
// its image1.png, and every type its recording, so a draft loaded before a
// change that renumbers levels must be loaded again from the level's new number. A level of the
// further kinds that the game refuses is read as its lines hold it. Raises EditorError when the
// level has no readable description or an unknown type: the editor cannot show such a level as a
// draft, and the list says why.
LevelDraft loadDraft(int n);

// Why the game would refuse the draft, each a sentence in plain words (the
// word is empty, cell 4 has no picture, word 3 is longer than 60 characters,
// no right word is marked, ...). Empty when the game can read and play it.
// Pictures are decoded by the game's own loader, so this costs a little.
std::vector<std::string> draftProblems(const LevelDraft& draft);

// Why the game would refuse the texts of a draft of the further kinds, as
// draftProblems() says it, without opening its files: what the page says
// while the grown-up types. Empty for the first two types.
std::vector<std::string> kindTextProblems(const LevelDraft& draft);

// The level a draft of the further kinds is, as the game reads it back;
// nothing when the game would refuse its texts, or for the first two types.
std::optional<game::KindLevel> kindLevelOf(const LevelDraft& draft);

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
// with its blank shown as "___", or the sentence to put in order.
std::string draftTitle(const LevelDraft& draft);

} // namespace editor
