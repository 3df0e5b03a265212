// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/gamecontroller.h"

#include "game/greetings.h"
#include "game/paths.h"
#include "game/playerlanguage.h"
#include "game/shop.h"
#include "progress/store.h"
#include "runtime/convert.h"
#include "runtime/errors.h"

#include <QDateTime>

#include <algorithm>
#include <chrono>
#include <random>

namespace {

int drawFromClock() {
    std::mt19937 generator(
        static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count()));
    return std::uniform_int_distribution<int>(0, 4)(generator);
}

QString fromAnsi(const std::string& bytes) {
    return QString::fromStdString(rt::ansiToUtf8(bytes));
}

} // namespace

GameController::GameController(const Options& options, QObject* parent)
    : QObject(parent), options_(options), speaker_(options.voices) {
    speaker_.onFailingChanged = [this] { emit soundStateChanged(); };
}

GameController::~GameController() {
    speaker_.onFailingChanged = nullptr;
}

void GameController::setProgressStore(progress::Store* store) {
    store_ = store;
    if (store_ == nullptr)
        session_.setAnswerObserver(nullptr);
    else
        session_.setAnswerObserver([this](const game::GivenAnswer& given) { recordAnswer(given); });
}

void GameController::start() {
    loadRoster();
    session_.loadPurchases();
    game::createTree(true);
    game::removeInterruptedSaves();
    loadVoiceSettings();
    loadTalkMode();
}

void GameController::recordAnswer(const game::GivenAnswer& given) {
    if (store_ == nullptr)
        return;
    progress::Answer answer;
    switch (given.type) {
    case game::ExerciseType::Picture:
        answer.type = progress::LevelType::Picture;
        break;
    case game::ExerciseType::Sentence:
        answer.type = progress::LevelType::Sentence;
        break;
    case game::ExerciseType::Spelling:
        answer.type = progress::LevelType::Spelling;
        break;
    case game::ExerciseType::Order:
        answer.type = progress::LevelType::Order;
        break;
    case game::ExerciseType::Choice:
        answer.type = progress::LevelType::Choice;
        break;
    case game::ExerciseType::Other:
        // Answers are only given in exercise levels.
        return;
    }
    answer.player = given.player;
    answer.level = rt::strToInt(given.level);
    answer.prompt = QString::fromStdString(given.prompt);
    answer.chosen = QString::fromStdString(given.chosen);
    answer.correct = given.correct;
    answer.firstTry = given.firstTry;
    answer.secondsSinceOpen = given.secondsSinceOpen;
    // Committed before the click's handler goes on; a database that fails is
    // reported once by the store, which keeps the answer for later.
    store_->record(answer);
}

// ---- Screens -------------------------------------------------------------------

void GameController::setScreen(Screen screen) {
    screen_ = screen;
    if (screen == Screen::Players)
        applyPlayerLanguage();
    emit screenChanged(screen);
}

void GameController::showHome() {
    session_.endPractice();
    setScreen(Screen::Home);
}

void GameController::openLevelSelector() {
    setScreen(Screen::Levels);
}

void GameController::openShop() {
    setScreen(Screen::Shop);
}

void GameController::returnHome() {
    showHome();
    session_.returnHome();
}

void GameController::goBack() {
    // The level selector has no button home; Escape is the keyboard's way
    // back. On the home screen it does nothing: it never quits.
    if (screen_ == Screen::Level)
        returnHome();
    else if (screen_ == Screen::Levels || screen_ == Screen::Shop)
        showHome();
}

void GameController::nextPage() {
    ++selectorPage_;
    emit selectorPageChanged(selectorPage_);
}

void GameController::previousPage() {
    --selectorPage_;
    emit selectorPageChanged(selectorPage_);
}

void GameController::reloadLevels() {
    game::createTree(false);
}

// ---- Levels ----------------------------------------------------------------------

void GameController::openLevel(const std::string& folder) {
    sayOwn(game::said::kLevelNumber, QString::fromStdString(folder));
    session_.openLevel(folder, *this);
}

