// SPDX-License-Identifier: GPL-3.0-or-later
// The rules the game's controller decides, played without a window: a fake
// view records what it is told, a fake voice what is spoken. The Next Level
// token, switching player in the middle of a level, a voice that is not on
// the list, practice, the record of an answer, and what the shop and the
// wallpapers refuse.
#include "control/gamecontroller.h"
#include "game/paths.h"
#include "progress/store.h"
#include "runtime/errors.h"
#include "runtime/guard.h"
#include "support/tempcwd.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Every voice it creates writes into the one `spoken` list of the factory, so a test reads all
// speech in order in one place. The factory must outlive those voices.
class FakeVoices : public speech::VoiceFactory {
public:
    std::vector<std::string> spoken;
    std::vector<speech::VoiceChoice> choices;
    std::unique_ptr<speech::Voice> create(const std::string&) override {
        return std::make_unique<Voice>(spoken);
    }
    // The whole list on offer: a voice in a settings file that is neither of these two must be
    // refused.
    std::vector<speech::VoiceInfo> englishVoices() override {
        return {{"gmw/en", "English (Great Britain)"}, {"gmw/en-US", "English (America)"}};
    }
    void choose(const speech::VoiceChoice& choice) override { choices.push_back(choice); }
    bool hasLanguageVoice(const std::string&) override { return true; }

private:
    class Voice : public speech::Voice {
    public:
        // Keeps a reference to the factory's list and not a copy, or the test would never see what
        // was said.
        explicit Voice(std::vector<std::string>& spoken) : spoken_(spoken) {}
        void speak(const std::string& text) override { spoken_.push_back(text); }
        // The voice's name goes in front in brackets, so spoke() does not take such a text for one
        // said in the usual voice.
        void speakIn(const std::string& voice, const std::string& text) override {
            spoken_.push_back("[" + voice + "] " + text);
        }
        void play(const sound::Pcm&) override {}

    private:
        std::vector<std::string>& spoken_;
    };
};

class Errors : public rt::ErrorSink {
public:
    std::vector<std::string> messages;
    void report(const std::string& message) override { messages.push_back(message); }
};

// What a window is told: the level's lines and the controller's signals.
class FakeView : public game::LevelView {
public:
    // Connects as it is constructed, so it has to exist before start(): the voice settings
    // signalled there are counted by a test below.
    explicit FakeView(GameController& game) {
        game.setLevelView(this);
        QObject::connect(&game, &GameController::screenChanged,
                         [this](Screen screen) { screens.push_back(screen); });
        QObject::connect(&game, &GameController::answerJudged,
                         [this](bool right) { results.push_back(right); });
        QObject::connect(&game, &GameController::purchasesChanged, [this] { ++purchases; });
        QObject::connect(&game, &GameController::playerChanged,
                         [this](int player) { players.push_back(player); });
        QObject::connect(&game, &GameController::voiceSettingsChanged, [this] { ++voices; });
    }
    void levelOpening() override { ++levelsOpened; }
    void exerciseStarting(game::ExerciseType) override {}
    void sentenceTextRead(std::size_t, const std::string&) override {}
    void exerciseReady(game::ExerciseType) override {}

    std::vector<Screen> screens;
    std::vector<bool> results;
    std::vector<int> players;
    int purchases = 0;
    int voices = 0;
    int levelsOpened = 0;
};

// The right picture is 4 unless told otherwise, which is why the tests answer 4 for right and 3 or
// 7 for wrong.
void writeLevel(int n, int answer = 4, const std::string& word = "cat") {
    writeBytes("GameData/Levels/" + std::to_string(n) + "/datelevel.txt",
               "Exercise: select picture\r\nRight picture: " + std::to_string(answer) +
                   "\r\nSound text: " + word + "\r\n");
}

// A token file that is missing or empty counts as 0. Otherwise stoi takes the leading digits and
// stops at the line end, so "5\r\n" gives 5.
int tokensOf(const std::string& file) {
    const std::string text = readBytes(file);
    return text.empty() ? 0 : std::stoi(text);
}

class ControllerTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order: the folder, the error sink and the voices are
    // declared before the game because it uses them.
    TempCwd cwd;
    Errors errors;
    FakeVoices voices;
    std::unique_ptr<GameController> game;
    std::unique_ptr<FakeView> view;

    void SetUp() override {
        // Set before anything else, so that no report goes elsewhere. TearDown() takes it away
        // again, since it points into this fixture.
        rt::setErrorSink(&errors);
        writeLevel(1);
        writeLevel(2);
        // An empty file whose only purpose is to have the Data folder there when a game starts.
        writeBytes("GameData/Data/.keep", "");
    }
    void TearDown() override {
        view.reset();
        game.reset();
        rt::setErrorSink(nullptr);
    }
    // May be called several times in one test. The folder stays as it is, so this works like
    // closing the game and starting it again: a case that needs a clean state has to remove the
    // files itself.
    void startGame() {
        GameController::Options options;
        options.voices = &voices;
        // A constant draw, so that what is spoken does not change from run to run.
        options.drawGreeting = [] { return 0; };
        game = std::make_unique<GameController>(options);
        // Made between constructing and starting the game, so it also hears what start() signals.
        view = std::make_unique<FakeView>(*game);
        game->start();
    }
    // Looks for the whole text among everything said since the list was last cleared, not just at
    // the latest one.
    bool spoke(const std::string& text) const {
        return std::find(voices.spoken.begin(), voices.spoken.end(), text) != voices.spoken.end();
    }
};

TEST_F(ControllerTest, NextLevelPaysOneTokenWhetherOrNotANextLevelExists) {
    struct Case {
        const char* level;
        bool nextExists;
    };
    // SetUp() writes levels 1 and 2 only, so level 1 has a successor and level 2 has none.
    for (const Case c : {Case{"1", true}, Case{"2", false}}) {
        SCOPED_TRACE(c.level);
        // Without this the token of the first case would still be counted in the second. Removing
        // a file that is not there is no error.
        std::filesystem::remove("GameData/Data/tks.dat");
        startGame();
        game->openLevelSelector();
        game->openLevel(c.level);
        ASSERT_TRUE(game->answerPicture(4));
        game->goToNextLevel();
        EXPECT_EQ(tokensOf("GameData/Data/tks.dat"), 1);
        EXPECT_EQ(game->screen(), c.nextExists ? Screen::Level : Screen::Home);
        EXPECT_TRUE(
            spoke(c.nextExists ? "Great Job!" : "There is no next level. Returning home..."));
        if (c.nextExists) {
            // Returning home from the next level pays nothing more: its check mark is not shown.
            game->returnHome();
            EXPECT_EQ(tokensOf("GameData/Data/tks.dat"), 1);
        }
    }
}

// A switch in mid-level pays the player who is leaving, and only for a right answer still on the
// screen. The first player's tokens lie in GameData/Data, the second's in GameData/Players/2.
TEST_F(ControllerTest, SwitchingPlayerLeavesTheLevelAsReturnHomeDoes) {
    writeBytes("GameData/Data/players.txt", "Next number: 3\n1\t1\tAna\n2\t2\tBen\n");
    struct Case {
        const char* name;
        int answer;      // 0: none given
        bool leaveFirst; // home before the switch: the level is no longer on screen
        int anasTokens;
    };
    // In the last case the token is paid by returnHome(), so the switch that follows must not pay
    // again: Ana ends with 1, not 2.
    for (const Case c :
         {Case{"right answer on screen", 4, false, 1}, Case{"wrong answer on screen", 3, false, 0},
          Case{"no answer", 0, false, 0}, Case{"right, then home, then switched", 4, true, 1}}) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove("GameData/Data/tks.dat");
        startGame();
        game->openLevelSelector();
        game->openLevel("1");
        if (c.answer != 0)
            game->answerPicture(c.answer);
        if (c.leaveFirst)
            game->returnHome();
        game->switchToPlayer(2);
        EXPECT_EQ(tokensOf("GameData/Data/tks.dat"), c.anasTokens);
        // What Ana earned must not land with Ben, whose file stays missing or at 0.
        EXPECT_EQ(tokensOf("GameData/Players/2/tks.dat"), 0);
        EXPECT_EQ(game->player(), 2);
        EXPECT_EQ(game->screen(), Screen::Home);
        // Exactly one signal, and it names the new player.
        EXPECT_EQ(view->players, std::vector<int>{2});
        EXPECT_EQ(game->session().tokens(), 0);
    }
}

