// SPDX-License-Identifier: GPL-3.0-or-later
// The game without its windows: which screen shows, whose turn it is, what
// the player's actions do and what every rule decides. It owns the session,
// the players, the voice settings, the speaker and the link to the answers'
// store. Windows are views of it: they connect to its signals to show what
// changed and call its functions when a player acts, and none of them knows
// another. It links no widgets and no speech engine (app/ hands it the
// engine's voices), so every rule here is tested without a window.
#pragma once

#include "game/glosses.h"
#include "game/languages.h"
#include "game/players.h"
#include "game/session.h"
#include "game/spokentexts.h"
#include "game/talkmode.h"
#include "game/voicesettings.h"
#include "runtime/guard.h"
#include "sound/recording.h"
#include "speech/speaker.h"
#include "speech/voice.h"

#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace progress {
class Store;
}

// The main window's screens. "Who is playing?" shows when several players
// share the game; a level is on screen from its opening until the player
// leaves it.
enum class Screen { Players, Home, Levels, Level, Shop };

class GameController : public QObject, private game::LevelView {
    Q_OBJECT
public:
    struct Options {
        speech::VoiceFactory* voices = nullptr;
        // Draws the greeting's number 0-4; by default a generator seeded from the clock.
        std::function<int()> drawGreeting;
        // Puts each player's chosen language on the game's screens; without
        // it the game shows whatever language is installed.
        game::Translations* translations = nullptr;
    };

    explicit GameController(const Options& options, QObject* parent = nullptr);
    ~GameController() override;
    GameController(const GameController&) = delete;
    GameController& operator=(const GameController&) = delete;

    // What shows a level's lines as they are read (the main window); the
    // controller keeps the screen and passes the rest on.
    void setLevelView(game::LevelView* view) { levelView_ = view; }
    // Where every answer is kept, opened once the game's data folder is
    // there; without one the game records nothing and offers no practice.
    void setProgressStore(progress::Store* store);
    progress::Store* progressStore() const { return store_; }

    // At start-up: the players, the purchases, the game's folders, the
    // voice. Raises the first error that stops it; the players are read
    // apart, so a roster that cannot be read still leaves a game to play.
    void start();

    // ---- State -----------------------------------------------------------------
    Screen screen() const { return screen_; }
    const game::Session& session() const { return session_; }
    // For tests and tools that set up a turn; the windows only read it.
    game::Session& session() { return session_; }
    int player() const { return session_.player(); }
    // The level selector's page, 0 for levels 1-10.
    int selectorPage() const { return selectorPage_; }
    bool muted() const { return muted_; }
    bool soundFailing() const { return speaker_.failing(); }
    // Whether the computer's language, which the grown-ups' windows show,
    // reads right to left.
    bool computerReadsRightToLeft() const {
        return options_.translations != nullptr &&
               game::isRightToLeft(options_.translations->computerLanguage());
    }
    // Whether the language the game's screens show reads right to left.
    bool playerReadsRightToLeft() const {
        return options_.translations != nullptr &&
               game::isRightToLeft(options_.translations->playerLanguage());
    }
    // The player has a level due for practice.
    bool practiceDue();
    // Wallpaper 1 is free; wallpapers 2-4 open once items 1-3 are bought.
    bool wallpaperUnlocked(int wallpaper) const;

    // ---- What the player does --------------------------------------------------
    void showHome();
    void openLevelSelector();
    void openShop();
    // Leaves the level for the home screen; a token when the last answer
    // shown was right.
    void returnHome();
    // Escape: back to the home screen from a level, the selector or the
    // shop; nothing on the home screen.
    void goBack();
    void nextPage();
    void previousPage();
    void openLevel(const std::string& folder);
    // "Next Level": the next level (or the next due for practice), or home
    // when there is none; then the solved level's token.
    void goToNextLevel();
    // Judges picture `cell` (1-15) and tells the views; true when right.
    bool answerPicture(int cell);
    // "Verify": judges the word in the blank, or the word or sentence the
    // slots form; a wrong one is also spoken.
    bool verify();

    // ---- Spelling, word order, read and choose ----------------------------------------
    // Tiles and slots count from 1, as the screen numbers them. Each tells
    // the views through boardChanged when the board changed.
    // A click, Enter or Space on tile `tile`: into the first free slot.
    void placeTile(int tile);
    // A drag of tile `tile` into slot `slot`.
    void dropTile(int tile, int slot);
    // A letter key on a spelling level: a tile with that letter placed.
    // False when the key places nothing (another level, no such tile).
    bool typeLetter(const QString& letter);
    // A click on a placed tile: back among the tiles.
    void takeBackTile(int slot);
    // Backspace: the last placed tile back.
    void takeBackLastTile();
    // Read and choose: word `k` (1-4) judged at once, then the word said.
    bool answerChoice(int k);
    // "Practise my mistakes": the levels due for practice, one after
    // another. False when none is due any more.
    bool practise();
    // Item 1-7. Only a wallpaper not yet bought can be bought: the coming
    // items are not for sale. Too few tokens are said, and nothing changes.
    bool buy(int item);
    // The Settings window's click on wallpaper 1-4: saved when unlocked,
    // refused otherwise; the poll applies it.
    bool chooseWallpaper(int wallpaper);
    // The game's folders made again, for levels added while it runs.
    void reloadLevels();

