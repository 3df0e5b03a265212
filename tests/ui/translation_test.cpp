// SPDX-License-Identifier: GPL-3.0-or-later
// The game in every language: every screen and window shown in a
// pseudo-language that wraps each translated text in [[ ]], so that a text
// which bypasses translation shows bare; every shipped language laid out
// with no text wider than its control; a player's own language on the
// game's screens while the computer's stays on the grown-ups' ones; and a
// change of language reaching the windows already open.
#include "game/languages.h"
#include "support/fixture.h"
#include "support/fixture_texts.h"
#include "ui/grownupsdialog.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLibraryInfo>
#include <QListWidget>
#include <QTabWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// The level's own words and sentences, the players' names, the maker's name
// and the engine's voice names: what the game shows as it was written.
QStringList languageNames() {
    // English is put in by hand, as in the fit test below, and shippedLanguages() supplies the
    // rest. Each name is the one the language box shows, which stays as written in whatever
    // language the window is.
    QStringList names{game::languageName(game::kEnglish)};
    for (const QString& language : game::shippedLanguages())
        names << game::languageName(language);
    return names;
}

// Handed to untranslatedTexts() as the texts that may appear without [[ ]]. A word added to the
// levels or the players in SetUp() has to be added here as well, or the pseudo-language tests
// report it as bare.
const QStringList kContent = languageNames() + QStringList{"The cat sits on the mat",
                                                           "The cat",
                                                           "on the mat.",
                                                           "sits",
                                                           "runs",
                                                           "eats",
                                                           "jumps",
                                                           "sleeps",
                                                           "sings",
                                                           "reads",
                                                           "swims",
                                                           "cat",
                                                           "Anna",
                                                           "Ben",
                                                           QUILLORY_MAKER_NAME,
                                                           "English (Great Britain)",
                                                           "English (America)"};

class InEveryLanguage : public ::testing::Test {
protected:
    // A member, so the temporary folder is in place before SetUp() writes its relative paths. It
    // lasts for the whole test, even where a test starts several games.
    TempCwd cwd;

    void SetUp() override {
        // The right picture is number 1, which makes imgsel_2 the wrong answer and imgsel_1 the
        // right one in the walk below.
        makePictureLevel(1, 1, "cat");
        // Numbered straight after level 1, so that the Next Level button leads to the sentence
        // screen.
        makeSentenceLevel(2, "1", "The cat", "on the mat.",
                          {"sits", "runs", "eats", "jumps", "sleeps", "sings", "reads", "swims"});
        // With two players on file the game opens on the chooser, so each walk begins by clicking
        // a player.
        writeFile("GameData/Data/players.txt", "Next number: 9\r\n1\t1\tAnna\r\n2\t2\tBen\r\n");
    }

    // Made afresh for each Translations object, so the tests share no language state through it.
    static game::Translations::Options options() {
        game::Translations::Options options;
        options.qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        options.mirrorWindows = false; // as the game has it
        return options;
    }

    // Runs the slide to its end by calling the step directly, so no test has to wait for the
    // timer. The loop ends only when a step stops that timer.
    static void openMenu(Game& g) {
        g.form->openMenu();
        while (g.form->menuTimer()->isActive())
            g.form->slideMenuStep();
    }

    // Every screen of the game and every window it opens, in the order a
    // player meets them; `look` sees each once it is up.
    static void visitEverything(Game& g, const std::function<void(QWidget*)>& look) {
        look(g.form.get()); // "Who is playing?"
        g.clickName("player_1");
        look(g.form.get()); // home
        openMenu(g);
        look(g.form.get());
        openMenu(g);
        g.form->pollState();
        g.clickName("levelselect");
        look(g.form.get());
        g.clickName("level_button_1");
        look(g.form.get());
        // The wrong picture comes first, so that one opening of the level shows both results:
        // imgsel_2 is refused, then imgsel_1 is accepted and brings up the button needed next.
        g.clickName("imgsel_2");
        look(g.form.get()); // wrong
        g.clickName("imgsel_1");
        look(g.form.get()); // right, with the next level's button
        g.clickName("nextlv");
        look(g.form.get()); // the sentence
        g.clickName("returnhome");
        g.clickName("tokenshop");
        look(g.form.get());
        g.clickName("SpeedButton2");

        // The windows are reached through the form's own methods, and each is closed after its
        // look so that the next opens without it.
        g.form->openSettings();
        look(g.settings.get());
        g.settings->close();
        g.form->openAbout();
        look(g.about.get());
        g.about->close();

        g.form->openGrownUps();
        // Asked for after openGrownUps(), and again after each later opening in this file, rather
        // than kept from one opening to the next.
        GrownUpsDialog* page = g.form->grownUpsDialog();
        look(page); // the gate
        // Goes past the gate without answering it; the tabs are looked at only after this.
        page->openPage();
        auto* tabs = control<QTabWidget>(page, "tabs");
        for (int k = 0; k < tabs->count(); ++k) {
            tabs->setCurrentIndex(k);
            // Lets pending events run, such as the layout of a tab just brought to the front, so
            // that `look` sees the texts and sizes a player would.
            QCoreApplication::processEvents();
            look(page);
        }
        page->close();
    }
};

