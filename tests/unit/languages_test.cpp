// SPDX-License-Identifier: GPL-3.0-or-later
// Which shipped language a reader gets from the desktop's list, and the
// language a grown-up chose for each player, kept in the player's folder.
#include "game/languages.h"
#include "game/playerlanguage.h"
#include "support/tempcwd.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

#include <fstream>

namespace {

TEST(Languages, TheFirstOfTheReadersLanguagesThatShipsWins) {
    const struct {
        QStringList wanted;
        QString expected;
    } cases[] = {
        {{"de-DE", "en-US"}, "de"},
        {{"en-GB", "de-DE"}, "en"},       // English asked for first
        {{"nl-NL", "fr-FR", "en"}, "fr"}, // the first one that ships
        {{"de-AT"}, "de"},                // another country's German
        {{"pt-PT"}, "pt_BR"},             // the one Portuguese that ships
        {{"pt-BR"}, "pt_BR"},
        {{"zh-Hans-CN"}, "zh_CN"},
        {{"zh-CN"}, "zh_CN"},
        {{"zh-Hant-TW", "ja-JP"}, "ja"}, // not across Chinese scripts
        {{"ar-EG"}, "ar"},
        {{"C"}, "en"},
        {{"nl-NL"}, "en"},
        {{}, "en"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(game::languageFor(c.wanted), c.expected) << c.wanted.join(',').toStdString();
}

TEST(Languages, TwelveShipWithTheirOwnNamesAndArabicReadsRightToLeft) {
    const QStringList shipped = game::shippedLanguages();
    EXPECT_GE(shipped.size(), 12);
    EXPECT_TRUE(shipped.contains("ar"));
    EXPECT_TRUE(shipped.contains("zh_CN"));
    EXPECT_FALSE(shipped.contains("en"));
    EXPECT_EQ(game::languageName("de"), "Deutsch");
    EXPECT_EQ(game::languageName("es"), "Español");
    EXPECT_TRUE(game::isRightToLeft("ar"));
    EXPECT_FALSE(game::isRightToLeft("de"));
}

TEST(Languages, EachShippedFileLoadsAndAnUnknownLanguageKeepsEnglish) {
    game::Translations::Options options;
    options.folder = QStringLiteral(QUILLORY_BUILD_TRANSLATIONS);
    options.qtFolder = QString(); // Qt's own are a nicety, tested by the windows
    game::Translations translations(options);
    for (const QString& language : game::shippedLanguages())
        EXPECT_TRUE(translations.setComputerLanguage(language)) << language.toStdString();
    EXPECT_FALSE(translations.setComputerLanguage("nl"));
    EXPECT_EQ(translations.computerLanguage(), "en");
    EXPECT_NE(translations.problem(), "");

    // A player without a language of their own reads the computer's; one
    // whose language cannot be had reads it too.
    ASSERT_TRUE(translations.setComputerLanguage("de"));
    EXPECT_EQ(translations.playerLanguage(), "de");
    ASSERT_TRUE(translations.setPlayerLanguage("en"));
    EXPECT_EQ(translations.playerLanguage(), "en");
    EXPECT_FALSE(translations.setPlayerLanguage("xx"));
    EXPECT_EQ(translations.playerLanguage(), "de");
}

TEST(PlayerLanguage, IsWrittenAndReadBackPerPlayer) {
    TempCwd cwd;
    QDir().mkpath("GameData/Data");
    EXPECT_EQ(game::readPlayerLanguage(1).language, "");
    game::writePlayerLanguage("pl", 1);
    game::writePlayerLanguage("en", 2);
    std::ifstream file("GameData/Data/language.txt", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "language=pl\r\n");
    EXPECT_EQ(game::readPlayerLanguage(1).language, "pl");
    EXPECT_EQ(game::readPlayerLanguage(2).language, "en");
    EXPECT_EQ(game::playerLanguageFile(2), "./GameData/Players/2/language.txt");
    game::writePlayerLanguage("", 1); // back to the computer's
    EXPECT_EQ(game::readPlayerLanguage(1).language, "");
    EXPECT_EQ(game::readPlayerLanguage(1).problem, "");
}

TEST(PlayerLanguage, ADamagedFileGivesTheComputersLanguageAndOneMessage) {
    const struct {
        const char* content;
        bool damaged;
    } cases[] = {
        {"", true},
        {"garbage\r\n", true},
        {"language=../../etc\r\n", true},
        {"language=de\r\nlanguage=fr\r\n", true},
        {"language=xx\r\n", false}, // a language a later version dropped
        {"language=\r\n", false},
    };
    for (const auto& c : cases) {
        TempCwd cwd;
        QDir().mkpath("GameData/Data");
        std::ofstream("GameData/Data/language.txt", std::ios::binary) << c.content;
        const game::PlayerLanguageRead read = game::readPlayerLanguage(1);
        EXPECT_EQ(read.language, "") << c.content;
        EXPECT_EQ(!read.problem.empty(), c.damaged) << c.content;
    }
}

} // namespace
