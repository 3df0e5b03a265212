// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a table as a spreadsheet exports it: comma- or tab-separated
// (semicolons too, as spreadsheets in many languages write "CSV"), fields in
// double quotes holding separators, line breaks (read as LF) and doubled
// quotes, lines ending in LF, CR LF or CR, UTF-8 with or without a byte
// order mark. The input
// is outside text, so every limit is checked and every failure named with
// its line.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace editor {

// No cell a level needs comes near this; a longer one is a broken file.
inline constexpr std::size_t kMaxCellBytes = 64 * 1024;
inline constexpr std::size_t kMaxTableBytes = 16 * 1024 * 1024;
inline constexpr std::size_t kMaxColumns = 64;
inline constexpr std::size_t kMaxRows = 10000;

// A table that cannot be read; `line` is the 1-based line of the file where
// reading stopped, 0 for the file as a whole.
class TableError : public std::runtime_error {
public:
    TableError(const std::string& message, int line) : std::runtime_error(message), line_(line) {}
    int line() const { return line_; }

private:
    int line_;
};

struct TableRow {
    // The line of the file the row starts on, for messages.
    int line = 0;
    // As many cells as the row has; cells are UTF-8, untrimmed.
    std::vector<std::string> cells;
};

struct Table {
    char separator = ',';
    // The first row.
    std::vector<std::string> header;
    // The rows after it; blank lines are left out.
    std::vector<TableRow> rows;
};

// Reads `bytes`. The separator is a tab when the header line has one outside
// quotes, else whichever of semicolon and comma comes first there, else a
// comma. A quote inside an unquoted cell is kept as a character (5" nails).
// Raises TableError for a file that is not UTF-8, a quote left open (naming
// the line it opened on), text after a closing quote, a cell, a row count or
// a column count over its limit, and a file with no header line.
Table readTable(std::string_view bytes);

// The same for a file; raises TableError when it cannot be read or is over
// kMaxTableBytes (checked before reading it).
Table readTableFile(const std::string& path);

} // namespace editor
