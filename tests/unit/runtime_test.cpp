// SPDX-License-Identifier: GPL-3.0-or-later
// The runtime layer: checked text files, conversions, error texts, the guard.
#include "runtime/convert.h"
#include "runtime/errors.h"
#include "runtime/guard.h"
#include "runtime/textfile.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cerrno>
#include <fstream>
#include <sys/stat.h>

namespace {

// Files are written and read here as raw bytes, past the functions under test, so that line
// endings and encodings can be compared exactly. Failures travel as typed exceptions that carry a
// message: the tests first check the messages, then that the file and number functions throw them,
// and last that the guards catch them and pass the text to the installed sink. The sink is shared
// by the whole program, so the test that sets it also clears it.
std::string writeRaw(const QTemporaryDir& dir, const std::string& name, const std::string& bytes) {
    std::string path = dir.path().toStdString() + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// The empty braces are the end iterator, so the whole file is returned. Binary mode keeps carriage
// returns visible to the comparison.
std::string readRaw(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct ErrnoCase {
    int err;
    int code; // as the player's messages number them
    const char* text;
};

TEST(IoError, MapsSystemErrorsOntoThePlayersMessages) {
    // Several system errors may share one number: a missing permission and a read-only file system
    // both give 5.
    const ErrnoCase cases[] = {
        {ENOENT, 2, "File not found"},      {ENOTDIR, 3, "Invalid filename"},
        {EMFILE, 4, "Too many open files"}, {EACCES, 5, "File access denied"},
        {EROFS, 5, "File access denied"},   {ENOSPC, 101, "Disk full"}};
    for (const auto& c : cases) {
        rt::FileError e(rt::fileErrorCodeFromErrno(c.err));
        EXPECT_EQ(static_cast<int>(e.code()), c.code) << c.err;
        EXPECT_EQ(e.message(), c.text);
    }
    EXPECT_EQ(rt::FileError(rt::FileErrorCode::ReadPastEnd).message(), "Read beyond end of file");
    EXPECT_EQ(rt::FileError(rt::FileErrorCode::InvalidNumber).message(), "Invalid numeric input");
    // A number without a text of its own still gives a message that names it.
    EXPECT_EQ(rt::FileError(static_cast<rt::FileErrorCode>(32)).message(), "I/O error 32");
}

TEST(TextReader, ReadsCrLfAndLfLinesAndMissingLinesAsEmpty) {
    QTemporaryDir dir;
    auto path = writeRaw(dir, "a.txt", "one\r\ntwo\nthree");
    rt::TextReader r(path);
    EXPECT_EQ(r.readLine(), "one");
    EXPECT_EQ(r.readLine(), "two");
    EXPECT_EQ(r.readLine(), "three");
    // The third line had no line break and was still returned whole. Reading on after the end
    // gives empty lines as often as asked and does not throw.
    EXPECT_EQ(r.readLine(), "");
    EXPECT_EQ(r.readLine(), "");
}

TEST(TextReader, KeepsOnlyTheAskedPrefixOfAHugeLine) {
    QTemporaryDir dir;
    auto path = writeRaw(dir, "big.txt", std::string(1 << 20, 'x') + "\r\nnext\r\n");
    rt::TextReader r(path);
    // The rest of the long line is skipped and not kept for the next call, which therefore returns
    // the following line.
    EXPECT_EQ(r.readLine(70).size(), 70u);
    EXPECT_EQ(r.readLine(70), "next");
}

TEST(TextReader, OpeningFailuresRaiseTheIoError) {
    QTemporaryDir dir;
    auto expectCode = [](const std::string& path, int code) {
        try {
            rt::TextReader r(path);
            FAIL() << path;
        } catch (const rt::FileError& e) {
            EXPECT_EQ(static_cast<int>(e.code()), code) << path;
        }
    };
    expectCode(dir.path().toStdString() + "/missing.txt", 2);
    // The system reports ENOENT for a missing file and for a missing folder alike, so the reader
    // has to tell them apart to give 3 here and 2 above.
    expectCode(dir.path().toStdString() + "/nofolder/missing.txt", 3);
    expectCode(dir.path().toStdString(), 5);
    const std::string fifo = dir.path().toStdString() + "/pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    expectCode(fifo, 5); // refused, not waited on
}

TEST(WriteTextFile, ReplacesTheWholeFileWithCrLfLines) {
    QTemporaryDir dir;
    auto path = writeRaw(dir, "s.dat", "old content that is longer\r\n");
    // The new content is shorter than the old, so a file overwritten in place would show the old
    // tail.
    rt::writeTextFile(path, {"12", "", "1"});
    EXPECT_EQ(readRaw(path), "12\r\n\r\n1\r\n");
    // Four lines are asked of a file with three, and the missing one comes back empty, as with
    // readLine.
    EXPECT_EQ(rt::readTextLines(path, 4), (std::vector<std::string>{"12", "", "1", ""}));
}

TEST(WriteTextFile, AFailedWriteLeavesThePreviousFileAndNoLeftovers) {
    QTemporaryDir dir;
    std::string folder = dir.path().toStdString();
    EXPECT_THROW(rt::writeTextFile(folder + "/gone/s.dat", {"1"}), rt::FileError);
    rt::createDir(folder + "/asdir");
    // A folder stands where the file should go, so the failure can come as late as the final
    // replacement, after the new content was written elsewhere.
    EXPECT_THROW(rt::writeTextFile(folder + "/asdir", {"1"}), rt::FileError);
    // Hidden files are listed too, so a temporary file left behind under a dotted name would be
    // found. The folder asdir is not counted.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
}

TEST(FileTests, ExistenceFollowsLinksAndTellsFilesFromFolders) {
    QTemporaryDir dir;
    std::string folder = dir.path().toStdString();
    auto file = writeRaw(dir, "f", "x");
    rt::createDir(folder + "/d");
    QFile::link(QString::fromStdString(folder + "/d"), QString::fromStdString(folder + "/link"));
    EXPECT_TRUE(rt::fileExists(file));
    EXPECT_FALSE(rt::fileExists(folder + "/d"));
    EXPECT_TRUE(rt::directoryExists(folder + "/d"));
    EXPECT_TRUE(rt::directoryExists(folder + "/link"));
    EXPECT_FALSE(rt::directoryExists(file));
    // Something of that name exists but is not a folder, so this is an error and not a success.
    EXPECT_THROW(rt::createDir(file), rt::FileError);
    EXPECT_TRUE(rt::deleteFile(file));
    // Deleting a file that is already gone returns false and does not throw.
    EXPECT_FALSE(rt::deleteFile(file));
}

TEST(StrToInt, AcceptsSignedDecimalAndNamesTheTextOtherwise) {
    EXPECT_EQ(rt::strToInt("12"), 12);
    EXPECT_EQ(rt::strToInt("  -7"), -7);
    EXPECT_EQ(rt::strToInt("+3"), 3);
    EXPECT_EQ(rt::strToInt("2147483647"), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so the minus sign would be
    // applied to a wider type.
    EXPECT_EQ(rt::strToInt("-2147483648"), -2147483647 - 1);
    // Blanks are accepted before the number and refused after it. 2147483648 is one too many for
    // an int, and the last text does not fit 64 bits either.
    for (const char* bad :
         {"", " ", "1 ", "1a", "0x10", "2147483648", "--1", "99999999999999999999"}) {
        try {
            rt::strToInt(bad);
            FAIL() << bad;
        } catch (const rt::NotANumberError& e) {
            EXPECT_EQ(e.message(), std::string("'") + bad + "' is not a valid integer value");
        }
    }
}

TEST(ValueAt, CutsFromAOneBasedColumnWithoutTrimming) {
    // The label and its blanks fill ten columns, so the value begins at 11. The blank at its end
    // is kept.
    EXPECT_EQ(rt::valueAt("Type:     select picture ", 11, 60), "select picture ");
    // The value begins at column 16 and the width of 2 cuts 123 to 12.
    EXPECT_EQ(rt::valueAt("Answer number: 123", 16, 2), "12");
    // A text that ends before the column gives an empty value and no exception.
    EXPECT_EQ(rt::valueAt("short", 11, 60), "");
    EXPECT_EQ(rt::valueAt("0123456789", 10, 5), "9");
}

TEST(AnsiText, DecodesWindows1252) {
    EXPECT_EQ(rt::ansiToUtf8("caf\xe9 \x80"), "caf\xc3\xa9 \xe2\x82\xac");
}

TEST(AnsiText, EncodesBackEveryByteAndRefusesWhatHasNone) {
    std::string all;
    // Starts at 1 to leave out the zero byte. The range includes the few bytes to which
    // Windows-1252 gives no character, and these must survive the way there and back as well.
    for (int b = 1; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    EXPECT_EQ(rt::utf8ToAnsi(rt::ansiToUtf8(all)), all);
    // An arrow, a CJK character, an emoji, U+0080, a lone continuation byte,
    // a cut-off sequence, an overlong slash and an encoded surrogate.
    for (const char* text : {"\xe2\x86\x92", "\xe4\xb8\xad", "\xf0\x9f\x98\x80", "\xc2\x80", "\x80",
                             "caf\xc3", "\xe0\x80\xaf", "\xed\xa0\x80"})
        EXPECT_EQ(rt::utf8ToAnsi(text), std::nullopt) << text;
}

// Keeps the messages in the order they arrive, so a test can check both their number and their
// text.
struct ListSink : rt::ErrorSink {
    std::vector<std::string> messages;
    void report(const std::string& m) override { messages.push_back(m); }
};

TEST(Guard, ReportsOnceAndBoxTextAddsTheFullStopRule) {
    ListSink sink;
    rt::setErrorSink(&sink);
    // The exception ends inside guarded, which reports it and returns false. Without an exception
    // the result is true and nothing is reported.
    EXPECT_FALSE(rt::guarded([] { throw rt::FileError(rt::FileErrorCode::NotFound); }));
    EXPECT_TRUE(rt::guarded([] {}));
    rt::RepeatGuard repeat;
    auto fail = [] { rt::strToInt("x"); };
    // The second failure in a row under the same key is silent. The run that succeeds clears this,
    // so the last failure is reported again: four runs give two messages, after the one from
    // guarded.
    repeat.run("tokens", fail);
    repeat.run("tokens", fail);
    repeat.run("tokens", [] {});
    repeat.run("tokens", fail);
    // sink is a local variable, so the pointer must be cleared before the test ends and the object
    // is gone.
    rt::setErrorSink(nullptr);
    EXPECT_EQ(sink.messages,
              (std::vector<std::string>{"File not found", "'x' is not a valid integer value",
                                        "'x' is not a valid integer value"}));
    // A text ending in a letter gets a full stop. One that already ends in a dot, a dash or a
    // quotation mark stays as it is.
    EXPECT_EQ(rt::boxText("File not found"), "File not found.");
    EXPECT_EQ(rt::boxText("Returning home..."), "Returning home...");
    EXPECT_EQ(rt::boxText("value is -"), "value is -");
    EXPECT_EQ(rt::boxText("ProgID: \"SAPI.SpVoice\""), "ProgID: \"SAPI.SpVoice\"");
}

} // namespace