void GameController::levelOpening() {
    // Looked for afresh each time a level opens: an author may have changed it.
    recordingLevel_.clear();
    recording_.reset();
    if (levelView_ != nullptr)
        levelView_->levelOpening();
    setScreen(Screen::Level);
}

void GameController::exerciseStarting(game::ExerciseType type) {
    if (levelView_ != nullptr)
        levelView_->exerciseStarting(type);
}

void GameController::sentenceTextRead(std::size_t index, const std::string& text) {
    if (levelView_ != nullptr)
        levelView_->sentenceTextRead(index, text);
}

void GameController::exerciseReady(game::ExerciseType type) {
    if (levelView_ != nullptr)
        levelView_->exerciseReady(type);
    // Spelling and sentence order start from what the child hears; read and
    // choose says nothing until she has answered.
    if (!muted_ && (type == game::ExerciseType::Spelling || type == game::ExerciseType::Order))
        speakLevelText();
}

void GameController::goToNextLevel() {
    if (std::optional<std::string> next = session_.nextLevel()) {
        sayOwn(game::said::kGreatJob);
        openLevel(*next);
    } else {
        sayOwn(game::said::kNoNextLevel);
        showHome();
    }
    session_.earnToken();
}

bool GameController::answerPicture(int cell) {
    const bool right = session_.answerPicture(cell);
    emit answerJudged(right);
    sayResult(right);
    return right;
}

bool GameController::verify() {
    const bool right = session_.verify();
    if (!right)
        sayOwn(game::said::kNotRight);
    emit answerJudged(right);
    sayResult(right);
    return right;
}

void GameController::placeTile(int tile) {
    if (tile >= 1 && session_.placeTile(static_cast<std::size_t>(tile - 1)))
        emit boardChanged();
}

void GameController::dropTile(int tile, int slot) {
    if (tile >= 1 && slot >= 1 &&
        session_.placeTileAt(static_cast<std::size_t>(tile - 1),
                             static_cast<std::size_t>(slot - 1)))
        emit boardChanged();
}

bool GameController::typeLetter(const QString& letter) {
    if (!session_.typeLetter(letter.toLower().toStdString()))
        return false;
    emit boardChanged();
    return true;
}

void GameController::takeBackTile(int slot) {
    if (slot >= 1 && session_.takeBackTile(static_cast<std::size_t>(slot - 1)))
        emit boardChanged();
}

void GameController::takeBackLastTile() {
    if (session_.takeBackLastTile())
        emit boardChanged();
}

bool GameController::answerChoice(int k) {
    if (session_.levelType() != game::ExerciseType::Choice)
        return false;
    const bool right = session_.answerChoice(k);
    emit answerJudged(right);
    sayResult(right);
    // Now she may hear what she read.
    if (!muted_)
        speakLevelText();
    return right;
}

void GameController::sayResult(bool right) {
    if (muted_ || talkMode_ == game::TalkMode::EnglishOnly)
        return;
    sayOwn(right ? game::said::kCorrect : game::said::kTryAgain);
    if (!right || session_.levelType() != game::ExerciseType::Picture)
        return;
    const game::TalkOrder order = talkOrder();
    if (!order.own)
        return;
    if (const game::Gloss* gloss = levelGloss()) {
        speakLevelText();
        sayInPlayerLanguage(game::spokenForm(*gloss));
    }
}

const game::Gloss* GameController::levelGloss() {
    const std::string& level = session_.levelFolder();
    if (level.empty() || !game::isDigits(level) || options_.translations == nullptr)
        return nullptr;
    if (level != glossesLevel_) {
        glossesLevel_ = level;
        // A damaged file costs only its glosses; the level tool's check
        // reports it to the level's author.
        glosses_ = game::readGlosses(game::levelFolder(level)).glosses;
    }
    const auto found = glosses_.find(options_.translations->playerLanguage());
    return found != glosses_.end() ? &found->second : nullptr;
}

