// SPDX-License-Identifier: GPL-3.0-or-later
// The picture library that level authors build picture levels from: one
// index of word, theme, source, licence and file, made at build time from the
// colour emoji font, and - when Debian's stamp package is installed - the
// stamps of the words the library knows, indexed the first time they are
// needed. Choosing the fifteen pictures of a level lives here too, so the
// commands and the tests share one rule.
//
// Beside the index, glosses/<language>.tsv gives each word's meaning in one
// language, a line per word and theme (a word under two themes has two
// meanings):
//     word<TAB>theme<TAB>meaning[<TAB>spoken form]
// with "#" lines for comments. The files are ours: a line that cannot be read
// or names no word of the library stops the load.
#pragma once

#include "game/glosses.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tools {

struct LibraryPicture {
    std::string word;
    std::string theme;
    std::string source;
    std::string licence;
    // Absolute path of the picture.
    std::string file;
    // 1: a word young learners meet first, 2: common, 3: rarer.
    int grade = 3;
    // eSpeak NG's phonemes without stress: words that sound alike share them.
    std::string sounds;
    // Words a child could take this one for; never in one level with it.
    std::set<std::string> avoid;
    // The word's meaning in each language the library has glosses for, as a
    // level keeps them.
    game::Glosses glosses;
};

class LibraryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Distractors { Same, Near, Far };
std::optional<Distractors> distractorsFrom(const std::string& text);

class PictureLibrary {
public:
    // Reads <folder>/index.tsv and the glosses in <folder>/glosses (none when
    // that folder is missing); raises LibraryError when it cannot.
    static PictureLibrary load(const std::string& folder);

    // The folder the level tool uses unless told otherwise: the installed
    // library beside the program, else the build tree's.
    static std::string defaultFolder();

    // Adds the stamps of the library's words from `stampsFolder` (Debian's
    // stamp package), fitted to the cell's shape into `cacheFolder` the first
    // time and read from there afterwards. Returns how many were added; none
    // when the package is not installed.
    int addStamps(const std::string& stampsFolder, const std::string& cacheFolder);

    const std::vector<LibraryPicture>& pictures() const { return pictures_; }
    // Every picture of `word`, compared without regard to case.
    std::vector<const LibraryPicture*> find(const std::string& word) const;
    // The words of the library that contain `part`, for a search that found nothing.
    std::vector<std::string> similarWords(const std::string& part) const;
    std::vector<std::string> themes() const;

private:
    void giveGlosses(std::vector<LibraryPicture>& pictures) const;

    std::string folder_;
    std::vector<LibraryPicture> pictures_;
    // By word and theme, for the stamps that come later.
    std::map<std::pair<std::string, std::string>, game::Glosses> glosses_;
};

// The themes a child would call related ("food" and "fruit and vegetables").
bool nearThemes(const std::string& a, const std::string& b);

// Whether two pictures may share a level: different words that neither sound
// alike nor are listed as easy to take for each other.
bool mayShareLevel(const LibraryPicture& a, const LibraryPicture& b);

// A random source whose results are the same on every system for one seed.
class SeededRandom {
public:
    explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
    // Uniform in [0, bound).
    std::size_t below(std::size_t bound);
    template <typename T> void shuffle(std::vector<T>& items) {
        for (std::size_t i = items.size(); i > 1; --i)
            std::swap(items[i - 1], items[below(i)]);
    }

private:
    std::mt19937 engine_;
};

// The library's pictures in circles around a theme, each circle shuffled:
// that theme, the themes near it, and the rest.
struct ThemeCircles {
    std::vector<const LibraryPicture*> same;
    std::vector<const LibraryPicture*> near;
    std::vector<const LibraryPicture*> far;
};
// `leaveOut`, when given, is in none of them.
ThemeCircles themeCircles(const PictureLibrary& library, const std::string& theme,
                          SeededRandom& random, const LibraryPicture* leaveOut = nullptr);

struct PictureLevelChoice {
    // The fifteen pictures in cell order; cell `answer` (1-based) shows the word.
    std::array<const LibraryPicture*, 15> cells{};
    int answer = 0;
};

// Fills the other fourteen cells around `target`: from its theme (Same),
// from related themes (Near) or from as many unrelated themes as possible
// (Far), topping up from the next wider circle when a circle has too few
// pictures. Raises LibraryError when the library cannot fill a level.
PictureLevelChoice choosePictures(const PictureLibrary& library, const LibraryPicture& target,
                                  Distractors distractors, SeededRandom& random);

// The pieces of `text` between separators: n separators give n + 1 pieces.
std::vector<std::string> splitOn(const std::string& text, char separator);

} // namespace tools
