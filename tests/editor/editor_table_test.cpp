// SPDX-License-Identifier: GPL-3.0-or-later
// Reading tables as spreadsheets export them, and refusing broken ones with
// a message that names the line.
#include "editor/table.h"

#include <gtest/gtest.h>

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Puts the header in front as row 0, so that one comparison covers header and cells. The line
// numbers are dropped here and have a test of their own.
Rows cellsOf(const editor::Table& table) {
    Rows rows{table.header};
    for (const auto& row : table.rows)
        rows.push_back(row.cells);
    return rows;
}

TEST(Table, ReadsWhatSpreadsheetsExport) {
    struct Case {
        const char* what;
        std::string bytes;
        char separator;
        Rows rows;
    };
    // The expected rows show what is normalised. In the blank rows case the line "," holds two
    // empty cells and is dropped, while "cat" stays a row of one cell, not padded to the header's
    // two. In the last case "a\r\r\nb\rc" has a lone CR, a CR LF pair and another lone CR, each
    // read as one LF, which gives "a\n\nb\nc".
    const Case cases[] = {
        {"plain commas",
         "word,picture\napple,apple.png\n",
         ',',
         {{"word", "picture"}, {"apple", "apple.png"}}},
        {"CR LF and a byte order mark",
         "\xEF\xBB\xBFword,theme\r\ncat,animals\r\n",
         ',',
         {{"word", "theme"}, {"cat", "animals"}}},
        {"tabs, commas inside",
         "sentence\tother words\nI [am] here.\tis, are, be\n",
         '\t',
         {{"sentence", "other words"}, {"I [am] here.", "is, are, be"}}},
        {"semicolons", "word;picture\ncat;cat.png", ';', {{"word", "picture"}, {"cat", "cat.png"}}},
        {"quotes, doubled quotes, separators and line breaks in cells",
         "sentence,other words\r\n\"He said \"\"[hi]\"\".\",\"a,b\r\nc\"\r\n",
         ',',
         {{"sentence", "other words"}, {"He said \"[hi]\".", "a,b\nc"}}},
        {"blank and empty rows left out, short rows kept short",
         "word,theme\n\n,\ncat\n\r\n",
         ',',
         {{"word", "theme"}, {"cat"}}},
        {"a quote inside an unquoted cell is a character",
         "word\n5\" nails\n",
         ',',
         {{"word"}, {"5\" nails"}}},
        {"an empty quoted cell",
         "word,theme\n\"\",animals\n",
         ',',
         {{"word", "theme"}, {"", "animals"}}},
        {"no line end at the end", "word\ncat", ',', {{"word"}, {"cat"}}},
        // Found by the fuzzer: a CR kept before an LF made a cell read back differently.
        {"line breaks in a cell read as LF",
         "word\n\"a\r\r\nb\rc\"\n",
         ',',
         {{"word"}, {"a\n\nb\nc"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto table = editor::readTable(c.bytes);
        EXPECT_EQ(table.separator, c.separator);
        EXPECT_EQ(cellsOf(table), c.rows);
    }
}

TEST(Table, NumbersRowsByTheLineTheyStartOn) {
    const auto table = editor::readTable("word,theme\n\"two\nlines\",x\n\ncat,y\n");
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0].line, 2);
    EXPECT_EQ(table.rows[1].line, 5);
}

TEST(TableFaults, BrokenFilesAreRefusedWithTheLineNamed) {
    struct Case {
        const char* what;
        std::string bytes;
        // The line the error must carry, or 0 when the fault belongs to the whole file, as with a
        // missing header or too many bytes.
        int line;
        const char* message;
    };
    // Ten megabytes stay below the 16 MB limit on the whole file, so these cases reach the limit
    // on a single cell.
    const std::string tenMegabytes(std::size_t{10} * 1024 * 1024, 'x');
    const Case cases[] = {
        {"a quote left open", "word,theme\ncat,animals\n\"dog,animals\nbee,animals\n", 3,
         "quote opened on line 3 is never closed"},
        {"a 10 MB cell", "word\ncat\n" + tenMegabytes + "\n", 3, "longer than 64 KB"},
        {"a 10 MB quoted cell", "word\n\"" + tenMegabytes + "\"\n", 2, "longer than 64 KB"},
        {"text after a closing quote", "word\n\"cat\"s\n", 2, "text follows a closing quote"},
        {"not UTF-8", "word\ncaf\xE9\n", 2, "not UTF-8"},
        {"nothing at all", "", 0, "no header row"},
        {"only blank lines", "\r\n\n,,\n", 0, "no header row"},
        {"a thousand columns", std::string(1000, ','), 1, "more than 64 columns"},
        {"more than 16 MB", std::string(std::size_t{17} * 1024 * 1024, 'a'), 0, "larger than"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            editor::readTable(c.bytes);
            // Reached only when the broken table was read without an exception. An exception of
            // another type is not caught below, and GoogleTest then fails the whole test, leaving
            // the later cases unrun.
            ADD_FAILURE() << "read";
        } catch (const editor::TableError& e) {
            EXPECT_EQ(e.line(), c.line);
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

} // namespace