QString GameController::glossLine() {
    if (options_.translations == nullptr || session_.levelType() != game::ExerciseType::Picture)
        return {};
    // Shown whether or not the language's voice can say it.
    if (!chosenTalkOrder().own)
        return {};
    const game::Gloss* gloss = levelGloss();
    if (gloss == nullptr)
        return {};
    return QString::fromStdString(session_.levelText()) + QStringLiteral(" \u00B7 ") + gloss->text;
}

// ---- Practice --------------------------------------------------------------------

bool GameController::practiceDue() {
    return store_ != nullptr &&
           store_->hasPractice(session_.player(), QDateTime::currentDateTimeUtc());
}

bool GameController::practise() {
    if (store_ == nullptr)
        return false;
    const std::vector<int> due =
        store_->dueForPractice(session_.player(), QDateTime::currentDateTimeUtc());
    std::optional<std::string> first = session_.startPractice(due);
    if (!first)
        return false;
    openLevel(*first);
    return true;
}

// ---- The shop and the wallpaper --------------------------------------------------

bool GameController::buy(int item) {
    // The coming items are covered, and a bought wallpaper's button is off:
    // neither can be bought, whatever asks.
    if (item < 1 || item > game::kWallpaperItemCount || session_.isBought(item))
        return false;
    if (!session_.buy(item)) {
        sayOwn(game::said::kNotEnoughTokens);
        return false;
    }
    emit purchasesChanged();
    return true;
}

bool GameController::wallpaperUnlocked(int wallpaper) const {
    if (wallpaper == 1)
        return true;
    return wallpaper >= 2 && wallpaper <= game::kWallpaperItemCount + 1 &&
           session_.isBought(wallpaper - 1);
}

bool GameController::chooseWallpaper(int wallpaper) {
    if (!wallpaperUnlocked(wallpaper))
        return false;
    session_.chooseWallpaper(rt::intToStr(wallpaper));
    return true;
}

// ---- The player's files ----------------------------------------------------------

void GameController::poll() {
    pollGuard_.run("tokens", [this] {
        if (std::optional<std::string> line = session_.refreshTokens())
            emit tokensChanged(fromAnsi(*line));
    });
    pollGuard_.run("wallpaper", [this] {
        session_.pollWallpaper(
            [this](const std::string& choice) { emit wallpaperChanged(fromAnsi(choice)); });
    });
}

void GameController::applySavedWallpaper() {
    if (std::optional<std::string> choice = session_.startupWallpaper())
        emit wallpaperChanged(fromAnsi(*choice));
}

// ---- Players ---------------------------------------------------------------------

void GameController::loadRoster() {
    // A roster file that cannot be read is reported, and the game goes on
    // as a single-player game rather than not at all; the grown-ups' page
    // then leaves the file alone instead of replacing it with that one player.
    rosterReadable_ = rt::guarded([this] { roster_ = game::Roster::load(); });
    // The first player listed plays until someone chooses: player 1 unless a
    // grown-up removed them.
    const int first = roster_.players().front().number;
    if (first != session_.player())
        session_.switchPlayer(first, false);
    applyPlayerLanguage();
}

void GameController::applyPlayerLanguage() {
    if (options_.translations == nullptr)
        return;
    if (screen_ == Screen::Players) {
        options_.translations->setPlayerLanguage({});
        return;
    }
    const game::PlayerLanguageRead read = game::readPlayerLanguage(session_.player());
    if (!options_.translations->setPlayerLanguage(read.language))
        rt::report(options_.translations->problem().toStdString());
    if (!read.problem.empty())
        rt::report(read.problem);
}

QString GameController::playerLanguageChoice(int number) const {
    return game::readPlayerLanguage(number).language;
}

void GameController::choosePlayerLanguage(int number, const QString& language) {
    game::writePlayerLanguage(language, number);
    if (number == session_.player())
        applyPlayerLanguage();
}

void GameController::showPlayerChooser() {
    if (screen_ == Screen::Level)
        returnHome(); // a level on screen is left as "Return Home" leaves it
    session_.endPractice();
    setScreen(Screen::Players);
}

