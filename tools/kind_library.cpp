// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/kind_library.h"

#include "game/exercisekinds.h"
#include "runtime/textencoding.h"
#include "runtime/translate.h"
#include "tools/library_support.h"

#include <QFile>

#include <algorithm>
#include <map>
#include <set>

namespace tools {

namespace {

// One sentence: no full stop, question or exclamation mark before its end.
bool oneSentence(const std::string& text) {
    // Looks at the first mark only: "Sit. Stay." has it at index 3 of 10 characters and fails, and
    // so does "Wait...", while text without a mark passes.
    const auto mark = text.find_first_of(".?!");
    return mark == std::string::npos || mark + 1 == text.size();
}

// Counts spaces and adds one, so "The cat sat." gives 3. It relies on single spaces between words.
std::size_t wordCount(const std::string& sentence) {
    return static_cast<std::size_t>(std::count(sentence.begin(), sentence.end(), ' ')) + 1;
}

} // namespace

// Compares bytes, so capitals, spaces, hyphens and the bytes of accented UTF-8 letters all rule a
// word out.
bool isPackWord(const std::string& word) {
    return word.size() >= kShortestPackWord && word.size() <= kLongestPackWord &&
           std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// Picks up to count words to stand beside the target, nearest in spelling first. It returns fewer
// when too few candidates may share a level with the target and with each other.
std::vector<std::string> lookAlikeWords(const PictureLibrary& library, const LibraryPicture& target,
                                        std::size_t count, SeededRandom& random) {
    struct Candidate {
        std::string word;
        bool sameTheme = false;
        std::vector<const LibraryPicture*> pictures;
    };
    // One candidate a word, with all its pictures: a word under two themes
    // may be taken for the target under either.
    std::vector<Candidate> candidates;
    // Maps a word to its position in candidates. Positions stay right while the vector grows, but
    // not after the shuffle below, so the map must not be used from there on.
    std::map<std::string, std::size_t> index;
    for (const auto& picture : library.pictures()) {
        if (!isPackWord(picture.word))
            continue;
        const auto [at, added] = index.emplace(picture.word, candidates.size());
        if (added)
            candidates.push_back({picture.word, false, {}});
        // Taken after the push_back, which may move the elements and leave an earlier reference
        // dangling.
        Candidate& candidate = candidates[at->second];
        candidate.sameTheme = candidate.sameTheme || picture.theme == target.theme;
        candidate.pictures.push_back(&picture);
    }
    // All pictures of the target's word count as shown, not just the target, so a candidate has to
    // go with every one of them.
    std::vector<const LibraryPicture*> shown = library.find(target.word);
    if (shown.empty())
        shown.push_back(&target);
    const auto mayJoin = [](const Candidate& candidate,
                            const std::vector<const LibraryPicture*>& others) {
        return std::all_of(candidate.pictures.begin(), candidate.pictures.end(),
                           [&](const LibraryPicture* picture) {
                               return std::all_of(others.begin(), others.end(),
                                                  [&](const LibraryPicture* other) {
                                                      return mayShareLevel(*picture, *other);
                                                  });
                           });
    };
    // Shuffling before a stable sort leaves candidates of equal rank in random order, while the
    // same random sequence gives the same choice again.
    random.shuffle(candidates);
    // Two letters apart is as far as looking alike goes; beyond it the theme decides.
    const auto rank = [&](const Candidate& candidate) {
        // The distance, capped at 3, is doubled so that the theme only breaks ties: one letter
        // apart ranks 2 in the same theme and 3 in another, two letters 4 or 5, anything further 6
        // or 7.
        return std::min<std::size_t>(game::editDistance(candidate.word, lower(target.word)), 3) *
                   2 +
               (candidate.sameTheme ? 0 : 1);
    };
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&](const Candidate& a, const Candidate& b) { return rank(a) < rank(b); });

    std::vector<std::string> chosen;
    for (const Candidate& candidate : candidates) {
        if (chosen.size() == count)
            break;
        if (!mayJoin(candidate, shown))
            continue;
        chosen.push_back(candidate.word);
        // Later candidates are now checked against this word's pictures too, so the chosen words
        // also go with one another.
        shown.insert(shown.end(), candidate.pictures.begin(), candidate.pictures.end());
    }
    return chosen;
}

std::size_t packExtraLetterCount(const std::string& word) {
    // "cat" gets 0 extra letters, "frog" and "horse" 1, and words of six letters or more 2.
    return word.size() <= 3 ? 0 : word.size() <= 5 ? 1 : 2;
}

std::string extraLetters(const std::string& word, std::size_t count, SeededRandom& random) {
    std::vector<char> letters;
    for (char c = 'a'; c <= 'z'; ++c)
        if (word.find(c) == std::string::npos)
            letters.push_back(c);
    random.shuffle(letters);
    // The alphabet may hold fewer unused letters than asked for, so the count is capped to stay
    // inside the vector. The letters are all different and none occurs in the word.
    return {letters.begin(),
            letters.begin() + static_cast<std::ptrdiff_t>(std::min(count, letters.size()))};
}

// Collects the sentences of a tab-separated file that suit an order level, shortest first. A
// malformed line stops the reading with an error, while a well-formed but unsuitable sentence is
// passed over in silence.
std::vector<std::string> orderSentences(const std::string& path) {
    QFile file(QFile::decodeName(path.c_str()));
    if (!file.open(QIODevice::ReadOnly))
        //: %1 is a file, %2 the system's reason.
        throw LibraryError(
            rt::withArgs(rt::translate("LevelsTool", "cannot read the sentences %1: %2"),
                         {path, file.errorString().toStdString()}));
    std::vector<std::string> sentences;
    std::set<std::string> seen;
    int lineNumber = 0;
    // Read whole: a line at a time, Qt reserves a large buffer for every line.
    for (std::string line : splitOn(file.readAll().toStdString(), '\n')) {
        // Counted before blank and comment lines are skipped, so the number in an error matches
        // the file.
        ++lineNumber;
        const std::string number = std::to_string(lineNumber);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        if (!rt::isValidUtf8(line))
            //: %1 is a file, %2 a line number.
            throw LibraryError(rt::withArgs(
                rt::translate("LevelsTool", "%1: line %2 is not UTF-8 text"), {path, number}));
        const auto fields = splitOn(line, '\t');
        if (fields.size() != 5)
            //: %1 is a file, %2 a line number.
            throw LibraryError(rt::withArgs(
                rt::translate("LevelsTool",
                              "%1: line %2 is not a topic, the text before the blank, the right "
                              "word, the text after it and the wrong words, separated by tabs"),
                {path, number}));
        // Fields 1 to 3 are the text before the blank, the right word and the text after it. An
        // empty one is skipped, so "", "Dogs", "bark." gives "Dogs bark." without a leading space.
        std::string sentence;
        for (std::size_t k = 1; k <= 3; ++k)
            if (!fields[k].empty())
                sentence += (sentence.empty() ? "" : " ") + fields[k];
        // The insertion into seen comes last, so it records just the sentences that passed the
        // other checks and drops repeats of them.
        if (rt::utf8Length(sentence) <= game::kKindSoundColumn.maxLength && oneSentence(sentence) &&
            !game::parseKindLevel(game::LevelKind::Order, {sentence}).problem &&
            seen.insert(sentence).second)
            sentences.push_back(sentence);
    }
    // Stable, so sentences with the same number of words keep the order of the file.
    std::stable_sort(
        sentences.begin(), sentences.end(),
        [](const std::string& a, const std::string& b) { return wordCount(a) < wordCount(b); });
    return sentences;
}

} // namespace tools