TEST_F(ControllerTest, OnlyAVoiceTheListOffersIsKept) {
    struct Case {
        const char* file;
        const char* voice;
        bool reported;
    };
    // The first voice is on the list of FakeVoices and is kept. The other two are not, although
    // their files are well formed, and give way to the usual voice with one report.
    for (const Case c : {Case{"voice=gmw/en-US\nwords-per-minute=150\n", "gmw/en-US", false},
                         Case{"voice=roa/fr\nwords-per-minute=150\n", "", true},
                         Case{"voice=mb/mb-en1\nwords-per-minute=150\n", "", true}}) {
        SCOPED_TRACE(c.file);
        // Errors and voices belong to the fixture and would carry over from the case before; the
        // view is new with each start.
        errors.messages.clear();
        voices.choices.clear();
        writeBytes(game::voiceSettingsFile(game::kFirstPlayer), c.file);
        startGame();
        // A case that names no voice expects the default of VoiceSettings.
        const std::string expected = *c.voice != 0 ? c.voice : game::VoiceSettings{}.voice;
        EXPECT_EQ(game->voiceSettings().voice, expected);
        ASSERT_FALSE(voices.choices.empty());
        EXPECT_EQ(voices.choices.back().voice, expected);
        EXPECT_EQ(errors.messages.size(), c.reported ? 1U : 0U);
        // The signal comes once per start, whether the voice in the file was kept or replaced.
        EXPECT_EQ(view->voices, 1);
    }
}

TEST_F(ControllerTest, PractiseOpensTheDueLevelsInTurnAndGoingHomeEndsIt) {
    writeLevel(3);
    startGame();
    EXPECT_FALSE(game->practise()) << "no store, no practice";

    progress::Store store(QStringLiteral("GameData/Data"));
    // Levels 1 and 3 get a missed first try and level 2 gets no answer at all, so only the outer
    // two can come up.
    for (const int level : {1, 3}) {
        progress::Answer missed;
        missed.level = level;
        missed.prompt = QStringLiteral("cat");
        missed.chosen = QStringLiteral("1");
        missed.firstTry = true;
        // Dated two days back, so that the levels are already due when the test asks.
        missed.answeredAt = QDateTime::currentDateTimeUtc().addDays(-2);
        ASSERT_TRUE(store.record(missed));
    }
    game->setProgressStore(&store);
    EXPECT_TRUE(game->practiceDue());
    game->openLevelSelector();
    ASSERT_TRUE(game->practise());
    EXPECT_EQ(game->session().levelFolder(), "1");
    EXPECT_TRUE(game->session().practising());
    game->answerPicture(4);
    game->goToNextLevel();
    // During practice, Next Level goes to the next due level and not to the next number: from 1 to
    // 3.
    EXPECT_EQ(game->session().levelFolder(), "3") << "level 2 is not due";
    game->goBack();
    EXPECT_EQ(game->screen(), Screen::Home);
    EXPECT_FALSE(game->session().practising());
    // The store is local to this test while the game lives until TearDown(), so the game has to
    // let go of it first.
    game->setProgressStore(nullptr);
}