// Bare texts are gathered over the whole walk and judged at the end, so one run names them all. A
// text seen on several screens is listed once.
TEST_F(InEveryLanguage, ThePseudoLanguageWrapsEveryTextOnEveryScreenAndWindow) {
    game::Translations translations(options());
    ASSERT_TRUE(translations.setComputerLanguage(game::kPseudoLanguage));
    // The game holds on to a pointer to `translations`, which is therefore declared first and
    // destroyed last.
    Game g(QSize(1366, 768), &translations);
    QStringList bare;
    visitEverything(g, [&](QWidget* window) { bare << untranslatedTexts(window, kContent); });
    bare.removeDuplicates();
    EXPECT_TRUE(bare.isEmpty()) << bare.join('\n').toStdString();
    EXPECT_EQ(g.errors.messages, std::vector<std::string>{});
}

TEST_F(InEveryLanguage, EveryTextFitsItsControlInEveryShippedLanguage) {
    QStringList languages = game::shippedLanguages();
    languages.prepend(game::kEnglish);
    // One FitCheck serves all languages, each look being filed under its language, so a single
    // failure message covers the lot.
    FitCheck fits(QString{});
    for (const QString& language : languages) {
        // Translations and game are new for each language, but the folder is not: what one walk
        // saves, such as the token that Next Level pays, is there for the next.
        game::Translations translations(options());
        ASSERT_TRUE(translations.setComputerLanguage(language)) << language.toStdString();
        Game g(QSize(1366, 768), &translations);
        visitEverything(g, [&](QWidget* window) { fits.look(language, window); });
    }
    EXPECT_TRUE(fits.clipped().isEmpty()) << fits.clipped().join('\n').toStdString();
}

// The computer has the pseudo-language and Ben has English, so brackets show at once which of the
// two a text follows.
TEST_F(InEveryLanguage, APlayersLanguageShowsOnTheGameScreensAndTheComputersOnTheRest) {
    game::Translations translations(options());
    ASSERT_TRUE(translations.setComputerLanguage(game::kPseudoLanguage));
    Game g(QSize(1366, 768), &translations);
    EXPECT_EQ(g.find<TextLabel>("titletxt")->text(), "[[Who is playing?]]");

    // Ben's grown-up keeps him in English on a computer in another language.
    g.form->openGrownUps();
    GrownUpsDialog* page = g.form->grownUpsDialog();
    page->openPage();
    auto* languages = control<QComboBox>(page, "languagechoice");
    EXPECT_FALSE(languages->isEnabled()) << "no player chosen yet";
    // Rows count from 0 in the order of players.txt: row 1 is Ben, row 0 Anna.
    control<QListWidget>(page, "playerlist")->setCurrentRow(1);
    ASSERT_TRUE(languages->isEnabled());
    // This entry is a text of the window and gets translated; the names of the languages after it
    // stay in their own language.
    EXPECT_EQ(languages->currentText(), "[[Use the computer's language]]");
    EXPECT_EQ(languages->itemText(1), "English");
    EXPECT_EQ(languages->itemText(languages->findData("de")), "Deutsch");
    languages->setCurrentIndex(languages->findData("en"));
    // Setting the index from code does not emit activated(), which Qt keeps for a choice made by
    // the user, so the test emits it to have the choice saved.
    emit languages->activated(languages->currentIndex());
    EXPECT_EQ(readFile("GameData/Players/2/language.txt"), "language=en\r\n");
    EXPECT_EQ(control<QLabel>(page, "messagetxt")->text(), "[[Ben plays in English.]]");
    // Going to another row must load that player's own choice and not leave Ben's in the box.
    control<QListWidget>(page, "playerlist")->setCurrentRow(0);
    EXPECT_EQ(languages->currentData().toString(), "") << "Anna follows the computer";
    page->close();

    g.clickName("player_2");
    EXPECT_EQ(g.find<TextLabel>("titletxt")->text(), "Welcome!");
    EXPECT_EQ(g.find<FlatButton>("levelselect")->text(), "Level Selector");
    g.form->openSettings();
    // One window, two languages: the title follows the player, while the voice controls below it
    // follow the computer.
    EXPECT_EQ(g.findInSettings<QLabel>("titletxt")->text(), "Game Settings");
    EXPECT_TRUE(g.findInSettings<QLabel>("voicetxt")->text().startsWith("[["))
        << "the grown-ups' controls follow the computer";
    g.settings->close();
    g.form->openGrownUps();
    EXPECT_TRUE(g.form->grownUpsDialog()->windowTitle().startsWith("[["));
    g.form->grownUpsDialog()->close();

    // Back on the chooser, and Anna, who follows the computer.
    openMenu(g);
    g.clickName("sysicon_players");
    EXPECT_EQ(g.find<TextLabel>("titletxt")->text(), "[[Who is playing?]]");
    g.clickName("player_1");
    EXPECT_EQ(g.find<TextLabel>("titletxt")->text(), "[[Welcome!]]");
    EXPECT_TRUE(g.errors.messages.empty());
}

