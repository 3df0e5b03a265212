// SPDX-License-Identifier: GPL-3.0-or-later
// CSV fields as a spreadsheet must read them: text that would start a formula
// is shown as text, and quoting keeps every field in its cell.
#include "progress/csv.h"

#include <gtest/gtest.h>

namespace {

TEST(CsvField, HostileAndAwkwardCellsStayTextInTheirOwnCell) {
    const struct {
        QString value;
        QString written;
    } cases[] = {
        {"cat", "cat"},
        {"", ""},
        {"3", "3"},
        {"=1+1", "'=1+1"},
        {"+44 20", "'+44 20"},
        {"-2", "'-2"},
        {"@SUM(A1:A9)", "'@SUM(A1:A9)"},
        {"\tx", "'\tx"},
        {"\r=1", "\"'\r=1\""},
        {"=HYPERLINK(\"http://evil\",\"click\")",
         "\"'=HYPERLINK(\"\"http://evil\"\",\"\"click\"\")\""},
        {"=cmd|' /C calc'!A0", "'=cmd|' /C calc'!A0"},
        {"a=b", "a=b"},     // only a leading sign counts
        {" =1", "\" =1\""}, // a leading space is kept, in quotes
        {"one, two", "\"one, two\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"crlf\r\nend", "\"crlf\r\nend\""},
        {"gâteau 🐱", "gâteau 🐱"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(progress::csvField(c.value).toStdString(), c.written.toStdString())
            << c.value.toStdString();
}

TEST(CsvLine, JoinsWithCommasEndsWithCrLfInUtf8) {
    EXPECT_EQ(progress::csvLine({"a", "b,c", "", "é"}), QByteArray("a,\"b,c\",,\xC3\xA9\r\n"));
}

} // namespace
