// SPDX-License-Identifier: GPL-3.0-or-later
// Texts of the runtime in the reader's language: the placeholders filled in
// one pass, and the program's translation used where one is installed.
#include "runtime/errors.h"
#include "runtime/translate.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

struct PlaceholderCase {
    const char* source;
    std::initializer_list<std::string_view> args;
    const char* expected;
};

TEST(WithArgs, FillsPlaceholdersInOnePassFromLeftToRight) {
    const PlaceholderCase cases[] = {
        {"No placeholders", {}, "No placeholders"},
        {"I/O error %1", {"32"}, "I/O error 32"},
        {"%2 before %1", {"one", "two"}, "two before one"},
        {"%1 and %1", {"x"}, "x and x"},
        // An argument is never read again for placeholders of its own.
        {"open %1 then %2", {"%2", "b"}, "open %2 then b"},
        {"%1", {"%1%1"}, "%1%1"},
        // A placeholder without an argument, a lone or final % stay as written.
        {"%1 of %3", {"a", "b"}, "a of %3"},
        {"100% sure %", {"x"}, "100% sure %"},
        {"%0 and %1", {"x"}, "%0 and x"},
        {"%9", {"1", "2", "3", "4", "5", "6", "7", "8", "nine"}, "nine"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rt::withArgs(c.source, c.args), c.expected) << c.source;
}

std::string pseudoTranslate(const char* context, const char* source) {
    if (std::strcmp(context, "Errors") == 0 && std::strcmp(source, "I/O error %1") == 0)
        return "Fehler %1 beim Lesen";
    return std::string("[[") + source + "]]";
}

class TranslateInstalled : public ::testing::Test {
protected:
    void SetUp() override { rt::setTranslateFunction(pseudoTranslate); }
    void TearDown() override { rt::setTranslateFunction(nullptr); }
};

// The error box shows the runtime's messages in the reader's language; the
// placeholders are filled in the translated text, where they may move.
TEST_F(TranslateInstalled, RuntimeMessagesComeTranslated) {
    EXPECT_EQ(rt::withArgs(rt::translate("Test", "%1 %2"), {"a", "b"}), "[[a b]]");
    EXPECT_STREQ(rt::FileError(rt::FileErrorCode::NotFound).what(), "[[File not found]]");
    EXPECT_STREQ(rt::FileError(static_cast<rt::FileErrorCode>(32)).what(), "Fehler 32 beim Lesen");
    EXPECT_STREQ(rt::PictureError("a.png", "broken").what(),
                 "[[Cannot open file \"a.png\". broken]]");
    rt::setTranslateFunction(nullptr);
    EXPECT_STREQ(rt::FileError(static_cast<rt::FileErrorCode>(32)).what(), "I/O error 32");
}

} // namespace
