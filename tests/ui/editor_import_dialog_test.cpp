// SPDX-License-Identifier: GPL-3.0-or-later
// Importing a table in the level editor: the rows and their problems show
// before anything is written, the good rows go in where the grown-up says,
// and undo takes them out again.
#include "editor_fixture.h"

#include "game/level.h"
#include "game/paths.h"

#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

// Ten rows as a spreadsheet exports them (CR LF, a quoted cell); row 7 has a
// sentence without its brackets.
const char* const kTable = "word,picture,sentence,other words\r\n"
                           "cat,,,\r\n"
                           "dog,,,\r\n"
                           "apple,,,\r\n"
                           "sun,,,\r\n"
                           "ball,,,\r\n"
                           ",,The cat is [on] the mat.,\"in, under, at, by, up, of, to\"\r\n"
                           ",,The dog runs fast.,\"in, under, at, by, up, of, to\"\r\n"
                           ",,I like [red] apples.,\"blue, green, big, small, old, new, hot\"\r\n"
                           "cat,dog,,\r\n"
                           ",,We [go] home.,\"run, sit, eat, see, say, put, get\"\r\n";

struct ImportCase {
    const char* name;
    int from; // 0: after the last level
    std::vector<std::string> wordsAfter;
};

void PrintTo(const ImportCase& which, std::ostream* os) {
    *os << which.name;
}

class EditorImport : public ::testing::TestWithParam<ImportCase> {};

TEST_P(EditorImport, TheGoodRowsGoInAndUndoTakesThemOut) {
    const ImportCase& which = GetParam();
    Editor editor;
    makePictureLevel(1, 1, "moon");
    makePictureLevel(2, 1, "star");
    writeBytes("table.csv", kTable);
    editor.asker.tableToImport = QDir::current().absoluteFilePath(QStringLiteral("table.csv"));
    editor.open();

    editor.window->openImport();
    ImportDialog* dialog = editor.window->importDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("chooseTable")),
                      Qt::LeftButton);
    auto* rows = dialog->findChild<QTableWidget*>(QStringLiteral("importRows"));
    ASSERT_EQ(rows->rowCount(), 10);
    int bad = 0;
    for (int row = 0; row < rows->rowCount(); ++row) {
        if (!dialog->plan().rows[std::size_t(row)].ok()) {
            ++bad;
            EXPECT_EQ(rows->item(row, 1)->text(), QStringLiteral("The dog runs fast."));
            EXPECT_NE(rows->item(row, 2)->text(), QString());
        }
    }
    EXPECT_EQ(bad, 1);
    // Nothing is written while the plan is shown.
    EXPECT_FALSE(game::levelExists(3));

    if (which.from != 0)
        dialog->setStartNumber(which.from);
    auto* import = dialog->findChild<QPushButton*>(QStringLiteral("importGood"));
    EXPECT_EQ(import->text(), QStringLiteral("&Import 9 levels"));
    QTest::mouseClick(import, Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    ASSERT_EQ(editor.numbers().size(), 11U);
    std::vector<std::string> sounds;
    for (int n = 1; n <= 11; ++n)
        sounds.push_back(game::readLevel(std::to_string(n)).sound);
    EXPECT_EQ(sounds, which.wordsAfter);
    EXPECT_TRUE(editor.window->notice().contains(QStringLiteral("reload icon")));

    editor.window->document().undoStack()->undo();
    EXPECT_EQ(editor.texts(), (std::vector<QString>{"moon", "star"}));
    EXPECT_FALSE(game::levelExists(3));
    editor.window->document().undoStack()->redo();
    EXPECT_EQ(editor.numbers().size(), 11U);
    EXPECT_EQ(editor.errors.messages, std::vector<std::string>{});
}

const std::vector<std::string> kImported{
    "cat", "dog",        "apple", "sun", "ball", "The cat is on the mat.", "I like red apples.",
    "cat", "We go home."};

std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

INSTANTIATE_TEST_SUITE_P(
    Where, EditorImport,
    ::testing::Values(ImportCase{"AfterTheLastLevel", 0, joined({"moon", "star"}, kImported)},
                      ImportCase{"FromLevelTwo", 2, joined(joined({"moon"}, kImported), {"star"})}),
    [](const ::testing::TestParamInfo<ImportCase>& info) { return std::string(info.param.name); });

TEST(EditorImportFile, AFileThatCannotBeReadIsExplainedAndNothingIsWritten) {
    Editor editor;
    makePictureLevel(1, 1, "moon");
    writeBytes("broken.csv", "word,picture\r\ncat,\"dog\r\n");
    editor.asker.tableToImport = QDir::current().absoluteFilePath(QStringLiteral("broken.csv"));
    editor.open();
    editor.window->openImport();
    ImportDialog* dialog = editor.window->importDialog();
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("chooseTable")),
                      Qt::LeftButton);
    EXPECT_FALSE(dialog->findChild<QLabel*>(QStringLiteral("importSummary"))->text().isEmpty());
    EXPECT_FALSE(dialog->findChild<QPushButton*>(QStringLiteral("importGood"))->isEnabled());
    dialog->reject();
    EXPECT_EQ(editor.numbers(), std::vector<int>{1});
}

} // namespace
