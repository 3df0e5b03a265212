// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/session.h"

#include "game/paths.h"
#include "runtime/convert.h"
#include "runtime/textencoding.h"
#include "runtime/textfile.h"

#include <limits>

namespace game {

namespace {

// Reads a level into the session and the view, line by line.
class SessionLevelLines : public LevelLines {
public:
    SessionLevelLines(ExerciseType& type, int& answer, std::string& text, LevelView& view)
        : type_(type), answer_(answer), text_(text), view_(view) {}

    void type(const std::string&, ExerciseType type) override {
        type_ = type;
        if (type != ExerciseType::Other)
            view_.exerciseStarting(type);
    }
    void answer(const std::string& value) override { answer_ = rt::utf8ToInt(value); }
    void sound(const std::string& value) override { text_ = value; }
    void sentenceText(std::size_t index, const std::string& value) override {
        view_.sentenceTextRead(index, value);
    }

private:
    ExerciseType& type_;
    int& answer_;
    std::string& text_;
    LevelView& view_;
};

} // namespace

bool Session::switchPlayer(int player, bool levelOnScreen) {
    const bool earned = levelOnScreen && returnHome();
    // Nothing of one player's turn carries over to the next: a missing file
    // keeps the value of this player's own turn only.
    *this = Session();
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
    return shopMarks_.at(static_cast<std::size_t>(item - 1)) == "1";
}

void Session::openLevel(const std::string& folder, LevelView& view) {
    levelFolder_ = folder;
    rightAnswerShown_ = false;
    view.levelOpening();
    SessionLevelLines lines(levelType_, answer_, levelText_, view);
    readLevel(folder, lines);
    if (levelType_ != ExerciseType::Other)
        view.exerciseReady(levelType_);
}

bool Session::answerPicture(int cell) {
    rightAnswerShown_ = cell == answer_;
    return rightAnswerShown_;
}

bool Session::verify() {
    rightAnswerShown_ = wordInBlank_ == answer_;
    return rightAnswerShown_;
}

std::optional<std::string> Session::nextLevel() const {
    const std::optional<int> next = levelAfter(rt::strToInt(levelFolder_));
    if (next && levelExists(*next))
        return rt::intToStr(*next);
    return std::nullopt;
}

void Session::earnToken() {
    tokens_ = addTokensSaturating(tokens_, 1);
    writeTokens(tokens_, player_);
}

bool Session::returnHome() {
    if (!rightAnswerShown_)
        return false;
    earnToken();
    return true;
}

bool Session::dropIntoBlank(int left, int top) {
    if (!inDropZone(left, top) || !blankFree_)
        return false;
    blankFree_ = false;
    return true;
}

void Session::scanBlank(const std::array<int, kWordOptionCount>& tops) {
    wordInBlank_ = game::scanBlank(tops);
    blankFree_ = wordInBlank_ == 0;
}

bool Session::buy(int item) {
    const int price = priceOf(item);
    if (tokens_ < price)
        return false;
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
        removeFile = *line == "1" && rt::fileExists(wallpaperFile(player_));
    }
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
    if (n == std::numeric_limits<int>::max())
        return std::nullopt;
    return n + 1;
}

} // namespace game
