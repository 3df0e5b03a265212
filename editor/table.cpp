// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/table.h"

#include "editor/texts.h"
#include "runtime/textencoding.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace editor {

namespace {

// Rounds down; both limits shown in messages are whole multiples of 1024, so they come out exact.
std::size_t kilobytes(std::size_t bytes) {
    return bytes / 1024;
}

// The file is too large for a table of levels.
std::string tooLarge() {
    return filled(QCoreApplication::translate(
                      "Table", "The file is larger than %1 KB; a table of levels is far smaller."),
                  kilobytes(kMaxTableBytes));
}

// The separator of the header line: quotes are skipped, a line break ends it.
char separatorOf(std::string_view bytes) {
    // Looks at the first line alone. A doubled quote flips `quoted` twice and so changes nothing,
    // and a line break inside quotes does not end the header.
    bool quoted = false;
    char found = 0;
    for (char c : bytes) {
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted) {
            if (c == '\n' || c == '\r')
                break;
            // A tab wins at once, even after a comma; of the other two the first seen is kept, so
            // "a;b,c" gives a semicolon.
            if (c == '\t')
                return '\t';
            if ((c == ';' || c == ',') && found == 0)
                found = c;
        }
    }
    return found == 0 ? ',' : found;
}

// The line of the first byte that is not UTF-8, for the message.
int firstBadLine(std::string_view bytes) {
    // Checks the text piece by piece between LFs. That byte never occurs inside a multi-byte
    // character, so cutting there makes no valid text invalid. Gives 0 when every piece is valid.
    int line = 1;
    std::size_t start = 0;
    while (start <= bytes.size()) {
        const auto end = bytes.find('\n', start);
        const auto piece = bytes.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!rt::isValidUtf8(piece))
            return line;
        if (end == std::string_view::npos)
            break;
        start = end + 1;
        ++line;
    }
    return 0;
}

bool blank(const std::vector<std::string>& cells) {
    // True for cells without a single byte; a cell holding a space makes the row count.
    return std::all_of(cells.begin(), cells.end(), [](const std::string& c) { return c.empty(); });
}

// Reads the bytes once, one character at a time, in one of two states: inside quotes or outside.
// Characters gather in cell_, cells in row_, rows in rows_. It keeps a view of the bytes, which
// must outlive it, and rows() moves the result out, so a Reader serves for one call.
class Reader {
public:
    Reader(std::string_view bytes, char separator) : bytes_(bytes), separator_(separator) {}

    std::vector<TableRow> rows() {
        while (at_ < bytes_.size()) {
            const char c = bytes_[at_++];
            if (quoted_)
                inQuotes(c);
            else
                outsideQuotes(c);
        }
        if (quoted_)
            throw TableError(filled(QCoreApplication::translate(
                                        "Table", "A quote opened on line %1 is never closed, so "
                                                 "the rest of the file would be one cell; close it "
                                                 "with another \" or remove it."),
                                    quoteLine_),
                             quoteLine_);
        // Ends a last line that has no line break. After a final line break all three are empty,
        // and no further row is started.
        if (!cell_.empty() || closedQuote_ || !row_.cells.empty())
            endRow();
        return std::move(rows_);
    }

private:
    void inQuotes(char c) {
        if (c == '"') {
            // Looks one byte ahead to tell a doubled quote from a closing one: "a""b" is read as
            // a"b.
            if (at_ < bytes_.size() && bytes_[at_] == '"') {
                add('"');
                ++at_;
            } else {
                quoted_ = false;
                closedQuote_ = true;
            }
            return;
        }
        // A line break in a cell is kept as LF alone, whether it came as
        // CR LF, LF or an old Mac's CR.
        if (c == '\r' && at_ < bytes_.size() && bytes_[at_] == '\n')
            return;
        // The CR of a CR LF was skipped above and its LF is counted here, so each kind of break
        // adds one line.
        if (c == '\n' || c == '\r') {
            ++line_;
            c = '\n';
        }
        add(c);
    }

    // Separator and line break are tested before closedQuote_, since they are what may follow a
    // closing quote.
    void outsideQuotes(char c) {
        if (c == separator_) {
            endCell();
        } else if (c == '\n' || c == '\r') {
            // Takes the LF along with its CR, or it would end a second, empty row and put the line
            // count one too high.
            if (c == '\r' && at_ < bytes_.size() && bytes_[at_] == '\n')
                ++at_;
            // Must come before the count goes up: endRow() takes line_ + 1 as the start of the
            // next row.
            endRow();
            ++line_;
        } else if (closedQuote_) {
            throw TableError(filled(QCoreApplication::translate(
                                        "Table", "On line %1, text follows a closing quote in the "
                                                 "same cell; a quote inside a quoted cell is "
                                                 "written twice (\"\")."),
                                    line_),
                             line_);
        } else if (c == '"' && cell_.empty()) {
            quoted_ = true;
            quoteLine_ = line_;
        } else {
            add(c);
        }
    }

