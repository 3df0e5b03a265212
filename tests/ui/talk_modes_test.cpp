// SPDX-License-Identifier: GPL-3.0-or-later
// What a child hears in each talk mode: the game's own texts in English, in
// her language or in both, in the mode's order; the word being learnt always
// in English; and after a right picture, its meaning in her language, shown
// and said.
#include "game/glosses.h"
#include "game/languages.h"
#include "game/talkmode.h"
#include "support/fixture.h"
#include "ui/grownupsdialog.h"
#include "ui/widgets.h"

#include <QComboBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QListWidget>
#include <gtest/gtest.h>

namespace {

class TalkModes : public ::testing::Test {
protected:
    TempCwd cwd;

    void SetUp() override {
        makePictureLevel(1, 4, "apple");
        game::writeGlosses("GameData/Levels/1",
                           {{"es", {"manzana", ""}}, {"ar", {"تفاحة", "تُفَّاحَة"}}});
        writeFile("GameData/Data/language.txt", "language=es\r\n");
    }

    static game::Translations::Options options() {
        game::Translations::Options options;
        options.qtFolder = QString();
        options.mirrorWindows = false;
        return options;
    }

    // What the voice said from choosing the level to the answer, the answer included.
    static std::vector<std::string> answer(Game& g, const char* cell) {
        g.voices.spoken.clear();
        g.clickName(cell);
        return g.voices.spoken;
    }
};

TEST_F(TalkModes, EachModeSaysTheResultAndTheMeaningInItsOrderAndTheWordInEnglish) {
    using game::TalkMode;
    const struct {
        TalkMode mode;
        std::vector<std::string> wrong;
        std::vector<std::string> right;
        bool glossShown;
    } cases[] = {
        {TalkMode::EnglishOnly, {}, {}, false},
        {TalkMode::MineThenEnglish,
         {"[es] ¡Otra vez!", "Try Again!"},
         {"[es] ¡Correcto!", "Correct!", "apple", "[es] manzana"},
         true},
        {TalkMode::EnglishThenMine,
         {"Try Again!", "[es] ¡Otra vez!"},
         {"Correct!", "[es] ¡Correcto!", "apple", "[es] manzana"},
         true},
        {TalkMode::MineOnly,
         {"[es] ¡Otra vez!"},
         {"[es] ¡Correcto!", "apple", "[es] manzana"},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(game::talkModeName(c.mode));
        game::writeTalkMode(c.mode, game::kFirstPlayer);
        game::Translations translations(options());
        Game g(QSize(1366, 768), &translations);
        g.clickName("levelselect");
        g.clickName("level_button_1");
        EXPECT_EQ(answer(g, "imgsel_2"), c.wrong);
        EXPECT_FALSE(g.find<TextLabel>("glosstxt")->isVisible());
        EXPECT_EQ(answer(g, "imgsel_4"), c.right);
        EXPECT_EQ(g.find<TextLabel>("glosstxt")->isVisible(), c.glossShown);
        if (c.glossShown) {
            EXPECT_EQ(g.find<TextLabel>("glosstxt")->text(), "apple · manzana");
        }
        EXPECT_TRUE(g.errors.messages.empty());
    }
}

TEST_F(TalkModes, TheGameSpeaksItsOwnTextsInTheModesOrder) {
    game::writeTalkMode(game::TalkMode::MineThenEnglish, game::kFirstPlayer);
    game::Translations translations(options());
    Game g(QSize(1366, 768), &translations);
    g.voices.spoken.clear();
    g.clickName("levelselect");
    g.clickName("level_button_1");
    EXPECT_EQ(g.voices.spoken, (std::vector<std::string>{"[es] Nivel 1", "Level 1"}));
    g.voices.spoken.clear();
    g.clickName("titletxt");
    EXPECT_EQ(g.voices.spoken, (std::vector<std::string>{"[es] ¡Elige la imagen correcta!",
                                                         "Select the right Image!"}));
}

TEST_F(TalkModes, ArabicIsSaidFromItsVowelledFormAndShownWithout) {
    writeFile("GameData/Data/language.txt", "language=ar\r\n");
    game::writeTalkMode(game::TalkMode::MineOnly, game::kFirstPlayer);
    game::Translations translations(options());
    Game g(QSize(1366, 768), &translations);
    g.clickName("levelselect");
    g.clickName("level_button_1");
    const std::vector<std::string> said = answer(g, "imgsel_4");
    ASSERT_EQ(said.size(), 3u);
    EXPECT_EQ(said[1], "apple");
    EXPECT_EQ(said[2], "[ar] تُفَّاحَة");
    EXPECT_EQ(g.find<TextLabel>("glosstxt")->text(), "apple · تفاحة");
}

TEST_F(TalkModes, ADamagedGlossesFileCostsOnlyItsMeanings) {
    game::writeTalkMode(game::TalkMode::EnglishThenMine, game::kFirstPlayer);
    for (const char* damaged : {"es manzana\n", "es\tman\xffzana\n", "\t\t\t\n"}) {
        SCOPED_TRACE(damaged);
        writeFile("GameData/Levels/1/glosses.txt", damaged);
        game::Translations translations(options());
        Game g(QSize(1366, 768), &translations);
        g.clickName("levelselect");
        g.clickName("level_button_1");
        EXPECT_EQ(answer(g, "imgsel_4"), (std::vector<std::string>{"Correct!", "[es] ¡Correcto!"}));
        EXPECT_FALSE(g.find<TextLabel>("glosstxt")->isVisible());
        EXPECT_TRUE(g.find("nextlv")->isVisible());
        EXPECT_TRUE(g.errors.messages.empty()) << g.errors.messages.front();
    }
}

TEST_F(TalkModes, AMissingVoiceFallsBackToEnglishWithOneMessage) {
    game::writeTalkMode(game::TalkMode::MineOnly, game::kFirstPlayer);
    game::Translations translations(options());
    Game g(QSize(1366, 768), &translations);
    g.voices.missingLanguageVoices = {"es"};
    g.clickName("levelselect");
    g.clickName("level_button_1");
    EXPECT_EQ(answer(g, "imgsel_2"), (std::vector<std::string>{"Try Again!"}));
    EXPECT_EQ(answer(g, "imgsel_2"), (std::vector<std::string>{"Try Again!"}));
    ASSERT_EQ(g.errors.messages.size(), 1u);
    EXPECT_NE(g.errors.messages[0].find("Español"), std::string::npos) << g.errors.messages[0];
    // The meaning still shows: only the voice is missing.
    EXPECT_EQ(answer(g, "imgsel_4"), (std::vector<std::string>{"Correct!"}));
    EXPECT_EQ(g.find<TextLabel>("glosstxt")->text(), "apple · manzana");
}

TEST_F(TalkModes, TheGrownUpsPageSetsEachPlayersModeAndShowsItsChoice) {
    writeFile("GameData/Data/players.txt", "Next number: 9\r\n1\t1\tAna\r\n");
    game::Translations translations(options());
    Game g(QSize(1366, 768), &translations);
    g.form->openGrownUps();
    g.form->grownUpsDialog()->openPage();
    auto* talk = g.findInGrownUps<QComboBox>("talkchoice");
    EXPECT_FALSE(talk->isEnabled()) << "no player chosen yet";
    g.findInGrownUps<QListWidget>("playerlist")->setCurrentRow(0);
    ASSERT_TRUE(talk->isEnabled());
    ASSERT_EQ(talk->count(), 4);
    EXPECT_EQ(talk->currentText(), "English only");
    EXPECT_FALSE(talk->accessibleName().isEmpty());
    talk->setCurrentIndex(1);
    emit talk->activated(1);
    EXPECT_EQ(game::readTalkMode(game::kFirstPlayer).mode, game::TalkMode::MineThenEnglish);
    EXPECT_EQ(g.controller->talkMode(), game::TalkMode::MineThenEnglish);
    EXPECT_EQ(g.findInGrownUps<QLabel>("messagetxt")->text(),
              "The game speaks to Ana: My language, then English.");
}

} // namespace