TEST_F(InEveryLanguage, AChangeOfLanguageReachesTheWindowsAlreadyOpen) {
    game::Translations translations(options());
    Game g(QSize(1366, 768), &translations);
    g.clickName("player_1");
    g.form->pollState();
    g.clickName("levelselect");
    g.clickName("level_button_1");
    // A wrong answer puts a result on the screen, so the change of language also has to reach a
    // text that was set during play.
    g.clickName("imgsel_2");
    g.form->openSettings();
    ASSERT_EQ(g.find<TextLabel>("Scoretxt")->text(), "Try Again!");

    ASSERT_TRUE(translations.setComputerLanguage(game::kPseudoLanguage));
    // Qt posts the language change to the top-level windows instead of delivering it within the
    // call, so the texts are read only after the events have run.
    QCoreApplication::processEvents();
    EXPECT_EQ(g.find<TextLabel>("titletxt")->text(), "[[Select the right Image!]]");
    EXPECT_EQ(g.find<TextLabel>("Scoretxt")->text(), "[[Try Again!]]");
    // This text holds a number, so it has to be put together again from the translated pattern and
    // the present count.
    EXPECT_EQ(g.find<TextLabel>("tokenstxt")->text(), "[[0 Tokens]]");
    EXPECT_EQ(g.settings->windowTitle(), "[[Settings]]");
    QStringList bare = untranslatedTexts(g.form.get(), kContent);
    bare << untranslatedTexts(g.settings.get(), kContent);
    EXPECT_TRUE(bare.isEmpty()) << bare.join('\n').toStdString();

    // And back: what the voice says of the title stays English throughout.
    ASSERT_TRUE(translations.setComputerLanguage(game::kEnglish));
    QCoreApplication::processEvents();
    EXPECT_EQ(g.find<TextLabel>("titletxt")->text(), "Select the right Image!");
    EXPECT_EQ(g.settings->windowTitle(), "Settings");
}

TEST_F(InEveryLanguage, ArabicReadsRightToLeftWithinTextsWhileTheScreensKeepTheirLayout) {
    // A game in English gives the positions that the Arabic one must keep. It is started before
    // the language file is written and so is untouched by it.
    Game english;
    english.clickName("player_1");
    const QPoint levelSelector = english.find("levelselect")->pos();
    const QPoint shop = english.find("tokenshop")->pos();

    // This is the file of player 1, Anna, and not the computer's setting. The chooser therefore
    // stays left to right until she is clicked.
    writeFile("GameData/Data/language.txt", "language=ar\r\n");
    game::Translations translations(options());
    Game g(QSize(1366, 768), &translations);
    EXPECT_EQ(g.find<TextLabel>("titletxt")->layoutDirection(), Qt::LeftToRight)
        << "the chooser follows the computer, in English here";
    g.clickName("player_1");
    // The direction is set on single text controls only. If the application or the form turned as
    // well, Qt would mirror the layouts and the two positions checked below would move.
    EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(g.form->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(g.find<TextLabel>("titletxt")->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(g.find<FlatButton>("levelselect")->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(g.find("levelselect")->pos(), levelSelector);
    EXPECT_EQ(g.find("tokenshop")->pos(), shop);
    g.form->pollState();
    g.clickName("levelselect");
    g.clickName("level_button_2");
    EXPECT_EQ(g.find<TextLabel>("textbefore")->layoutDirection(), Qt::LeftToRight)
        << "the level's English reads left to right";
    EXPECT_EQ(g.find<TextLabel>("wordoption_1")->layoutDirection(), Qt::LeftToRight);
    EXPECT_TRUE(g.errors.messages.empty());
}

} // namespace
