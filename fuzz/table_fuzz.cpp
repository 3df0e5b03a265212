// SPDX-License-Identifier: GPL-3.0-or-later
// The level editor's table reader on any bytes, as a CSV or tab-separated
// file a spreadsheet might export. It either refuses the file with a
// TableError naming a line of it, or gives a table within every limit whose
// cells are UTF-8; and that table, written back with every cell quoted, reads
// back as the same table.
#include "fuzz_support.h"

#include "editor/table.h"
#include "runtime/textencoding.h"

#include <algorithm>
#include <string_view>

namespace {

using fuzz::check;

// Lines end in LF, CR LF or a CR alone.
int lineCount(std::string_view bytes) {
    int lines = 1;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\n' ||
            (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')))
            ++lines;
    return lines;
}

bool withinLimits(const std::vector<std::string>& cells) {
    return !cells.empty() && cells.size() <= editor::kMaxColumns &&
           std::all_of(cells.begin(), cells.end(), [](const std::string& cell) {
               return cell.size() <= editor::kMaxCellBytes && rt::isValidUtf8(cell);
           });
}

bool blank(const std::vector<std::string>& cells) {
    return std::all_of(cells.begin(), cells.end(), [](const std::string& c) { return c.empty(); });
}

std::string quotedLine(const std::vector<std::string>& cells) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        line += i == 0 ? "\"" : ",\"";
        for (char c : cells[i])
            line += c == '"' ? std::string("\"\"") : std::string(1, c);
        line += '"';
    }
    return line + "\r\n";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    editor::Table table;
    try {
        table = editor::readTable(bytes);
    } catch (const editor::TableError& e) {
        check(e.line() >= 0 && e.line() <= lineCount(bytes));
        check(std::string_view(e.what()).size() > 0);
        return 0;
    }
    check(table.separator == ',' || table.separator == ';' || table.separator == '\t');
    check(withinLimits(table.header) && !blank(table.header));
    int previous = 0;
    std::string again = quotedLine(table.header);
    for (const auto& row : table.rows) {
        check(withinLimits(row.cells) && !blank(row.cells));
        check(row.line > previous && row.line <= lineCount(bytes));
        previous = row.line;
        again += quotedLine(row.cells);
    }

    const editor::Table reread = editor::readTable(again);
    check(reread.header == table.header);
    check(reread.rows.size() == table.rows.size());
    for (std::size_t i = 0; i < table.rows.size(); ++i)
        check(reread.rows[i].cells == table.rows[i].cells);
    return 0;
}
