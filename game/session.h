// SPDX-License-Identifier: GPL-3.0-or-later
// The game session: the player's state and every rule the windows apply,
// without widgets. The main window shows what the session says and hands it
// the player's actions; a rule is tested against the session alone.
#pragma once

#include "game/exercisekinds.h"
#include "game/level.h"
#include "game/paths.h"
#include "game/sentence.h"
#include "game/shop.h"
#include "game/state.h"
#include "game/tileboard.h"

#include <array>
#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <string>

namespace game {

// What a view shows while a level opens, called in the order the level's
// lines are read. A line that cannot be read or converted stops the opening
// right there: what was shown before it stays shown.
class LevelView {
public:
    virtual ~LevelView() = default;
    // Before anything is read: the result of the previous level goes, the
    // game screen comes.
    virtual void levelOpening() = 0;
    // The type line was read and names an exercise (never for another type).
    virtual void exerciseStarting(ExerciseType type) = 0;
    // Sentence levels: the text before (0) and after (1) the blank, then the
    // eight word options (2 to 9), as stored.
    virtual void sentenceTextRead(std::size_t index, const std::string& text) = 0;
    // Every line the exercise needs was read.
    virtual void exerciseReady(ExerciseType type) = 0;
};

// An answer as the player gives it: a picture picked or "Verify" pressed.
struct GivenAnswer {
    int player = 0;
    std::string level; // the level's folder, its number as text
    ExerciseType type = ExerciseType::Other;
    std::string prompt; // the word to find or the sentence, as UTF-8
    std::string chosen; // the picture's number, or the word in the blank ("" for none)
    bool correct = false;
    bool firstTry = false; // the first answer since the level opened
    double secondsSinceOpen = 0;
};

class Session {
public:
    using Clock = std::chrono::steady_clock;

    // ---- Answers ---------------------------------------------------------------

    // Told of every answer as it is judged, before the judgement is returned;
    // kept when the player changes.
    void setAnswerObserver(std::function<void(const GivenAnswer&)> observer);
    // Where the time since a level opened comes from (tests set their own).
    void setClock(std::function<Clock::time_point()> now);

    // ---- Practice ----------------------------------------------------------------

    // Plays `levels` one after another: "Next Level" goes to the next of them
    // that exists rather than to the next number. Returns the first to open.
    std::optional<std::string> startPractice(const std::vector<int>& levels);
    // Back to the usual order, as when the player goes home.
    void endPractice();
    bool practising() const { return practising_; }

    // ---- Players -------------------------------------------------------------

    // Whose state files the session reads and writes: the player's number
    // (kFirstPlayer unless another was chosen).
    int player() const { return player_; }
    // Choosing a player starts clean. First the level on screen, when there
    // is one, is left as "Return Home" leaves it, so its token goes to the
    // player who was playing. Then the tokens, purchase marks, the open level
    // and the remembered wallpaper choice are forgotten and the new player's
    // purchases loaded; the poll reads their tokens and wallpaper. Returns
    // whether leaving the level earned a token.
    bool switchPlayer(int player, bool levelOnScreen);

    // ---- The player's state files -------------------------------------------

    // At start-up: the purchase marks as saved, when the file is there.
    void loadPurchases();
    // The token file's first line as written, for showing it; the count is
    // taken from it (a line that is not a number raises the conversion
    // error). Nothing when there is no file: the count stays as it is.
    std::optional<std::string> refreshTokens();
    int tokens() const { return tokens_; }
    // Item 1-7 has been bought (its mark is "1"; other marks are kept as found).
    bool isBought(int item) const;

    // ---- Levels --------------------------------------------------------------

    // Opens level `folder` (its number as text), telling `view` what to show.
    void openLevel(const std::string& folder, LevelView& view);
    const std::string& levelFolder() const { return levelFolder_; }
    ExerciseType levelType() const { return levelType_; }
    // The right picture (1-15) or word option (1-8).
    int answer() const { return answer_; }
    // What the sound button says: the word to find or the sentence, as UTF-8.
    const std::string& levelText() const { return levelText_; }

    // The player picked picture `cell`; true when it is the right one.
    bool answerPicture(int cell);
    // "Verify": judges the word the last blank scan found, or the word or
    // sentence the slots form.
    bool verify();

    // ---- The further kinds ---------------------------------------------------------

