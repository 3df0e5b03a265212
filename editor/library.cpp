// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/library.h"

#include "editor/errors.h"
#include "editor/texts.h"
#include "game/exercisekinds.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cctype>
#include <set>

namespace editor {

namespace {

// Answers the editor's questions to the picture library: which pictures match a search, which one
// a file is, what may fill a level's empty cells, and which words to offer beside a given one.
// Filling and word choice work alike: they take candidates from the theme's circles, nearest
// first, and drop those that may not share a level with what is there. Randomness comes only from
// the caller's seed. Pictures are handed around as pointers into the library, which must therefore
// outlive them. Words are compared in lower case, folded byte by byte.
std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Makes two spellings of a path comparable: relative paths are taken from the working directory,
// and "a/../b.png" ends up the same as "b.png". Symbolic links are not followed.
std::string cleanPath(const std::string& file) {
    return QDir::cleanPath(QFileInfo(QString::fromStdString(file)).absoluteFilePath())
        .toStdString();
}

// The library's picture of `word`, or one of a word the library does not
// know, which shares a level with any other.
tools::LibraryPicture pictureOfWord(const tools::PictureLibrary& library, const std::string& word) {
    const auto own = library.find(word);
    if (!own.empty())
        return *own.front();
    tools::LibraryPicture picture;
    picture.word = word;
    picture.sounds = "\x01" + word; // no picture of another word sounds like it
    return picture;
}

} // namespace

std::vector<const tools::LibraryPicture*>
searchLibrary(const tools::PictureLibrary& library, const std::string& text, std::size_t limit) {
    std::vector<const tools::LibraryPicture*> found;
    const std::string wanted = lower(text);
    // A blank search finds nothing; an empty text would otherwise be contained in every word.
    if (wanted.find_first_not_of(' ') == std::string::npos)
        return found;
    // Exact matches go first, so a small limit cuts off the partial ones: "cat" comes before
    // "caterpillar".
    for (const auto* picture : library.find(text))
        if (found.size() < limit)
            found.push_back(picture);
    for (const auto& picture : library.pictures()) {
        if (found.size() >= limit)
            break;
        const std::string word = lower(picture.word);
        // Equal words are left to the loop above, so that they are not listed twice.
        if (word != wanted && word.find(wanted) != std::string::npos)
            found.push_back(&picture);
    }
    return found;
}

const tools::LibraryPicture* libraryPictureAt(const tools::PictureLibrary& library,
                                              const std::string& file) {
    if (file.empty())
        return nullptr;
    const std::string wanted = cleanPath(file);
    // The plain comparison comes first because it spares cleaning the path when the spellings
    // already agree.
    for (const auto& picture : library.pictures())
        if (picture.file == file || cleanPath(picture.file) == wanted)
            return &picture;
    return nullptr;
}

// Works on a copy and hands it over only in the last step, so each exception leaves the target
// untouched. Cells that already hold a picture are kept and limit what may join them.
FillResult fillFromLibrary(const tools::PictureLibrary& library, PictureDraft& target,
                           const std::string& theme, std::uint32_t seed,
                           const std::vector<std::string>& wordsInCells) {
    // Filled in a copy: a fill that fails leaves the cells as they were.
    PictureDraft draft = target;
    if (draft.word.find_first_not_of(' ') == std::string::npos)
        throw EditorError(filled(QCoreApplication::translate(
            "PictureLibrary",
            "Type the word first: the other pictures are chosen to go with it.")));
    const auto own = library.find(draft.word);
    // The word as a library picture: its own when the library has it, else
    // one that shares no word with any other.
    tools::LibraryPicture word;
    if (!own.empty()) {
        word = *own.front();
    } else {
        word.word = draft.word;
        word.sounds = "\x01" + draft.word; // no picture of another word sounds like it
    }
    // A theme given by the caller wins over the word's own. A word the library does not know
    // brings none, so the caller then has to name one.
    const std::string wantedTheme = theme.empty() ? word.theme : theme;
    if (wantedTheme.empty())
        throw EditorError(filled(
            QCoreApplication::translate("PictureLibrary", "The picture library has no picture of "
                                                          "\"%1\"; choose a theme for the other "
                                                          "pictures."),
            draft.word));
    const auto themes = library.themes();
    if (std::find(themes.begin(), themes.end(), wantedTheme) == themes.end())
        throw EditorError(filled(QCoreApplication::translate(
                                     "PictureLibrary", "The picture library has no theme \"%1\"."),
                                 wantedTheme));

    // What is in the cells already, as far as the library knows it.
    std::vector<const tools::LibraryPicture*> present;
    // Cell numbers count from 1, while the pictures array counts from 0; hence the "cell - 1"
    // throughout. The list is in ascending order.
    std::vector<int> empty;
    for (int cell = 1; cell <= kPictureCells; ++cell) {
        const std::string& file = draft.pictures[static_cast<std::size_t>(cell - 1)];
        if (file.empty())
            empty.push_back(cell);
        else if (const auto* known = libraryPictureAt(library, file))
            present.push_back(known);
    }
    // The words shown by pictures from outside the library, as the library
    // knows them, or as words no other picture may share a level with.
    std::vector<tools::LibraryPicture> outside;
    outside.reserve(wordsInCells.size());
    for (const auto& shown : wordsInCells) {
        const auto known = library.find(shown);
        tools::LibraryPicture picture;
        if (!known.empty()) {
            picture = *known.front();
        } else {
            picture.word = shown;
            picture.sounds = "\x01" + shown;
        }
        outside.push_back(std::move(picture));
    }
    // The addresses are taken once the vector has its final length, since growing it could move
    // the elements and leave these pointers dangling.
    for (const auto& picture : outside)
        present.push_back(&picture);
    FillResult result;
    // With no free cell this is a success with an empty result, and no answer is chosen either.
    if (empty.empty())
        return result;

    tools::SeededRandom random(seed);
    // Only a level without an answer gets one, and only when the library has a picture of the
    // word. It takes a random empty cell.
    if (draft.answer == 0 && !own.empty()) {
        const int cell = empty[random.below(empty.size())];
        // Taken off the list so that the loop below does not fill the answer's cell again.
        empty.erase(std::find(empty.begin(), empty.end(), cell));
        draft.pictures[static_cast<std::size_t>(cell - 1)] = own.front()->file;
        draft.answer = cell;
        result.answerCell = cell;
        result.filledCells.push_back(cell);
        present.push_back(own.front());
    }

    // Circles of candidates from the theme outwards.
    const auto circles = tools::themeCircles(library, wantedTheme, random);
    // Shared by the three circles, so each goes on where the one before stopped. With cells 3, 7
    // and 9 empty and two fitting pictures in the nearest circle, those fill 3 and 7 and the next
    // circle supplies 9.
    std::size_t next = 0;
    for (const auto* circle : {&circles.same, &circles.near, &circles.far}) {
        for (const auto* candidate : *circle) {
            if (next == empty.size())
                break;
            // Checked apart from the cells, because the word's own picture may not be in any of
            // them.
            if (!tools::mayShareLevel(*candidate, word))
                continue;
            // Each addition joins this list, so the new pictures are checked against one another
            // too. The pointer comparison keeps one library picture from being used twice.
            if (!std::all_of(present.begin(), present.end(), [&](const tools::LibraryPicture* p) {
                    return p != candidate && tools::mayShareLevel(*candidate, *p);
                }))
                continue;
            const int cell = empty[next++];
            draft.pictures[static_cast<std::size_t>(cell - 1)] = candidate->file;
            result.filledCells.push_back(cell);
            present.push_back(candidate);
        }
    }
    // Reached with cells left over when all circles are used up; the partly filled copy is thrown
    // away.
    if (next < empty.size())
        throw EditorError(filled(
            QCoreApplication::translate(
                "PictureLibrary", "The picture library has too few pictures to go with \"%1\"."),
            draft.word));
    // The answer's cell was noted first, so 7, 3, 9 becomes 3, 7, 9.
    std::sort(result.filledCells.begin(), result.filledCells.end());
    target = std::move(draft);
    return result;
}

// Gives exactly `count` words or raises EditorError. Look-alikes are tried first, then the whole
// list from the theme outwards.
std::vector<std::string> chooseOtherWords(const tools::PictureLibrary& library,
                                          const std::string& word, const std::string& theme,
                                          std::uint32_t seed, std::size_t count) {
    const tools::LibraryPicture target = pictureOfWord(library, word);
    const std::string wanted = lower(word);
    tools::SeededRandom random(seed);
    const auto circles = tools::themeCircles(library, theme.empty() ? target.theme : theme, random);
    std::vector<const tools::LibraryPicture*> candidates;
    for (const auto* circle : {&circles.same, &circles.near, &circles.far})
        candidates.insert(candidates.end(), circle->begin(), circle->end());
    // A word that looks like it is the harder choice, the closest first;
    // among equally close ones, the theme's come first.
    const std::size_t alike = wanted.size() <= 4 ? 1 : 2;
    std::vector<const tools::LibraryPicture*> lookAlike;
    for (const auto* candidate : candidates)
        if (game::editDistance(lower(candidate->word), wanted) <= alike)
            lookAlike.push_back(candidate);
    // The sort has to be stable: it is what keeps the order of the circles among equally close
    // words.
    std::stable_sort(lookAlike.begin(), lookAlike.end(),
                     [&](const tools::LibraryPicture* a, const tools::LibraryPicture* b) {
                         return game::editDistance(lower(a->word), wanted) <
                                game::editDistance(lower(b->word), wanted);
                     });
    // The look-alikes stay in their old places as well; the set of taken words below drops the
    // second occurrence.
    candidates.insert(candidates.begin(), lookAlike.begin(), lookAlike.end());

    std::vector<std::string> words;
    // Starts with the word itself, which at distance 0 would otherwise head the look-alikes.
    std::set<std::string> taken{wanted};
    for (const auto* candidate : candidates) {
        if (words.size() == count)
            break;
        // The order of the two tests matters: a candidate refused by the first does not mark its
        // spelling as taken, so another picture of the same word can still be chosen.
        if (!tools::mayShareLevel(*candidate, target) ||
            !taken.insert(lower(candidate->word)).second)
            continue;
        words.push_back(candidate->word);
    }
    if (words.size() < count)
        throw EditorError(filled(
            QCoreApplication::translate("PictureLibrary",
                                        "The picture library has too few words to go with \"%1\"."),
            word));
    return words;
}

} // namespace editor
