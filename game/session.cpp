// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/session.h"

#include "game/paths.h"
#include "runtime/convert.h"
#include "runtime/errors.h"
#include "runtime/textencoding.h"
#include "runtime/textfile.h"
#include "runtime/translate.h"

#include <algorithm>
#include <limits>

namespace game {

namespace {

// Reads a level into the session and the view, line by line.
class SessionLevelLines : public LevelLines {
public:
    SessionLevelLines(ExerciseType& type, int& answer, std::string& text,
                      std::array<std::string, kWordOptionCount>& words, LevelView& view)
        : type_(type), answer_(answer), text_(text), words_(words), view_(view) {}

    // The type is stored even when it is Other, so the previous level's type does not linger; only
    // the view is spared the call.
    void type(const std::string&, ExerciseType type) override {
        type_ = type;
        if (type != ExerciseType::Other)
            view_.exerciseStarting(type);
    }
    void answer(const std::string& value) override { answer_ = rt::utf8ToInt(value); }
    void sound(const std::string& value) override { text_ = value; }
    void sentenceText(std::size_t index, const std::string& value) override {
        // Indexes 0 and 1 are the text around the blank, so the options start at 2 and index 9
        // lands in words_[7]. The first test also keeps the unsigned subtraction from wrapping.
        if (index >= 2 && index - 2 < words_.size())
            words_[index - 2] = value;
        view_.sentenceTextRead(index, value);
    }

private:
    // These refer straight to the session's own members, so each line takes effect as it is read,
    // and a reading that stops halfway leaves the earlier values in place. The object must not
    // outlive the openLevel call that makes it.
    ExerciseType& type_;
    int& answer_;
    std::string& text_;
    std::array<std::string, kWordOptionCount>& words_;
    LevelView& view_;
};

} // namespace

void Session::setAnswerObserver(std::function<void(const GivenAnswer&)> observer) {
    answerObserver_ = std::move(observer);
}

void Session::setClock(std::function<Clock::time_point()> now) {
    now_ = std::move(now);
}

std::optional<std::string> Session::startPractice(const std::vector<int>& levels) {
    practiceQueue_.assign(levels.begin(), levels.end());
    // Has to be set before nextLevel(), which looks at the queue only while practising. If no
    // queued level exists, practice ends again at once.
    practising_ = true;
    std::optional<std::string> first = nextLevel();
    if (!first)
        endPractice();
    return first;
}

void Session::endPractice() {
    practising_ = false;
    practiceQueue_.clear();
}

bool Session::switchPlayer(int player, bool levelOnScreen) {
    // Must come before the reset: the reward depends on the old player's answer mark, token count
    // and number, all of which the reset wipes.
    const bool earned = levelOnScreen && returnHome();
    // Nothing of one player's turn carries over to the next: a missing file
    // keeps the value of this player's own turn only. Who listens to the
    // answers and the clock belong to the game, not to a player.
    auto observer = std::move(answerObserver_);
    // The reset replaces every member, so what should survive is moved out first and put back
    // after. A shuffle seed set earlier is not among it: the new session draws a fresh one.
    auto now = std::move(now_);
    *this = Session();
    answerObserver_ = std::move(observer);
    now_ = std::move(now);
    // Set after the reset, which would put back kFirstPlayer, and before the purchases are loaded,
    // which are read for player_.
    player_ = player;
    loadPurchases();
    return earned;
}

void Session::loadPurchases() {
    if (auto marks = readShop(player_))
        shopMarks_ = *marks;
}

std::optional<std::string> Session::refreshTokens() {
    std::optional<std::string> line = readTokenLine(player_);
    if (line)
        tokens_ = rt::strToInt(*line);
    return line;
}

bool Session::isBought(int item) const {
    // Items count from 1 and marks from 0, so item 7 is at index 6.
    return shopMarks_.at(static_cast<std::size_t>(item - 1)) == "1";
}

// Clears what belongs to the previous level, reads the common lines, then loads the further kinds'
// own data. The view hears exerciseReady last, so an exception on the way means it is never told
// that a half-read level is ready.
void Session::openLevel(const std::string& folder, LevelView& view) {
    levelFolder_ = folder;
    rightAnswerShown_ = false;
    answersSinceOpen_ = 0;
    openedAt_ = now_();
    words_ = {};
    // A practice level leaves the queue as it opens, with the missing levels
    // that "Next Level" passed over to reach it.
    if (practising_) {
        const auto opened = std::find_if(practiceQueue_.begin(), practiceQueue_.end(),
                                         [&](int level) { return rt::intToStr(level) == folder; });
        // Everything up to and including the opened level goes: with 3, 5, 7 queued, opening 5
        // leaves 7. A level that is not queued leaves the queue as it is.
        if (opened != practiceQueue_.end())
            practiceQueue_.erase(practiceQueue_.begin(), opened + 1);
    }
    kindLevel_.reset();
    board_.reset();
    choiceAnswered_ = false;
    view.levelOpening();
    SessionLevelLines lines(levelType_, answer_, levelText_, words_, view);
    readLevel(folder, lines);
    if (levelType_ == ExerciseType::Spelling || levelType_ == ExerciseType::Order ||
        levelType_ == ExerciseType::Choice)
        openKindLevel(folder);
    if (levelType_ != ExerciseType::Other)
        view.exerciseReady(levelType_);
}

// Spelling and order levels get a board, and a choice level gets none, so the tile methods return
// false there. The text set here, and for a choice level the answer too, replaces what the common
// lines gave.
void Session::openKindLevel(const std::string& folder) {
    const std::optional<KindRead> read = readKindLevel(folder);
    // The message reads `problem` whenever a result comes without a level, so readKindLevel must
    // set one of the two.
    if (!read || !read->level)
        //: %1 is the level's number, %2 why it cannot be played.
        throw rt::Exception(
            rt::withArgs(rt::translate("Session", "Level %1 cannot be played: %2"),
                         {folder, read ? kindProblemText(*read->problem) : std::string()}));
    kindLevel_ = read->level;
    if (const auto* spelling = std::get_if<SpellingLevel>(&*kindLevel_)) {
        levelText_ = spelling->word;
        board_.emplace(spellingTiles(*spelling, shuffle_), spelling->word.size());
    } else if (const auto* order = std::get_if<OrderLevel>(&*kindLevel_)) {
        levelText_ = order->sentence;
        board_.emplace(orderTiles(*order, shuffle_), order->words.size());
    } else if (const auto* choice = std::get_if<ChoiceLevel>(&*kindLevel_)) {
        levelText_ = choice->word;
        answer_ = choice->right;
    }
}

bool Session::placeTile(std::size_t tile) {
    return board_ && board_->place(tile);
}

bool Session::placeTileAt(std::size_t tile, std::size_t slot) {
    return board_ && board_->placeAt(tile, slot);
}

bool Session::typeLetter(const std::string& letter) {
    // The type is checked as well because an order level also has a board, but its tiles are whole
    // words.
    return board_ && levelType_ == ExerciseType::Spelling && board_->type(letter);
}

bool Session::takeBackTile(std::size_t slot) {
    return board_ && board_->takeBack(slot);
}

bool Session::takeBackLastTile() {
    return board_ && board_->takeBackLast();
}

bool Session::answerChoice(int k) {
    const auto* choice = kindLevel_ ? std::get_if<ChoiceLevel>(&*kindLevel_) : nullptr;
    // A refused choice returns before anything is recorded, so it neither counts as a try nor
    // reaches the observer.
    if (choice == nullptr || k < 1 || k > static_cast<int>(kChoiceCount))
        return false;
    choiceAnswered_ = true;
    rightAnswerShown_ = k == answer_;
    given(choice->words[static_cast<std::size_t>(k - 1)]);
    return rightAnswerShown_;
}

bool Session::answerPicture(int cell) {
    // The judgement is stored before given() runs, because given() copies it into the report.
    rightAnswerShown_ = cell == answer_;
    given(rt::intToStr(cell));
    return rightAnswerShown_;
}

// Levels with a board are judged by what their slots form, the others by the word in the blank.
// Both paths report to the observer before returning.
bool Session::verify() {
    if (board_ && kindLevel_) {
        const std::vector<std::string> formed = board_->formed();
        std::string text;
        if (const auto* spelling = std::get_if<SpellingLevel>(&*kindLevel_)) {
            rightAnswerShown_ = spellingIsRight(*spelling, formed);
            for (const std::string& letter : formed)
                text += letter;
        } else if (const auto* order = std::get_if<OrderLevel>(&*kindLevel_)) {
            rightAnswerShown_ = orderIsRight(*order, formed);
            // Empty slots are left out of the reported text only: "the", "", "dog" is reported as
            // "the dog", while the judging above sees all the slots.
            for (const std::string& word : formed)
                if (!word.empty())
                    text += (text.empty() ? "" : " ") + word;
        }
        given(text);
        return rightAnswerShown_;
    }
    // wordInBlank_ is as fresh as the last scanBlank(), so a word moved since then is not seen
    // until the next scan. With 0, an empty text is reported.
    rightAnswerShown_ = wordInBlank_ == answer_;
    given(wordInBlank_ >= 1 && wordInBlank_ <= static_cast<int>(words_.size())
              ? words_[static_cast<std::size_t>(wordInBlank_ - 1)]
              : std::string());
    return rightAnswerShown_;
}

// Callers set rightAnswerShown_ first. The answer is counted even when nobody listens, so an
// observer set in mid-level still gets a correct firstTry.
void Session::given(std::string chosen) {
    const bool firstTry = answersSinceOpen_ == 0;
    ++answersSinceOpen_;
    if (!answerObserver_)
        return;
    GivenAnswer answer;
    answer.player = player_;
    answer.level = levelFolder_;
    answer.type = levelType_;
    answer.prompt = levelText_;
    answer.chosen = std::move(chosen);
    answer.correct = rightAnswerShown_;
    answer.firstTry = firstTry;
    answer.secondsSinceOpen = std::chrono::duration<double>(now_() - openedAt_).count();
    answerObserver_(answer);
}

// Only looks: a practice level stays queued until openLevel() takes it out, so asking twice gives
// the same level. Outside practice just the following number is tried, so after level 4 a missing
// 5 gives nothing even if 6 exists.
std::optional<std::string> Session::nextLevel() const {
    if (practising_) {
        for (int level : practiceQueue_)
            if (levelExists(level))
                return rt::intToStr(level);
        return std::nullopt;
    }
    const std::optional<int> next = levelAfter(rt::strToInt(levelFolder_));
    if (next && levelExists(*next))
        return rt::intToStr(*next);
    return std::nullopt;
}

void Session::earnToken() {
    // Counts on from the number in memory and overwrites the file with it, so refreshTokens() must
    // have taken in the saved count first; right after a change of player the count in memory is
    // 0.
    tokens_ = addTokensSaturating(tokens_, 1);
    writeTokens(tokens_, player_);
}

// The mark stays set afterwards, and another call would earn another token, so call this once for
// each time a level is left.
bool Session::returnHome() {
    if (!rightAnswerShown_)
        return false;
    earnToken();
    return true;
}

bool Session::dropIntoBlank(int left, int top) {
    if (!inDropZone(left, top) || !blankFree_)
        return false;
    // Claims the blank at once, so a second drop before the next scan is refused. wordInBlank_
    // does not change here; the next scan finds the word once the caller has moved it.
    blankFree_ = false;
    return true;
}

void Session::scanBlank(const std::array<int, kWordOptionCount>& tops) {
    // The game:: is needed: inside the class the plain name means this method, which hides the
    // free function.
    wordInBlank_ = game::scanBlank(tops);
    blankFree_ = wordInBlank_ == 0;
}

bool Session::buy(int item) {
    const int price = priceOf(item);
    if (tokens_ < price)
        return false;
    // The price is taken off as a negative amount: 10 tokens and a price of 4 leave 6. The check
    // above allows a price equal to the count, which leaves 0.
    tokens_ = addTokensSaturating(tokens_, -price);
    writeTokens(tokens_, player_);
    shopMarks_.at(static_cast<std::size_t>(item - 1)) = "1";
    writeShop(shopMarks_, player_);
    return true;
}

void Session::pollWallpaper(const std::function<void(const std::string&)>& apply) {
    std::optional<std::string> line = readWallpaperLine(player_);
    if (!line)
        return;
    bool removeFile = false;
    if (*line != lastWallpaper_) {
        apply(*line);
        // Decided before lastWallpaper_ changes, since the comparison above needs the old value.
        removeFile = *line == "1" && rt::fileExists(wallpaperFile(player_));
    }
    // Noted after apply(), so a choice whose applying throws is tried again at the next poll, and
    // before the file is deleted, so a failed deletion does not make the same choice apply twice.
    lastWallpaper_ = *line;
    if (removeFile)
        rt::deleteFile(wallpaperFile(player_));
}

std::optional<std::string> Session::startupWallpaper() const {
    std::optional<std::string> line = readWallpaperLine(player_);
    if (line && *line != lastWallpaper_)
        return line;
    return std::nullopt;
}

void Session::chooseWallpaper(const std::string& id) {
    writeWallpaper(id, player_);
}

std::optional<int> levelAfter(int n) {
    // Checked first because adding 1 to the largest int would overflow.
    if (n == std::numeric_limits<int>::max())
        return std::nullopt;
    return n + 1;
}

} // namespace game