    void add(char c) {
        // Tested before the byte is added, so a cell may reach the limit but not pass it. The
        // message names the line the cell starts on, which in a quoted cell can be well above the
        // current one.
        if (cell_.size() >= kMaxCellBytes)
            throw TableError(filled(QCoreApplication::translate(
                                        "Table", "A cell on line %1 is longer than %2 KB; no "
                                                 "level needs that much text. Is the file a table "
                                                 "of levels?"),
                                    cellLine_, kilobytes(kMaxCellBytes)),
                             cellLine_);
        cell_ += c;
    }

    void endCell() {
        // The first cell fixes the row's line, so a row whose quoted cells span several lines is
        // named by its first.
        if (row_.cells.empty())
            row_.line = rowLine_;
        // The 64th cell still fits; the 65th is refused.
        if (row_.cells.size() >= kMaxColumns)
            throw TableError(filled(QCoreApplication::translate(
                                        "Table", "line %1 has more than %2 columns; a table of "
                                                 "levels needs a few."),
                                    rowLine_, kMaxColumns),
                             rowLine_);
        row_.cells.push_back(std::move(cell_));
        // A moved-from string has no promised content, so it is emptied before the next cell uses
        // it.
        cell_.clear();
        closedQuote_ = false;
        cellLine_ = line_;
    }

    void endRow() {
        // Runs for a blank line too, which becomes a row of one empty cell and is then left out,
        // as is a row of nothing but separators.
        endCell();
        if (!blank(row_.cells)) {
            // rows_ holds the header as well, so the test lets in 10000 rows besides it: the
            // refusal comes when 10001 are stored and one more arrives.
            if (rows_.size() > kMaxRows)
                throw TableError(
                    filled(QCoreApplication::translate(
                               "Table", "The file has more than %1 rows; import it in parts."),
                           kMaxRows),
                    rowLine_);
            rows_.push_back(std::move(row_));
        }
        row_ = TableRow();
        rowLine_ = line_ + 1;
        cellLine_ = rowLine_;
    }

    std::string_view bytes_;
    char separator_;
    std::size_t at_ = 0;
    int line_ = 1;
    int rowLine_ = 1;
    int cellLine_ = 1;
    int quoteLine_ = 0;
    bool quoted_ = false;
    bool closedQuote_ = false;
    std::string cell_;
    TableRow row_;
    std::vector<TableRow> rows_;
};

} // namespace

Table readTable(std::string_view bytes) {
    if (bytes.size() > kMaxTableBytes)
        throw TableError(tooLarge(), 0);
    // Left in place, the mark would become part of the first column's name, or keep a quote there
    // from opening a cell.
    if (bytes.substr(0, rt::kByteOrderMark.size()) == rt::kByteOrderMark)
        bytes.remove_prefix(rt::kByteOrderMark.size());
    if (!rt::isValidUtf8(bytes)) {
        const int line = firstBadLine(bytes);
        //: "CSV UTF-8" and "Unicode text" are the spreadsheet's names for its formats.
        throw TableError(filled(QCoreApplication::translate(
                                    "Table", "The file is not UTF-8 text (line %1); save it from "
                                             "the spreadsheet as \"CSV UTF-8\" or \"Unicode "
                                             "text\"."),
                                line),
                         line);
    }
    Table table;
    table.separator = separatorOf(bytes);
    std::vector<TableRow> rows = Reader(bytes, table.separator).rows();
    if (rows.empty())
        throw TableError(
            filled(QCoreApplication::translate(
                "Table", "The file has no header row; its first line must name the columns.")),
            0);
    // The first row that is not blank serves as the header, even when empty lines come before it.
    table.header = std::move(rows.front().cells);
    table.rows.assign(std::make_move_iterator(rows.begin() + 1),
                      std::make_move_iterator(rows.end()));
    return table;
}

Table readTableFile(const std::string& path) {
    QFile file(QFile::decodeName(path.c_str()));
    // Asked before opening, so that a folder gets its own message and not the system's.
    if (QFileInfo(file).isDir())
        throw TableError(
            filled(QCoreApplication::translate("Table", "\"%1\" is a folder, not a table."), path),
            0);
    if (!file.open(QIODevice::ReadOnly))
        //: %2 is what the system says.
        throw TableError(filled(QCoreApplication::translate("Table", "\"%1\" cannot be read: %2."),
                                path, file.errorString()),
                         0);
    if (file.size() > static_cast<qint64>(kMaxTableBytes))
        throw TableError(tooLarge(), 0);
    // Asks for one byte over the limit: a file that grew since the size check, or a pipe that
    // reports no size, then fails readTable()'s own check and is not silently cut off.
    const QByteArray bytes = file.read(static_cast<qint64>(kMaxTableBytes) + 1);
    // The view points into `bytes`, which lives until the call returns; the table's cells are
    // copies.
    return readTable(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

} // namespace editor
