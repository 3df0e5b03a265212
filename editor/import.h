// SPDX-License-Identifier: GPL-3.0-or-later
// Importing many levels at once, from a table (one level per row) or from a
// folder of pictures (apple.png becomes a level for "apple"). An import is
// planned first: every row becomes a draft with its problems, and nothing is
// written until the plan's good rows are handed to
// GameFolder::insertLevels().
//
// A table has a header row naming its columns, in any order and case:
//   word         a picture level's word
//   picture      a picture file (relative to the table's folder, or
//                absolute) or a word of the picture library; empty: the
//                library's picture of the word
//   theme        optional: the library theme the other pictures come from
//   sentence     a sentence level: the sentence with the missing word in
//                brackets, "The cat is [on] the mat."
//   other words  the seven other words, separated by commas or semicolons;
//                the column may be given several times, a few words in each
//                (a choice level's three other words likewise)
//   kind         optional: picture, sentence, spelling, order or choice (or
//                the type as a level file writes it, "spell word", ...)
// A row without a kind is a picture level when it has a word, a sentence
// level when it has a sentence. A row with a kind takes its word or sentence
// from whichever of the two columns holds it: a spelling level of the word
// with its picture from the library (or the picture column), an order level
// of the sentence as the child builds it, a choice level of the word with
// its picture and three other words from the row or else from the library.
#pragma once

#include "editor/draft.h"
#include "tools/picture_library.h"

#include <cstdint>
#include <string>
#include <vector>

namespace editor {

struct ImportRow {
    // Where the row came from: "line 4" of a table, or the picture's file name.
    std::string source;
    // The word, or the bracketed sentence, as given.
    std::string text;
    LevelDraft draft;
    // Why the game would refuse this row's level, or why the row could not be
    // made into one; empty for a row that will be written.
    std::vector<std::string> problems;

    bool ok() const { return problems.empty(); }
};

struct ImportPlan {
    std::vector<ImportRow> rows;
    // Problems of the file as a whole (a quote left open, an unknown
    // column, ...): when there are any, there are no rows.
    std::vector<std::string> fileProblems;

    // The drafts of the rows without problems, in order.
    std::vector<LevelDraft> goodDrafts() const;
};

struct ImportOptions {
    // The picture library for library words, "Fill the rest" and a folder's
    // missing wrong pictures; nullptr when there is none.
    const tools::PictureLibrary* library = nullptr;
    // Where pictures from files are stored (GameFolder::incomingFolder()).
    std::string incomingFolder;
    // The same seed chooses the same pictures and right cells.
    std::uint32_t seed = 1;
};

// Plans the levels of a table file. File problems (unreadable, not UTF-8, a
// quote left open, a cell too long, an unknown or missing column) are
// reported in fileProblems, in plain words; never raised.
ImportPlan planTableImport(const std::string& tableFile, const ImportOptions& options);

// Plans one picture level per picture in `folder` (PNG, JPEG, WebP or SVG,
// by content): the file name without its extension is the word ("ice
// cream.png", "ice_cream.png" -> "ice cream"), and the wrong pictures are the
// folder's other pictures, topped up from the library when the folder holds
// fewer than fifteen.
ImportPlan planFolderImport(const std::string& folder, const ImportOptions& options);

} // namespace editor