TEST_F(ControllerTest, EveryAnswerIsRecordedAsGiven) {
    startGame();
    {
        // The store lives in its own block, so that it is gone before the file is opened a second
        // time below.
        progress::Store store(QStringLiteral("GameData/Data"));
        game->setProgressStore(&store);
        game->openLevelSelector();
        game->openLevel("2");
        game->answerPicture(7);
        game->answerPicture(4);
        game->setProgressStore(nullptr);
        // The answer is still judged, which gives three results in the view but only two rows in
        // the table.
        game->answerPicture(4); // no store: nothing recorded
    }
    EXPECT_EQ(view->results, (std::vector<bool>{false, true, true}));
    {
        // A connection with its own name, apart from the one the store uses. The block ends `db`
        // and `q` before removeDatabase(), as Qt warns when a connection is removed while still in
        // use.
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(QStringLiteral("GameData/Data/progress.sqlite"));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        // Two answers can fall within the same millisecond; rowid then keeps them in the order
        // they were written.
        ASSERT_TRUE(
            q.exec(QStringLiteral("SELECT player, level, level_type, prompt, chosen, correct, "
                                  "first_try FROM answers ORDER BY answered_ms, rowid")));
        std::vector<std::string> rows;
        while (q.next()) {
            QStringList fields;
            for (int i = 0; i < 7; ++i)
                fields << q.value(i).toString();
            rows.push_back(fields.join(QLatin1Char('|')).toStdString());
        }
        // The last two fields are `correct` and `first_try`: 7 is wrong on the first try (0|1),
        // then 4 is right but no longer the first try (1|0).
        EXPECT_EQ(rows,
                  (std::vector<std::string>{"1|2|picture|cat|7|0|1", "1|2|picture|cat|4|1|0"}));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
}

TEST_F(ControllerTest, TheShopSellsOnlyWallpapersNotYetBoughtThatTheTokensCover) {
    struct Case {
        const char* name;
        int tokens;
        const char* marks; // the shop file, or "" for none
        int item;
        bool sold;
        int tokensAfter;
        bool sorry;
    };
    // Five tokens buy wallpaper 1 and leave 0, while 9 are one short of the second. The apology is
    // only for too few tokens: an item already bought, still to come or unknown is refused without
    // it, even with 50 in hand.
    for (const Case c : {
             Case{"covered", 5, "", 1, true, 0, false},
             Case{"one short", 9, "", 2, false, 9, true},
             Case{"none", 0, "", 3, false, 0, true},
             Case{"already bought", 50, "1\r\n\r\n\r\n", 1, false, 50, false},
             Case{"a coming item", 50, "", 4, false, 50, false},
             Case{"the last coming item", 50, "", 7, false, 50, false},
             Case{"no such item", 50, "", 0, false, 50, false},
         }) {
        SCOPED_TRACE(c.name);
        voices.spoken.clear();
        std::filesystem::remove("GameData/Data/shpdata.dat");
        // Written before the start, so each case begins with its own count whatever the previous
        // one spent.
        writeBytes("GameData/Data/tks.dat", std::to_string(c.tokens) + "\r\n");
        if (*c.marks != 0)
            writeBytes("GameData/Data/shpdata.dat", c.marks);
        startGame();
        // Makes the game take in tokens and marks from the files before anything is bought.
        game->poll();
        game->openShop();
        EXPECT_EQ(game->buy(c.item), c.sold);
        EXPECT_EQ(tokensOf("GameData/Data/tks.dat"), c.tokensAfter);
        EXPECT_EQ(view->purchases, c.sold ? 1 : 0);
        // Only items 1 to 3 are wallpapers with a bought mark to ask about.
        if (c.item >= 1 && c.item <= 3) {
            EXPECT_EQ(game->session().isBought(c.item), c.sold || *c.marks != 0);
        }
        EXPECT_EQ(spoke("Sorry, you dont have enugh tokens."), c.sorry);
    }
}

// The mark on the second line stands for shop item 2, which is wallpaper 3, since wallpaper 1 is
// free and not in the shop. So 1 and 3 can be chosen, 2 and 4 are still locked, and 0 and 5 do not
// exist.
TEST_F(ControllerTest, APadlockedWallpaperCannotBeChosen) {
    writeBytes("GameData/Data/shpdata.dat", "\r\n1\r\n\r\n");
    startGame();
    struct Case {
        int wallpaper;
        bool chosen;
    };
    for (const Case c : {Case{1, true}, Case{2, false}, Case{3, true}, Case{4, false},
                         Case{0, false}, Case{5, false}}) {
        SCOPED_TRACE(c.wallpaper);
        // With the file gone before each try, a refusal shows as nothing written, and readBytes()
        // gives an empty text.
        std::filesystem::remove("GameData/Data/wlpset.dat");
        EXPECT_EQ(game->chooseWallpaper(c.wallpaper), c.chosen);
        EXPECT_EQ(readBytes("GameData/Data/wlpset.dat"),
                  c.chosen ? std::to_string(c.wallpaper) + "\r\n" : std::string());
    }
}

TEST_F(ControllerTest, EscapeGoesHomeFromEveryScreenButHomeAndTheChooser) {
    startGame();
    struct Case {
        const char* name;
        std::function<void()> go;
        Screen after;
    };
    // All cases run on one game, one after the other, each starting from the screen the previous
    // one ended on. The chooser comes last because goBack() does not leave it.
    const std::vector<Case> cases = {
        {"level", [&] { game->openLevelSelector(), game->openLevel("1"); }, Screen::Home},
        {"selector", [&] { game->openLevelSelector(); }, Screen::Home},
        {"shop", [&] { game->openShop(); }, Screen::Home},
        {"home", [&] { game->showHome(); }, Screen::Home},
        {"chooser", [&] { game->showPlayerChooser(); }, Screen::Players},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.go();
        game->goBack();
        EXPECT_EQ(game->screen(), c.after);
    }
}

} // namespace

// ---- Spelling, word order, read and choose --------------------------------------

