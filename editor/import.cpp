// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/import.h"

#include "editor/errors.h"
#include "editor/incoming.h"
#include "editor/library.h"
#include "editor/sentence.h"
#include "editor/table.h"
#include "editor/texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>

namespace editor {

namespace {

// Turns a table or a folder of pictures into an ImportPlan of level drafts that the caller can
// look over before taking the good ones. The two planners share pictureDraft(), and each row draws
// its random choices from a seed of its own, made from the options' seed and the row's position.
// Trouble with the source as a whole goes into fileProblems and ends the planning before any row
// is made. Trouble with one row stays in that row's problems, and the other rows are still
// planned. Nothing here writes a level, though takePicture() is handed the incoming folder as
// pictures are met.
enum class Column { Word, Picture, Theme, Sentence, OtherWords, Kind, Unnamed };

// The names a table's header row uses, as it must write them: they stay
// English in every message. The kind column comes after them, in a sentence
// of its own.
const char* const kColumnNames = "word, picture, theme, sentence, other words";
// Kept in step by hand with the short names in rowKindOf(): a kind added there has to be named
// here as well, or the messages leave it out.
const char* const kKindNames = "picture, sentence, spelling, order, choice";

// What a row's kind column makes of it: nothing for a row whose word or
// sentence says what it is.
enum class RowKind { Inferred, Picture, Sentence, Spelling, Order, Choice };

constexpr std::size_t kChoiceOthers = game::kChoiceCount - 1;

// Every picture level needs this many other pictures.
constexpr std::size_t kOtherPictures = game::kPictureCount - 1;
constexpr std::size_t kOtherWords = game::kWordOptionCount - 1;

// Text made only of spaces, tabs and line ends comes back empty, so a blank cell and a missing one
// look the same to the callers. Spaces inside the text stay.
std::string trimmed(const std::string& text) {
    const auto begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos)
        return {};
    const auto end = text.find_last_not_of(" \t\r\n");
    return text.substr(begin, end - begin + 1);
}

std::string lower(std::string text) {
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which the bytes of UTF-8 letters would be where char is signed.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A header cell as the column it names: case, underscores and runs of
// spaces do not matter.
std::optional<Column> columnOf(const std::string& header) {
    // Built one character at a time, so that a space is added only after a character that is not a
    // space. "Other__Words" is lowered to "other__words", its first underscore becomes a space and
    // its second is dropped, which gives "other words".
    std::string name;
    for (char c : lower(trimmed(header))) {
        if (c == '_')
            c = ' ';
        if (c != ' ' || (!name.empty() && name.back() != ' '))
            name += c;
    }
    // An empty header cell is not an error in itself: its column is Unnamed, and only a row that
    // has a value there gets a problem.
    if (name.empty())
        return Column::Unnamed;
    if (name == "word")
        return Column::Word;
    if (name == "picture")
        return Column::Picture;
    if (name == "theme")
        return Column::Theme;
    if (name == "sentence")
        return Column::Sentence;
    if (name == "other words")
        return Column::OtherWords;
    if (name == "kind")
        return Column::Kind;
    // No value means a name the import does not know, unlike Unnamed, which stands for an empty
    // header cell.
    return std::nullopt;
}

// A kind cell, by its short name or as a level file writes the type, in any case.
std::optional<RowKind> rowKindOf(const std::string& cell) {
    // The cell is only lowered here, not trimmed; the caller's cell() has done that already.
    const std::string name = lower(cell);
    const struct {
        const char* shortName;
        const char* typeText;
        RowKind kind;
    } kinds[] = {
        {"picture", game::kPictureTypeText, RowKind::Picture},
        {"sentence", game::kSentenceTypeText, RowKind::Sentence},
        {"spelling", game::kSpellingTypeText, RowKind::Spelling},
        {"order", game::kOrderTypeText, RowKind::Order},
        {"choice", game::kChoiceTypeText, RowKind::Choice},
    };
    // Also the answer for a table without a kind column, since cell() gives an empty string then.
    if (name.empty())
        return RowKind::Inferred;
    for (const auto& kind : kinds)
        if (name == kind.shortName || name == kind.typeText)
            return kind.kind;
    return std::nullopt;
}

// Names from outside may hold anything; a message shows them on one line.
std::string shown(const std::string& text) {
    std::string out;
    // The cut is at 80 bytes. Control bytes such as a tab or a line end become "?", while bytes
    // from 0x80 up pass unchanged, so letters outside ASCII stay readable.
    for (unsigned char c : text.substr(0, 80))
        out += c < 0x20 || c == 0x7F ? '?' : static_cast<char>(c);
    return text.size() > 80 ? out + "..." : out;
}

// Gives each row a seed that depends only on the import's seed and the row's index, not on how
// many random numbers earlier rows used. The arithmetic is unsigned and wraps at 32 bits: seed 1
// gives 2654435761 for row 0 and 2654435762 for row 1, and seed 2 gives 1013904226 for row 0.
std::uint32_t rowSeed(std::uint32_t seed, std::size_t row) {
    return seed * 2654435761u + static_cast<std::uint32_t>(row);
}

// The picture level of `word` with `answerFile` as its right picture in a
// cell chosen by `seed`, the others from `others` and then the library.
PictureDraft pictureDraft(const std::string& word, const std::string& answerFile,
                          const std::vector<std::string>& others,
                          const std::vector<std::string>& otherWords, const std::string& theme,
                          const ImportOptions& options, std::uint32_t seed,
                          std::vector<std::string>& problems) {
    PictureDraft draft;
    draft.word = word;
    tools::SeededRandom random(seed);
    // below() counts from 0 and the draft's answer from 1, hence the + 1 here and the - 1 where it
    // indexes the cells.
    draft.answer = static_cast<int>(random.below(game::kPictureCount)) + 1;
    // Placed before the others, because the loop below tells free cells by their empty file name.
    // An empty answerFile would let another picture take the answer's cell; the table import calls
    // this only when the row has no problem so far.
    draft.pictures[static_cast<std::size_t>(draft.answer - 1)] = answerFile;
    std::size_t next = 0;
    for (auto& cell : draft.pictures)
        if (cell.empty() && next < others.size())
            cell = others[next++];
    // All the other cells came from `others`, so no library is needed. A folder with enough
    // pictures that fit together can thus be imported without one.
    if (next == kOtherPictures)
        return draft;
    if (options.library == nullptr) {
        problems.push_back(filled(QCoreApplication::translate(
            "Import", "There is no picture library to fill the other cells from.")));
        return draft;
    }
    try {
        fillFromLibrary(*options.library, draft, theme, seed, otherWords);
    } catch (const EditorError& e) {
        // The draft is returned all the same, with the reason in `problems`. Callers test that
        // list before they ask for draftProblems(), so a half-filled draft gives this one message
        // and not a second one about its cells.
        problems.push_back(e.what());
    }
    return draft;
}

// Where a table's picture cell points: a file (relative to the table) or a
// library word.
std::string answerPicture(const std::string& value, const std::string& word,
                          const QDir& tableFolder, const ImportOptions& options,
                          std::vector<std::string>& problems) {
    const std::string wanted = value.empty() ? word : value;
    if (!value.empty()) {
        // A relative name is resolved against the table's folder, not the working directory; an
        // absolute one stays as it is. A name that is no file falls through to the library lookup
        // below.
        const QString file = tableFolder.absoluteFilePath(QFile::decodeName(value.c_str()));
        if (QFileInfo(file).isFile()) {
            try {
                return takePicture(QFile::encodeName(file).toStdString(), options.incomingFolder)
                    .file;
            } catch (const EditorError& e) {
                problems.push_back(e.what());
                // A file that exists but cannot be taken ends the search. Going on to the library
                // could quietly use another picture than the one the table names.
                return {};
            }
        }
    }
    // With an empty cell, `wanted` is the row's word, so a table without a picture column gets its
    // pictures here. When the library has several for a word, the first one is used.
    if (options.library != nullptr) {
        const auto found = options.library->find(wanted);
        if (!found.empty())
            return found.front()->file;
    }
    if (value.empty())
        //: "picture column": the column the table's header row names "picture".
        problems.push_back(filled(
            QCoreApplication::translate("Import", "The picture library has no picture of \"%1\"; "
                                                  "give a picture file in the picture column."),
            shown(word)));
    else
        problems.push_back(filled(
            QCoreApplication::translate("Import", "\"%1\" is neither a picture file beside the "
                                                  "table nor a word of the picture library."),
            shown(value)));
    return {};
}

// Makes the whole row, not just a draft, and stops at the first kind of trouble: a sentence that
// cannot be made into a draft, then a wrong number of other words, and only then the checks of
// draftProblems().
ImportRow sentenceRow(const std::string& sentence, const std::vector<std::string>& otherWords,
                      std::uint32_t seed) {
    ImportRow row;
    row.text = sentence;
    tools::SeededRandom random(seed);
    const int slot = static_cast<int>(random.below(game::kWordOptionCount)) + 1;
    try {
        row.draft = sentenceDraft(sentence, otherWords, slot);
    } catch (const EditorError& e) {
        // Puts an empty sentence draft in, so that the refused row still holds a draft of its own
        // type; row.text keeps the sentence as it was written.
        row.draft = SentenceDraft();
        row.problems.push_back(e.what());
        return row;
    }
    if (otherWords.size() != kOtherWords) {
        const int count = static_cast<int>(otherWords.size());
        //: A row of the table; %1 is how many other words a sentence level needs.
        row.problems.push_back(filled(
            QCoreApplication::translate(
                "Import", "It has %n other words; a sentence level needs %1.", nullptr, count),
            kOtherWords));
        // Returns before draftProblems() so that the row carries only the message with the count.
        return row;
    }
    row.problems = draftProblems(row.draft);
    return row;
}

// The other words in the case of the word: a capital would give the right
// one away.
std::string inCaseOf(const std::string& word, const std::string& other) {
    // Goes through QString because the first letter may lie outside ASCII, where one byte is not a
    // letter. Only raises, never lowers: for "Apple", "pear" becomes "Pear", but for "apple",
    // "Pear" stays as it is.
    const QString model = QString::fromStdString(word);
    QString text = QString::fromStdString(other);
    if (!model.isEmpty() && !text.isEmpty() && model[0].isUpper() && text[0].isLower())
        text[0] = text[0].toUpper();
    return text.toStdString();
}

// A reading level of `word`: its picture, and three other words from the
// row (`otherWords`) or else from the library; the right one lands in a
// place chosen by `seed`.
ChoiceDraft choiceDraft(const std::string& word, const std::string& picture,
                        const std::vector<std::string>& otherWords, const std::string& theme,
                        const ImportOptions& options, std::uint32_t seed,
                        std::vector<std::string>& problems) {
    ChoiceDraft draft;
    draft.word = word;
    draft.picture = picture;
    tools::SeededRandom random(seed);
    draft.right = static_cast<int>(random.below(game::kChoiceCount)) + 1;
    std::vector<std::string> others = otherWords;
    // A list of the wrong length is reported, not topped up from the library. Only a row that
    // gives no other words at all has them chosen for it.
    if (!others.empty() && others.size() != kChoiceOthers) {
        const int count = static_cast<int>(others.size());
        //: A row of the table; %1 is how many other words a choice level needs.
        problems.push_back(
            filled(QCoreApplication::translate(
                       "Import", "It has %n other words; a choice level needs %1.", nullptr, count),
                   kChoiceOthers));
    } else if (others.empty() && options.library == nullptr) {
        problems.push_back(filled(QCoreApplication::translate(
            "Import", "There is no picture library to choose the other words from.")));
    } else if (others.empty()) {
        try {
            for (const std::string& other :
                 chooseOtherWords(*options.library, word, theme, seed, kChoiceOthers))
                others.push_back(inCaseOf(word, other));
        } catch (const EditorError& e) {
            problems.push_back(e.what());
        }
    }
    // The right word takes its place and the others fill the rest in order. With right = 2, the
    // first other goes into words[0], the word into words[1] and the second other into words[2].
    // When there are too few others, the remaining places stay empty; that happens only after a
    // problem was reported.
    std::size_t next = 0;
    for (std::size_t k = 0; k < game::kChoiceCount; ++k) {
        if (static_cast<int>(k) + 1 == draft.right)
            draft.words[k] = word;
        else if (next < others.size())
            draft.words[k] = others[next++];
    }
    return draft;
}

} // namespace

// Keeps the order of the rows but leaves out those that are not ok(), so an index into the result
// is not an index into `rows`.
std::vector<LevelDraft> ImportPlan::goodDrafts() const {
    std::vector<LevelDraft> drafts;
    for (const auto& row : rows)
        if (row.ok())
            drafts.push_back(row.draft);
    return drafts;
}

// Works in two stages. The header is read first, collecting all of its problems so the user can
// mend them in one go, and any of them ends the plan without rows. Then each row is planned by
// itself and added even when it has problems.
ImportPlan planTableImport(const std::string& tableFile, const ImportOptions& options) {
    ImportPlan plan;
    Table table;
    try {
        table = readTableFile(tableFile);
    } catch (const TableError& e) {
        plan.fileProblems.push_back(e.what());
        return plan;
    }

    // `columns` holds the meaning of each header cell by position and serves the columns that may
    // repeat. `single` maps each column that may stand only once to its position, for cell().
    std::vector<Column> columns;
    std::map<Column, std::size_t> single;
    for (std::size_t i = 0; i < table.header.size(); ++i) {
        const auto column = columnOf(table.header[i]);
        if (!column) {
            //: %2 lists the columns' names as a table must write them.
            plan.fileProblems.push_back(
                filled(QCoreApplication::translate("Import",
                                                   "The header row names a column \"%1\" that "
                                                   "the import does not know; the columns are: "
                                                   "%2."),
                       shown(trimmed(table.header[i])), std::string(kColumnNames)) +
                " " +
                //: "kind" is the name a table must write as it is; %1 lists the kinds' names,
                //: which stay as they are too.
                filled(QCoreApplication::translate(
                           "Import", "A \"kind\" column may say what each row is: %1."),
                       std::string(kKindNames)));
            // Nothing is added to `columns` here, so its positions no longer match the header.
            // That does no harm, because the problem just recorded makes the function return
            // before a row is read.
            continue;
        }
        // Other words may be spread over several columns, and several header cells may be empty;
        // any other name must be unique. emplace() does not insert a name that is there already,
        // and its false result is what finds the repeat.
        if (*column != Column::OtherWords && *column != Column::Unnamed &&
            !single.emplace(*column, i).second)
            plan.fileProblems.push_back(
                filled(QCoreApplication::translate("Import",
                                                   "The header row names the column \"%1\" twice."),
                       shown(trimmed(table.header[i]))));
        columns.push_back(*column);
    }
    // Asked only when the header has no other problem: an unknown name may be a misspelt "word",
    // and this message would then only repeat the trouble.
    if (plan.fileProblems.empty() && single.count(Column::Word) == 0 &&
        single.count(Column::Sentence) == 0)
        //: "word" and "sentence" are names a table must write as they are; %1 lists
        //: the columns' names.
        plan.fileProblems.push_back(filled(
            QCoreApplication::translate("Import", "The header row names neither a \"word\" nor a "
                                                  "\"sentence\" column; the columns are: %1."),
            std::string(kColumnNames)));
    if (!plan.fileProblems.empty())
        return plan;

    const QDir tableFolder = QFileInfo(QFile::decodeName(tableFile.c_str())).absoluteDir();
    const auto cell = [&](const TableRow& row, Column column) -> std::string {
        const auto it = single.find(column);
        // A row may be shorter than the header. Its missing cells count as empty, as do those of a
        // column the table does not have.
        if (it == single.end() || it->second >= row.cells.size())
            return {};
        return trimmed(row.cells[it->second]);
    };
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const TableRow& row = table.rows[r];
        const std::uint32_t seed = rowSeed(options.seed, r);
        const std::string word = cell(row, Column::Word);
        const std::string sentence = cell(row, Column::Sentence);
        std::vector<std::string> otherWords;
        bool stray = false;
        for (std::size_t i = 0; i < row.cells.size(); ++i) {
            // A row may also be longer than the header; cells past its end are treated like those
            // under an empty header cell. Blank ones are ignored, and a value there marks the row
            // as stray.
            const Column column = i < columns.size() ? columns[i] : Column::Unnamed;
            if (column == Column::OtherWords) {
                for (auto& w : splitWordList(row.cells[i]))
                    otherWords.push_back(std::move(w));
            } else if (column == Column::Unnamed && !trimmed(row.cells[i]).empty()) {
                stray = true;
            }
        }

        const std::string kindName = cell(row, Column::Kind);
        const std::optional<RowKind> kind = rowKindOf(kindName);
        ImportRow planned;
        planned.text = word.empty() ? sentence : word;
        PictureDraft empty;
        empty.word = word;
        planned.draft = empty;
        // A picture, spelling or reading level from its word; the row's
        // problems so far keep it from being planned further.
        const auto wordPicture = [&](const std::string& of) {
            // Adds to planned.problems when no picture is found. The spelling and picture cases
            // therefore look at that list before going on.
            return answerPicture(cell(row, Column::Picture), of, tableFolder, options,
                                 planned.problems);
        };
        const auto pictureRow = [&](const std::string& of) {
            const std::string answer = wordPicture(of);
            if (planned.problems.empty()) {
                planned.draft = pictureDraft(of, answer, {}, {}, cell(row, Column::Theme), options,
                                             seed, planned.problems);
                if (planned.problems.empty())
                    planned.problems = draftProblems(planned.draft);
            }
        };
        if (!kind) {
            //: %1 is the row's kind as the table writes it; %2 lists the kinds' names, which a
            //: table must write as they are.
            planned.problems.push_back(filled(
                QCoreApplication::translate("Import", "Its kind \"%1\" is none the import knows; "
                                                      "the kinds are: %2."),
                shown(kindName), std::string(kKindNames)));
        } else if (!sentence.empty() && !word.empty()) {
            planned.problems.push_back(filled(QCoreApplication::translate(
                "Import",
                "It has both a word and a sentence; put each level in a row of its own.")));
        } else if (planned.text.empty()) {
            planned.problems.push_back(filled(
                QCoreApplication::translate("Import", "It has neither a word nor a sentence.")));
        } else {
            // A row's kind takes its word or sentence from whichever column
            // holds it; without a kind, the column says the kind.
            RowKind made = *kind;
            // Exactly one of word and sentence is filled here, as the branches above refuse both
            // and neither. A given kind wins over the column: a row with kind "order" and its text
            // under "word" becomes an order level of that text.
            if (made == RowKind::Inferred)
                made = word.empty() ? RowKind::Sentence : RowKind::Picture;
            const std::string& text = planned.text;
            switch (made) {
            case RowKind::Inferred:
            case RowKind::Picture:
                pictureRow(text);
                break;
            case RowKind::Sentence: {
                // `text` refers to planned.text, which the assignment below replaces along with
                // the rest of the row. The stray problem and the source are set after the switch,
                // so they are not lost with it.
                const std::string given = text;
                planned = sentenceRow(given, otherWords, seed);
                break;
            }
            case RowKind::Spelling: {
                SpellingDraft draft;
                draft.word = text;
                draft.picture = wordPicture(text);
                planned.draft = draft;
                if (planned.problems.empty())
                    planned.problems = draftProblems(planned.draft);
                break;
            }
            case RowKind::Order:
                // No picture is looked up for this kind, so a value in the picture column is not
                // used.
                planned.draft = OrderDraft{text, {}};
                planned.problems = draftProblems(planned.draft);
                break;
            case RowKind::Choice: {
                const std::string picture = wordPicture(text);
                // Called even when the picture was not found, so that a row lacking its picture
                // and having the wrong number of other words shows both problems at once.
                planned.draft = choiceDraft(text, picture, otherWords, cell(row, Column::Theme),
                                            options, seed, planned.problems);
                if (planned.problems.empty())
                    planned.problems = draftProblems(planned.draft);
                break;
            }
            }
        }
        // Added only now, because the cases above skip their checks once a problem is there, and
        // some of them assign the list anew. The user thus sees this message first and the row's
        // other problems after it.
        if (stray)
            planned.problems.insert(
                planned.problems.begin(),
                filled(QCoreApplication::translate(
                    "Import", "It has a value in a column the header row does not name.")));
        //: Where a row to import comes from: its line in the table.
        planned.source = filled(QCoreApplication::translate("Import", "line %1"), row.line);
        plan.rows.push_back(std::move(planned));
    }
    return plan;
}