    // ---- Players -----------------------------------------------------------------
    const game::Roster& roster() const { return roster_; }
    // False when the roster file could not be read: the grown-ups' page
    // then changes nothing rather than replace it with one player.
    bool rosterEditable() const { return rosterReadable_; }
    void showPlayerChooser();
    // Player button k (1-based, in the roster's order): the name is spoken
    // and that player plays, from the home screen.
    void choosePlayer(int k);
    // The language a grown-up chose for a player's screens: empty for the
    // computer's, "en" or a shipped language. Choosing writes the player's
    // file (raising the I/O error when it cannot) and, for the player who is
    // playing, changes the screens at once.
    QString playerLanguageChoice(int number) const;
    void choosePlayerLanguage(int number, const QString& language);
    // In which language the game speaks to a player: read from, and
    // written to, the player's folder.
    game::TalkMode talkModeChoice(int number) const;
    void chooseTalkMode(int number, game::TalkMode mode);
    // What the player who is playing hears.
    game::TalkMode talkMode() const { return talkMode_; }

    // Says a text of the game's own in English, in the player's language or
    // in both, as the player's talk mode says. `value` goes in for %1, the
    // same in every language (a number); with `inner`, %1 is that text of
    // the game's own, itself with `value`, in the same language.
    void sayOwn(const game::OwnText& text, const QString& value = {},
                const game::OwnText* inner = nullptr);
    // After a right answer in a picture level, in a talk mode that speaks the
    // player's language: the level's English word and its meaning in that
    // language, as shown ("apple · manzana"). Empty otherwise.
    QString glossLine();
    // Leaves the level on screen as "Return Home" would, then shows the game
    // as it stands for player `number`.
    void switchToPlayer(int number);
    // Saves `changed` and takes it. Raises the save's error, with the
    // roster in use unchanged. When the player who was playing is gone, the
    // next one is chosen (or plays at once when only one is left).
    void changeRoster(const game::Roster& changed);
    // Removes player `number` from the roster and then their folder.
    void removePlayer(int number);

    // ---- Sound and the voice -------------------------------------------------------
    void mute();
    // Sound on again; when it was on but failing, one more try.
    void unmute();
    // Speaks a text of the game's own, unless muted.
    void say(const QString& text);
    // The sound button: the level's recording, or its word or sentence
    // spoken; heard even when muted.
    void speakLevelText();
    // A greeting, once after start-up.
    void greet();
    const game::VoiceSettings& voiceSettings() const { return voiceSettings_; }
    // Saves the player's choice and speaks with it from the next text on.
    void changeVoiceSettings(const game::VoiceSettings& settings);
    std::vector<speech::VoiceInfo> englishVoices();
    // "Try it": a sample sentence in the chosen voice, even with sound off.
    void tryVoice();

    // ---- The player's files ------------------------------------------------------
    // The poll: tokens, then the wallpaper; each step reported once while
    // it keeps failing the same way.
    void poll();
    // Once, right after start-up: the saved wallpaper shown.
    void applySavedWallpaper();

    // Records one judged answer in the store (nothing without one).
    void recordAnswer(const game::GivenAnswer& given);

signals:
    void screenChanged(Screen screen);
    // The level selector shows another page.
    void selectorPageChanged(int page);
    // The token file's first line as written.
    void tokensChanged(const QString& line);
    // A purchase was made, or another player's were loaded.
    void purchasesChanged();
    // Wallpaper "1"-"4" (another value is remembered but shows nothing).
    void wallpaperChanged(const QString& choice);
    // Another player took over: what showed of the previous one goes.
    void playerChanged(int player);
    void rosterChanged();
    void voiceSettingsChanged();
    // Muted, or sound cannot be played, or either ended.
    void soundStateChanged();
    // An answer was judged.
    void answerJudged(bool right);
    // A tile was placed or taken back.
    void boardChanged();

private:
    // game::LevelView: the screen is the controller's, the rest the view's.
    void levelOpening() override;
    void exerciseStarting(game::ExerciseType type) override;
    void sentenceTextRead(std::size_t index, const std::string& text) override;
    void exerciseReady(game::ExerciseType type) override;

    void setScreen(Screen screen);
    void loadRoster();
    // The language of the player who is playing, or the computer's on "Who is playing?".
    void applyPlayerLanguage();
    void loadVoiceSettings();
    void loadTalkMode();
    void applyVoiceChoice();
    // The order of languages the player's talk mode gives for the language
    // the screens show.
    game::TalkOrder chosenTalkOrder() const;
    // The same as the player hears it now: English only when the engine
    // lacks the language's voice.
    game::TalkOrder talkOrder();
    // The player's language's voice says `text`.
    void sayInPlayerLanguage(const QString& text);
    // A right or a wrong answer, in a talk mode that speaks the player's
    // language: the result, and after a right picture the word and its gloss.
    void sayResult(bool right);
    // The open level's gloss in the player's language, read once per level.
    const game::Gloss* levelGloss();
    // The open level's recording, decoded once per level; nothing when it has
    // none or it cannot be played.
    const sound::Pcm* levelRecording();

    Options options_;
    game::Session session_;
    speech::Speaker speaker_;
    game::VoiceSettings voiceSettings_;
    game::Roster roster_;
    bool rosterReadable_ = true;
    progress::Store* store_ = nullptr;
    game::LevelView* levelView_ = nullptr;
    Screen screen_ = Screen::Home;
    int selectorPage_ = 0;
    bool muted_ = false;
    rt::RepeatGuard pollGuard_;
    // The level whose recording was looked for, and what was found.
    std::string recordingLevel_;
    std::optional<sound::Pcm> recording_;
    game::TalkMode talkMode_ = game::TalkMode::EnglishOnly;
    // Which languages' voices the engine has, asked once each.
    std::map<std::string, bool> languageVoices_;
    // The level whose glosses were read, and what was read.
    std::string glossesLevel_;
    game::Glosses glosses_;
};