namespace {

void writeKindLevel(int n, const std::string& lines) {
    writeBytes("GameData/Levels/" + std::to_string(n) + "/datelevel.txt", lines);
}

// Five tiles for four places: n, o, o, n and the extra x, so one tile is always left over.
const char* const kSpellNoon = "Exercise: spell word\r\nSound text: noon\r\nExtra letters: x\r\n";
// Words are split at the spaces, so the full stop stays with its word and the last tile reads
// "cat.".
const char* const kOrderTheDog = "Exercise: order words\r\nSound text: the dog saw the cat.\r\n";
const char* const kChooseCat = "Exercise: choose word\r\nSound text: cat\r\nRight word: 2\r\n"
                               "Word:   cot\r\nWord:   cat\r\nWord:   cap\r\nWord:   hat\r\n";

// The first tile among the tiles that shows `text`, counted from 1.
int tileShowing(const GameController& game, const std::string& text) {
    const game::TileBoard& board = *game.session().board();
    // Tiles already placed are passed over, so asking twice for a repeated letter or word gives
    // its second copy. The result is 0 when no free tile shows the text, and the level must have a
    // board.
    for (std::size_t k = 0; k < board.tiles().size(); ++k)
        if (board.tiles()[k] == text && !board.slotOf(k))
            return static_cast<int>(k) + 1;
    return 0;
}

} // namespace

TEST_F(ControllerTest, TilesArePlacedTypedAndTakenBackAndTheTextFormedIsJudged) {
    writeKindLevel(3, kSpellNoon);
    writeKindLevel(4, kOrderTheDog);
    startGame();
    int changes = 0;
    QObject::connect(game.get(), &GameController::boardChanged, [&] { ++changes; });
    game->openLevelSelector();

    // A word with repeated letters: either copy of an "o" or an "n" will do.
    game->session().setShuffleSeed(7);
    // The seed is set before opening, since the tiles are shuffled as the level opens.
    game->openLevel("3");
    // A capital is taken for the small letter on the tile.
    EXPECT_TRUE(game->typeLetter(QStringLiteral("N")));
    EXPECT_FALSE(game->typeLetter(QStringLiteral("q"))) << "no such tile";
    game->typeLetter(QStringLiteral("o"));
    game->placeTile(tileShowing(*game, "x"));
    EXPECT_EQ(game->session().board()->formed(), (std::vector<std::string>{"n", "o", "x", ""}));
    // Places count from 1, so this empties the third, where the x is. The next tile fills that gap
    // and not the end, and the word becomes n, o, o, n.
    game->takeBackTile(3);
    game->typeLetter(QStringLiteral("o"));
    game->placeTile(tileShowing(*game, "n"));
    EXPECT_TRUE(game->verify());
    // N, o, x, the x taken back, o and n make six; the refused q is not among them.
    EXPECT_EQ(changes, 6) << "a letter with no tile changes nothing";
    // Takes the final n away, and the x put in its place forms "noox".
    game->takeBackLastTile();
    game->typeLetter(QStringLiteral("x"));
    EXPECT_FALSE(game->verify());
    EXPECT_TRUE(spoke("Sorry, but thats not right."));

    // A sentence with a repeated word: either "the" goes first; letters do not type.
    game->openLevel("4");
    // Only a spelling board takes typed letters.
    EXPECT_FALSE(game->typeLetter(QStringLiteral("t")));
    for (const char* word : {"the", "dog", "saw", "the"})
        game->placeTile(tileShowing(*game, word));
    // dropTile() names the place as well as the tile, here the fifth, where placeTile() uses the
    // next free one.
    game->dropTile(tileShowing(*game, "cat."), 5);
    EXPECT_TRUE(game->verify());
    game->takeBackTile(1);
    game->dropTile(tileShowing(*game, "the"), 3); // "saw" goes back among the tiles
    // Place 1 stays empty after its tile was taken back, and nothing moves up to fill it. Checked
    // like this, the sentence counts as wrong.
    EXPECT_EQ(game->session().board()->formed(),
              (std::vector<std::string>{"", "dog", "the", "the", "cat."}));
    EXPECT_FALSE(game->verify());
    EXPECT_EQ(view->results, (std::vector<bool>{true, false, true, false}));
}

TEST_F(ControllerTest, ASentenceNeverLiesInItsRightOrderWhenItOpens) {
    writeKindLevel(3, "Exercise: order words\r\nSound text: I am Ana.\r\n");
    startGame();
    game->openLevelSelector();
    // Three words have six orders, so a plain shuffle would give the right one about ten times in
    // sixty seeds.
    for (unsigned seed = 0; seed < 60; ++seed) {
        game->session().setShuffleSeed(seed);
        game->openLevel("3");
        EXPECT_NE(game->session().board()->tiles(), (std::vector<std::string>{"I", "am", "Ana."}))
            << "seed " << seed;
    }
}

