// The player's state files: token count, purchases, wallpaper choice.
#include "game/paths.h"
#include "game/state.h"
#include "runtime/errors.h"
#include "support/tempcwd.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {

// Checks how the token count, the shop marks and the wallpaper choice go to disk and come back.
// The tests compare raw bytes as well as what the readers return, so line ends and the treatment
// of hand-edited files are held fixed too. They share one fixture: cwd_ is a member, so it is
// constructed before SetUp makes GameData/Data, and the tests that write rely on that folder.
class StateFiles : public ::testing::Test {
protected:
    void SetUp() override { QDir().mkpath("GameData/Data"); }
    TempCwd cwd_;
};

TEST_F(StateFiles, ReadNothingWhileTheFilesDoNotExist) {
    QDir().mkpath("GameData/Data/tks.dat"); // a folder is not the file
    EXPECT_FALSE(game::readTokenLine());
    EXPECT_FALSE(game::readShop());
    EXPECT_FALSE(game::readWallpaperLine());
}

TEST_F(StateFiles, TokenAndWallpaperFilesHoldOneCrLfLine) {
    game::writeTokens(12);
    EXPECT_EQ(readBytes(game::tokenFile()), "12\r\n");
    EXPECT_EQ(game::readTokenLine(), "12");
    game::writeTokens(-3);
    EXPECT_EQ(game::readTokenLine(), "-3");

    game::writeWallpaper("3");
    EXPECT_EQ(readBytes(game::wallpaperFile()), "3\r\n");
    EXPECT_EQ(game::readWallpaperLine(), "3");
}

TEST_F(StateFiles, FirstLinesAreReadAsWrittenByHand) {
    // An empty file must give a line that is present but empty, unlike a missing file, which gives
    // nothing. Spaces are kept, the line end is dropped, and a line of 100000 digits comes back as
    // its first 4096.
    const std::pair<std::string, std::string> cases[] = {
        {" 12 \nmore\n", " 12 "},
        {"7", "7"},
        {"", ""},
        {"\r\n", ""},
        {"abc\r\n", "abc"},
        {std::string(100000, '9'), std::string(4096, '9')}};
    for (const auto& [bytes, line] : cases) {
        writeBytes(game::tokenFile(), bytes);
        writeBytes(game::wallpaperFile(), bytes);
        EXPECT_EQ(game::readTokenLine(), line);
        EXPECT_EQ(game::readWallpaperLine(), line);
    }
}

TEST_F(StateFiles, ANoPurchaseShopFileIsSevenBareLineEnds) {
    game::writeShop({});
    EXPECT_EQ(readBytes(game::shopFile()), "\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
    EXPECT_EQ(game::readShop(), game::ShopMarks{});
}

TEST_F(StateFiles, ShopMarksAreKeptAsFoundAndWrittenBackWhole) {
    // "0" is not a purchase but survives the next save; a short file leaves
    // the missing marks empty; lines after the seventh are ignored.
    const std::pair<std::string, game::ShopMarks> cases[] = {
        {"0\r\n1\r\n\r\n", {"0", "1", "", "", "", "", ""}},
        {"1\n1\n1\n1\n1\n1\n1\n1\nextra\n", {"1", "1", "1", "1", "1", "1", "1"}},
        {"", {}},
    };
    for (const auto& [bytes, marks] : cases) {
        writeBytes(game::shopFile(), bytes);
        auto read = game::readShop();
        ASSERT_TRUE(read);
        EXPECT_EQ(*read, marks);
    }

    // The file gives the marks "0", "", "1" and four empty ones. Setting the second and saving
    // must leave the "0" alone and write all seven lines.
    writeBytes(game::shopFile(), "0\r\n\r\n1\r\n");
    auto marks = *game::readShop();
    marks[1] = "1";
    game::writeShop(marks);
    EXPECT_EQ(readBytes(game::shopFile()), "0\r\n1\r\n1\r\n\r\n\r\n\r\n\r\n");
}

TEST_F(StateFiles, WritesFailWithTheIoErrorWhenTheDataFolderIsGone) {
    // Takes away the folder SetUp made: a writer must report this, not make the folder again.
    QDir("GameData/Data").removeRecursively();
    EXPECT_THROW(game::writeTokens(1), rt::FileError);
    EXPECT_THROW(game::writeShop({}), rt::FileError);
    EXPECT_THROW(game::writeWallpaper("2"), rt::FileError);
}

} // namespace