void GameController::choosePlayer(int k) {
    const auto& players = roster_.players();
    if (k < 1 || k > static_cast<int>(players.size()))
        return;
    const game::Player player = players[static_cast<std::size_t>(k - 1)];
    if (player.name.empty()) {
        sayOwn(game::said::kPlayerNumber, QString::number(player.number));
    } else if (!muted_) {
        // A name is no text to translate: it is said once, by the voice of
        // the language the player hears first.
        const game::TalkOrder order = talkOrder();
        if (order.own && (order.ownFirst || !order.english))
            sayInPlayerLanguage(QString::fromStdString(player.name));
        else
            speaker_.say(player.name);
    }
    switchToPlayer(player.number);
}

void GameController::switchToPlayer(int number) {
    const bool levelOnScreen = screen_ == Screen::Level;
    showHome();
    session_.switchPlayer(number, levelOnScreen);
    game::removeInterruptedSaves(number);
    applyPlayerLanguage();
    rt::guarded([this] { loadVoiceSettings(); });
    rt::guarded([this] { loadTalkMode(); });
    emit playerChanged(number);
    emit purchasesChanged();
    poll();
}

void GameController::changeRoster(const game::Roster& changed) {
    changed.save();
    roster_ = changed;
    emit rosterChanged();
    if (roster_.find(session_.player()) == nullptr) {
        // The player who was playing is gone: the next one is chosen, or
        // plays at once when only one is left.
        if (roster_.shared())
            showPlayerChooser();
        else
            switchToPlayer(roster_.players().front().number);
    } else if (screen_ == Screen::Players && !roster_.shared()) {
        showHome();
    }
}

void GameController::removePlayer(int number) {
    game::Roster changed = roster_;
    if (!changed.remove(number))
        return;
    changeRoster(changed);
    // Only once the roster no longer lists the player: a folder left behind
    // by a failed delete costs nothing, a listed player without one would
    // start over.
    game::deletePlayerFolder(number);
}

// ---- Sound and the voice -----------------------------------------------------------

void GameController::mute() {
    muted_ = true;
    emit soundStateChanged();
}

void GameController::unmute() {
    if (muted_)
        muted_ = false;
    else if (speaker_.failing())
        sayOwn(game::said::kHello); // a second failure stays quiet: it was reported once already
    emit soundStateChanged();
}

void GameController::say(const QString& text) {
    if (!muted_)
        speaker_.say(text.toStdString());
}

void GameController::sayOwn(const game::OwnText& text, const QString& value,
                            const game::OwnText* inner) {
    if (muted_)
        return;
    const auto fill = [&](const QString& said, const QString& innerSaid) {
        if (inner != nullptr)
            return said.arg(innerSaid.arg(value));
        return value.isNull() ? said : said.arg(value);
    };
    const auto english = [&] {
        speaker_.say(fill(QString::fromLatin1(text.source),
                          inner != nullptr ? QString::fromLatin1(inner->source) : QString())
                         .toStdString());
    };
    const game::TalkOrder order = talkOrder();
    QString own;
    if (order.own) {
        own = options_.translations->spokenInPlayerLanguage(text.context, text.source);
        QString ownInner;
        if (inner != nullptr) {
            ownInner = options_.translations->spokenInPlayerLanguage(inner->context, inner->source);
            if (ownInner.isNull())
                own.clear();
        }
        if (!own.isNull())
            own = fill(own, ownInner);
    }
    // A text without a translation is said in English, once.
    if (own.isNull()) {
        english();
        return;
    }
    if (order.english && !order.ownFirst)
        english();
    sayInPlayerLanguage(own);
    if (order.english && order.ownFirst)
        english();
}

void GameController::sayInPlayerLanguage(const QString& text) {
    if (!muted_ && options_.translations != nullptr)
        speaker_.sayIn(game::languageVoice(options_.translations->playerLanguage()),
                       text.toStdString());
}

game::TalkOrder GameController::chosenTalkOrder() const {
    if (options_.translations == nullptr)
        return {};
    const QString language = options_.translations->playerLanguage();
    return game::talkOrder(talkMode_,
                           language == game::kEnglish || language == game::kPseudoLanguage);
}