TEST_F(ControllerTest, AWrittenWordIsNotSaidUntilItIsAnswered) {
    writeKindLevel(3, kChooseCat);
    writeKindLevel(4, kSpellNoon);
    startGame();
    game->openLevelSelector();
    // Cleared so that only what is said from the opening of the level on is looked at.
    voices.spoken.clear();
    game->openLevel("3");
    // For this kind the spoken word would give the answer away, so even the sound button stays
    // silent until a choice has been made.
    game->speakLevelText();
    EXPECT_FALSE(spoke("cat")) << "neither on opening nor by the sound button";
    // A wrong answer is enough to set the word free, after which the sound button says it too.
    EXPECT_FALSE(game->answerChoice(1));
    EXPECT_TRUE(spoke("cat")) << "said after the answer";
    voices.spoken.clear();
    game->speakLevelText();
    EXPECT_EQ(voices.spoken, (std::vector<std::string>{"cat"}));
    EXPECT_TRUE(game->answerChoice(2));
    // There are four words, and a choice past the last is simply wrong.
    EXPECT_FALSE(game->answerChoice(5));

    // Spelling says its word as it opens, muted or not by the sound button.
    voices.spoken.clear();
    game->openLevel("4");
    EXPECT_EQ(voices.spoken.back(), "noon");
    // Muting stops only what the game says by itself; the sound button still speaks.
    game->mute();
    voices.spoken.clear();
    game->openLevel("4");
    EXPECT_TRUE(voices.spoken.empty()) << "muted: nothing said by itself";
    game->speakLevelText();
    EXPECT_EQ(voices.spoken, (std::vector<std::string>{"noon"}));
}

TEST_F(ControllerTest, AFurtherKindPaysItsTokenAsAPictureLevelDoes) {
    writeKindLevel(3, kSpellNoon);
    writeKindLevel(4, kOrderTheDog);
    writeKindLevel(5, kChooseCat);
    struct Case {
        const char* level;
        bool right;
        bool viaNextLevel;
        int tokens;
    };
    // Answers a level of any of the three kinds and returns the verdict: level 5 by choosing a
    // word, the other two by placing tiles and verifying.
    const auto solve = [this](const std::string& level, bool right) {
        if (level == "5")
            return game->answerChoice(right ? 2 : 4);
        const std::vector<const char*> order =
            level == "3" ? std::vector<const char*>{"n", "o", "o", "n"}
                         : std::vector<const char*>{"the", "dog", "saw", "the", "cat."};
        // A wrong answer places the same tiles from last to first. That would not do for level 3,
        // as "noon" reads the same backwards, so only levels 4 and 5 have wrong cases.
        for (std::size_t k = 0; k < order.size(); ++k)
            game->placeTile(tileShowing(*game, order[right ? k : order.size() - 1 - k]));
        return game->verify();
    };
    for (const Case c :
         {Case{"3", true, true, 1}, Case{"4", true, false, 1}, Case{"5", true, true, 1},
          Case{"5", false, false, 0}, Case{"4", false, false, 0}}) {
        SCOPED_TRACE(std::string(c.level) + (c.right ? " right" : " wrong"));
        std::filesystem::remove("GameData/Data/tks.dat");
        startGame();
        game->openLevelSelector();
        game->openLevel(c.level);
        EXPECT_EQ(solve(c.level, c.right), c.right);
        // A token can be paid on either way out of a level, so the cases are spread over both.
        if (c.viaNextLevel)
            game->goToNextLevel();
        else
            game->returnHome();
        EXPECT_EQ(tokensOf("GameData/Data/tks.dat"), c.tokens);
    }
}

TEST_F(ControllerTest, AFurtherKindLevelThatCannotBePlayedSaysWhy) {
    // The digit makes the word impossible to spell with letter tiles, and openLevel() throws
    // instead of opening it.
    writeKindLevel(3, "Exercise: spell word\r\nSound text: ca7\r\n");
    startGame();
    game->openLevelSelector();
    try {
        game->openLevel("3");
        // Reached only if nothing was thrown; without it the test would pass when the level
        // opened.
        ADD_FAILURE() << "opened";
    } catch (const rt::Exception& e) {
        EXPECT_EQ(e.message(),
                  "Level 3 cannot be played: the word to spell may hold only the letters a-z");
    }
    // The failed opening leaves no board behind, and typing a letter is then refused rather than
    // acting on a missing one.
    EXPECT_FALSE(game->session().board());
    EXPECT_FALSE(game->typeLetter(QStringLiteral("c")));
}
