// SPDX-License-Identifier: GPL-3.0-or-later
// A level's glosses: what its word means in other languages, shown and said
// after a right answer. They are kept in a small UTF-8 file beside the
// level's datelevel.txt, one line per language:
//     es<TAB>manzana
//     ar<TAB>تفاحة<TAB>تُفَّاحَة
// The optional third column is the spoken form, for a language whose voice
// reads the written one poorly (vowel marks for Arabic, kana for Japanese).
// The level file's own format is untouched; a level without the file plays
// as before, and a damaged one costs only its glosses: the level tool's check
// reports it.
#pragma once

#include <QString>

#include <map>
#include <string>
#include <vector>

namespace game {

inline constexpr const char* kGlossesFile = "glosses.txt";
// A gloss is a word or two; the file is a line per language.
inline constexpr int kLongestGloss = 60;
inline constexpr qint64 kLargestGlossesFile = qint64{64} * 1024;

struct Gloss {
    QString text;
    // Empty: the voice says the text.
    QString spoken;
    bool operator==(const Gloss&) const = default;
};

// By language code as the translation files name them ("es", "pt_BR").
using Glosses = std::map<QString, Gloss>;

struct GlossesRead {
    Glosses glosses;
    // What could not be read, each a sentence for the level's author; the
    // lines that could be read are kept.
    std::vector<std::string> problems;
};

// A file that is not UTF-8 gives no glosses at all: its text cannot be trusted.
GlossesRead parseGlosses(const std::string& bytes);
// The glosses of the level in `levelFolder`; a missing file is no problem.
GlossesRead readGlosses(const std::string& levelFolder);
// The file's lines, in the order of the language codes.
std::vector<std::string> formatGlosses(const Glosses& glosses);
// Writes the file (none when `glosses` is empty, removing an old one).
// Raises the I/O error when it cannot.
void writeGlosses(const std::string& levelFolder, const Glosses& glosses);

// A tab, a line break or another control character: nothing a gloss may
// hold, since it would break the file's lines or a label.
bool holdsControlCharacters(const QString& text);

// What the voice says for a gloss.
inline const QString& spokenForm(const Gloss& gloss) {
    return gloss.spoken.isEmpty() ? gloss.text : gloss.spoken;
}

} // namespace game