game::TalkOrder GameController::talkOrder() {
    const game::TalkOrder order = chosenTalkOrder();
    if (!order.own)
        return order;
    const QString language = options_.translations->playerLanguage();
    const std::string voice = game::languageVoice(language);
    auto known = languageVoices_.find(voice);
    if (known == languageVoices_.end()) {
        known = languageVoices_.emplace(voice, speaker_.hasLanguageVoice(voice)).first;
        // Said once: the game goes on in English, which every player hears anyway.
        if (!known->second && options_.voices != nullptr)
            rt::report(tr("The voice for %1 is not installed, so the game speaks English "
                          "only. Installing eSpeak NG's voices (the espeak-ng-data package) "
                          "brings it.")
                           .arg(game::languageName(language))
                           .toStdString());
    }
    return known->second ? order : game::TalkOrder{};
}

void GameController::loadTalkMode() {
    const game::TalkModeRead read = game::readTalkMode(session_.player());
    talkMode_ = read.mode;
    if (!read.problem.empty())
        rt::report(read.problem);
}

game::TalkMode GameController::talkModeChoice(int number) const {
    return game::readTalkMode(number).mode;
}

void GameController::chooseTalkMode(int number, game::TalkMode mode) {
    game::writeTalkMode(mode, number);
    if (number == session_.player())
        talkMode_ = mode;
}

// The level's own recording when it has one the output can play, the
// engine otherwise; a recording that cannot be played is the level tool's
// to report, not the child's.
void GameController::speakLevelText() {
    // The written word is what is asked: it is not said before the answer.
    if (session_.levelType() == game::ExerciseType::Choice && !session_.choiceAnswered())
        return;
    if (const sound::Pcm* recording = levelRecording())
        speaker_.play(*recording);
    else
        speaker_.say(session_.levelText());
}

const sound::Pcm* GameController::levelRecording() {
    const std::string& level = session_.levelFolder();
    if (level.empty() || !game::isDigits(level))
        return nullptr;
    if (level != recordingLevel_) {
        recordingLevel_ = level;
        recording_.reset();
        if (std::optional<std::string> path = sound::findRecording(game::levelFolder(level)))
            recording_ = sound::decodeRecording(*path).pcm;
    }
    return recording_ ? &*recording_ : nullptr;
}

void GameController::greet() {
    const int n = options_.drawGreeting ? options_.drawGreeting() : drawFromClock();
    sayOwn(game::greetingText(n));
}

void GameController::loadVoiceSettings() {
    game::VoiceSettingsRead read = game::readVoiceSettings(session_.player());
    if (read.problem.empty() && read.settings.voice != game::kDefaultVoice) {
        // Only a voice the list offers: no other language, no MBROLA voice.
        const std::vector<speech::VoiceInfo> voices = englishVoices();
        if (std::none_of(voices.begin(), voices.end(), [&](const speech::VoiceInfo& v) {
                return v.identifier == read.settings.voice;
            })) {
            read.settings = {};
            read.problem = game::damagedVoiceSettingsMessage(session_.player());
        }
    }
    voiceSettings_ = read.settings;
    applyVoiceChoice();
    emit voiceSettingsChanged();
    if (!read.problem.empty())
        rt::report(read.problem);
}

void GameController::applyVoiceChoice() {
    if (options_.voices != nullptr)
        options_.voices->choose({voiceSettings_.voice, voiceSettings_.wordsPerMinute});
}

void GameController::changeVoiceSettings(const game::VoiceSettings& settings) {
    voiceSettings_ = settings;
    applyVoiceChoice();
    game::writeVoiceSettings(settings, session_.player());
    emit voiceSettingsChanged();
}

std::vector<speech::VoiceInfo> GameController::englishVoices() {
    return options_.voices != nullptr ? options_.voices->englishVoices()
                                      : std::vector<speech::VoiceInfo>{};
}

void GameController::tryVoice() {
    // Asked for by a grown-up, so it speaks even with the sound off, as the
    // sound button does.
    // A sample of the English voice, so it stays English in every language.
    speaker_.say("Hello! This is how I read your words and sentences.");
}