    // The open level of a further kind, as read; nothing for the first two.
    const std::optional<KindLevel>& kindLevel() const { return kindLevel_; }
    // The tiles and slots of a spelling or sentence-order level.
    const std::optional<TileBoard>& board() const { return board_; }
    // Each returns whether the board changed; nothing changes without one.
    bool placeTile(std::size_t tile);
    bool placeTileAt(std::size_t tile, std::size_t slot);
    // A letter typed on a spelling level.
    bool typeLetter(const std::string& letter);
    bool takeBackTile(std::size_t slot);
    bool takeBackLastTile();
    // Read and choose: word `k` (1-4) chosen; true when it is the right one.
    bool answerChoice(int k);
    // A read-and-choose level says its word only once it has been answered.
    bool choiceAnswered() const { return choiceAnswered_; }
    // Where the tiles' shuffles come from (tests fix it).
    void setShuffleSeed(std::mt19937::result_type seed) { shuffle_.seed(seed); }
    // Whether the check mark of a right answer shows. It stays set when the
    // player goes home from the level: only opening a level or a wrong answer
    // clears it, which is what "Return Home" rewards.
    bool rightAnswerShown() const { return rightAnswerShown_; }

    // The level after the open one, when its folder exists; while practising,
    // the next level due for practice.
    std::optional<std::string> nextLevel() const;
    // A solved level's token, saved at once.
    void earnToken();
    // Leaving a level for the home screen: a token when the last answer shown
    // was right. Returns whether one was earned.
    bool returnHome();

    // ---- The sentence blank ----------------------------------------------------

    // A word released at (left, top) goes into the blank when that lies in the
    // drop zone and the last scan found the blank free. The caller moves it.
    bool dropIntoBlank(int left, int top);
    // The poll's scan: which option (1-8) rests in the blank, judged by the
    // options' tops; 0 for none.
    void scanBlank(const std::array<int, kWordOptionCount>& tops);
    int wordInBlank() const { return wordInBlank_; }
    // The last scan found the blank empty (and no drop has filled it since).
    bool blankFree() const { return blankFree_; }

    // ---- The shop ----------------------------------------------------------------

    // Buys item 1-7 when the tokens cover its price, saving the count and then
    // the marks. False when they do not: nothing changes.
    bool buy(int item);

    // ---- The wallpaper -------------------------------------------------------------

    // The poll: applies the saved choice when it differs from the one seen
    // last; a choice of the free wallpaper ("1") is applied once and its file
    // removed.
    void pollWallpaper(const std::function<void(const std::string&)>& apply);
    // At start-up: the saved choice when it differs from the one seen last,
    // without taking note of it (the poll applies it once more).
    std::optional<std::string> startupWallpaper() const;
    // The Settings window's click: saved only; the poll applies it.
    void chooseWallpaper(const std::string& id);
    // The choice the poll saw last.
    const std::string& lastWallpaper() const { return lastWallpaper_; }

private:
    int player_ = kFirstPlayer;
    int tokens_ = 0;
    ShopMarks shopMarks_{};
    std::string levelFolder_;
    ExerciseType levelType_ = ExerciseType::Other;
    int answer_ = 0;
    std::string levelText_;
    bool rightAnswerShown_ = false;
    int wordInBlank_ = 0;
    bool blankFree_ = true;
    std::string lastWallpaper_;
    // The eight word options of a sentence level, as read.
    std::array<std::string, kWordOptionCount> words_{};
    Clock::time_point openedAt_{};
    int answersSinceOpen_ = 0;
    bool practising_ = false;
    std::deque<int> practiceQueue_;
    std::function<void(const GivenAnswer&)> answerObserver_;
    std::function<Clock::time_point()> now_ = [] { return Clock::now(); };
    std::optional<KindLevel> kindLevel_;
    std::optional<TileBoard> board_;
    bool choiceAnswered_ = false;
    std::mt19937 shuffle_{std::random_device{}()};

    // Reads a further kind's lines and deals its tiles; raises the level's
    // problem, worded for the player.
    void openKindLevel(const std::string& folder);
    // Tells the observer of the answer just judged.
    void given(std::string chosen);
};

// The number after level `n`, or nothing past the largest a folder name holds.
std::optional<int> levelAfter(int n);

} // namespace game