// Makes one picture level for each picture that can be taken, with the folder's other pictures as
// wrong answers. It needs two passes: all pictures are taken first, since each level chooses from
// the whole set and the folder's theme is counted over all of them.
ImportPlan planFolderImport(const std::string& folder, const ImportOptions& options) {
    ImportPlan plan;
    const QDir dir(QFile::decodeName(folder.c_str()));
    if (!dir.exists()) {
        plan.fileProblems.push_back(filled(
            QCoreApplication::translate("Import", "The folder \"%1\" cannot be read."), folder));
        return plan;
    }
    const QStringList names = dir.entryList({"*.png", "*.PNG", "*.jpg", "*.JPG", "*.jpeg", "*.JPEG",
                                             "*.webp", "*.WEBP", "*.svg", "*.SVG"},
                                            QDir::Files, QDir::Name);
    struct Taken {
        std::string name;
        std::string word;
        std::string file;
        // Points into the library and is not owned; null when there is no library or it does not
        // know the word.
        const tools::LibraryPicture* known = nullptr;
    };
    std::vector<Taken> pictures;
    std::vector<ImportRow> refused;
    std::map<std::string, int> themeCount;
    for (const QString& name : names) {
        // Only the last suffix is cut off, and underscores become spaces: "ice_cream.png" gives
        // the word "ice cream".
        std::string word = QFileInfo(name).completeBaseName().toStdString();
        std::replace(word.begin(), word.end(), '_', ' ');
        word = trimmed(word);
        try {
            const auto picture = takePicture(QFile::encodeName(dir.filePath(name)).toStdString(),
                                             options.incomingFolder);
            Taken taken{name.toStdString(), word, picture.file, nullptr};
            if (options.library != nullptr) {
                const auto found = options.library->find(word);
                if (!found.empty()) {
                    taken.known = found.front();
                    ++themeCount[taken.known->theme];
                }
            }
            pictures.push_back(std::move(taken));
        } catch (const EditorError& e) {
            // Refused pictures are kept apart from `pictures`, so they cannot become a wrong
            // answer in another level, yet they still get a row that tells why.
            ImportRow row;
            row.source = name.toStdString();
            row.text = word;
            PictureDraft draft;
            draft.word = word;
            row.draft = draft;
            row.problems.push_back(e.what());
            refused.push_back(std::move(row));
        }
    }
    if (pictures.empty() && refused.empty()) {
        plan.fileProblems.push_back(filled(QCoreApplication::translate(
            "Import", "The folder holds no PNG, JPEG, WebP or SVG pictures.")));
        return plan;
    }
    // The folder's own theme, for words the library does not know.
    std::string folderTheme;
    int most = 0;
    // The map goes through the themes in the order of their names and only a larger count replaces
    // the current one, so on a tie the first name wins: with animals 2 and food 2, it is animals.
    for (const auto& [theme, count] : themeCount)
        if (count > most) {
            most = count;
            folderTheme = theme;
        }
    // Reached without a theme when the library knows none of the words; its first theme serves
    // then. Without a library the theme stays empty.
    if (folderTheme.empty() && options.library != nullptr && !options.library->themes().empty())
        folderTheme = options.library->themes().front();

    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Taken& target = pictures[i];
        const std::uint32_t seed = rowSeed(options.seed, i);
        std::vector<std::size_t> order;
        for (std::size_t k = 0; k < pictures.size(); ++k)
            order.push_back(k);
        // Each level shuffles the positions with its own seed. Without this, every level would
        // take its wrong answers from the start of the folder.
        tools::SeededRandom random(seed);
        random.shuffle(order);
        std::vector<std::string> others;
        std::vector<std::string> otherWords;
        for (std::size_t k : order) {
            const Taken& other = pictures[k];
            // Skips the picture itself and others with the same word in any case of its ASCII
            // letters, such as "Cat.png" beside "cat.jpg", since both would be right answers.
            if (others.size() == kOtherPictures || k == i ||
                lower(other.word) == lower(target.word))
                continue;
            // mayShareLevel() needs library entries for both pictures. When either word is unknown
            // to the library, the pair is let through unchecked.
            if (target.known != nullptr && other.known != nullptr &&
                !tools::mayShareLevel(*target.known, *other.known))
                continue;
            others.push_back(other.file);
            otherWords.push_back(other.word);
        }
        ImportRow row;
        row.source = target.name;
        row.text = target.word;
        // The folder's theme is passed only for a word the library does not know. It matters only
        // when the folder gave too few others and pictureDraft() turns to the library.
        const std::string theme = target.known != nullptr ? std::string() : folderTheme;
        row.draft = pictureDraft(target.word, target.file, others, otherWords, theme, options, seed,
                                 row.problems);
        if (row.problems.empty())
            row.problems = draftProblems(row.draft);
        plan.rows.push_back(std::move(row));
    }
    // Appended after the good rows and then sorted in by file name, which both sorts of row carry
    // as their source.
    for (auto& row : refused)
        plan.rows.push_back(std::move(row));
    // In the folder's order, refused pictures among the others.
    std::stable_sort(plan.rows.begin(), plan.rows.end(),
                     [](const ImportRow& a, const ImportRow& b) { return a.source < b.source; });
    return plan;
}

} // namespace editor
