// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: four screens (home, level selector, game, shop), and
// "Who is playing?" when several players share the game, on a full-screen
// wallpaper, and the drop-down menu. It is the view of a
// game::Session: it shows what the session says and hands it the player's
// actions. Controls of a kind sit in arrays and share one slot that takes the
// control's 1-based index, as the layout numbers them (level_button_3 is 3).
#pragma once

#include "game/pictures.h"
#include "game/players.h"
#include "game/session.h"
#include "game/voicesettings.h"
#include "sound/recording.h"
#include "speech/speaker.h"
#include "speech/voice.h"

#include <QFutureWatcher>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "runtime/guard.h"

class QKeyEvent;
class QMouseEvent;
class QTimer;
class KeyboardNavigator;
class PictureBox;
class TextLabel;
class FlatButton;
class SettingsDialog;
class AboutDialog;
class GrownUpsDialog;

namespace Ui {
class MainWindow;
}
namespace progress {
class Store;
}
class StoreProgressSection;

class MainWindow : public QWidget, private game::LevelView {
    Q_OBJECT
public:
    struct Options {
        speech::VoiceFactory* voices = nullptr;
        // Draws the greeting's number 0-4; by default a generator seeded from the clock.
        std::function<int()> drawGreeting;
        // The screen to fit; by default the primary screen's size.
        std::optional<QSize> screenSize;
        // Tests drive the timers' handlers themselves.
        bool startTimers = true;
    };

    explicit MainWindow(const Options& options, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The other two windows, created after this one.
    void setWindows(AboutDialog* aboutDialog, SettingsDialog* settingsDialog);
    // Where every answer is kept, opened once the game's data folder is
    // there; without one the game records nothing and offers no practice.
    void setProgressStore(progress::Store* store);
    progress::Store* progressStore() const { return store_; }

    Ui::MainWindow* ui;

    game::Session& session() { return session_; }
    const game::Session& session() const { return session_; }

    // ---- What the player does (each also reachable through its control) ----
    void showHome();
    void openLevelSelector();
    void openShop();
    void returnHome();
    void openLevel(const std::string& folder);
    void goToNextLevel();
    // A picture not yet shown cannot be answered: nothing happens.
    void answerPicture(int cell);
    // A click or a key on word option k: into the blank, or home from it.
    void placeWord(int k);
    void verifyAnswer();
    void buy(int item);
    void speakLevelText();
    void speakTokenCount();
    void speakTitle();
    void mute();
    void unmute();
    void nextPage();
    void previousPage();
    // "Practise my mistakes": the levels due for practice, one after another.
    void practise();
    void reloadLevels();
    void toggleMenu();
    // The keys' way into and out of the menu: it turns round even mid-slide.
    void openMenu();
    void closeMenu();
    // Escape: back to the home screen, or the menu closed.
    void goBack();
    void openSettings();
    void openAbout();

    // ---- Players -------------------------------------------------------------
    // The players as last loaded or changed on the grown-ups' page.
    const game::Roster& roster() const { return roster_; }
    // "Who is playing?": a large button for each player (player_1 ...).
    void showPlayerChooser();
    // Player button k (1-based, in the roster's order) was chosen: its name is
    // spoken and that player plays, from the home screen.
    void choosePlayer(int k);
    // Leaves the level on screen as "Return Home" would, then shows the game
    // as it stands for player `number`: their tokens, purchases and
    // wallpaper, nothing of the previous player's.
    void switchToPlayer(int number);
    // The grown-ups' page, created on first use; it opens at its gate.
    void openGrownUps();
    GrownUpsDialog* grownUpsDialog() const { return grownUpsDialog_; }

    // ---- The voice -------------------------------------------------------------
    // The current player's voice and speed, as read from their settings file.
    const game::VoiceSettings& voiceSettings() const { return voiceSettings_; }
    // Saves the player's choice and speaks with it from the next text on.
    void changeVoiceSettings(const game::VoiceSettings& settings);
    // The voices a player may choose from.
    std::vector<speech::VoiceInfo> englishVoices();
    // "Try it": a sample sentence in the chosen voice.
    void tryVoice();

    // How a level's pictures are decoded; tests slow it down.
    void setPictureDecoder(game::PictureDecoder decoder) { pictureDecoder_ = std::move(decoder); }
    // Whether the open level's pictures are still decoding off the screen's thread.
    bool picturesPending() const { return pendingPictures_ != nullptr; }

    bool muted() const { return muted_; }
    int selectorPage() const { return selectorPage_; }

    // ---- Timer steps, public so tests can run them one at a time -----------
    // Every 500 ms: tokens, wallpaper, padlocks and the sentence blank.
    void pollState();
    // Once, right after start-up: purchases and the saved wallpaper shown.
    void applySavedState();
    // Once, after the first frame: the greeting.
    void greet();
    // Every 10 ms while the drop-down menu slides.
    void slideMenuStep();
    // The blank's scan (part of the poll).
    void scanBlank();
    // Puts every word option back at its home position.
    void putWordsHome();

    QTimer* pollTimer() const { return pollTimer_; }
    QTimer* startupTimer() const { return startupTimer_; }
    QTimer* greetingTimer() const { return greetingTimer_; }
    QTimer* menuTimer() const { return menuTimer_; }
    bool menuOpening() const { return menuOpening_; }
    KeyboardNavigator* keyboard() const { return keyboard_; }

signals:
    // Once, after the first frame has been painted: work the home screen
    // does not need (the window icon, opening the database) waits for it.
    void firstFramePainted();
    // A level's pictures that decoded off the screen's thread were shown, or
    // their error reported.
    void levelPicturesDone();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // game::LevelView
    void levelOpening() override;
    void exerciseStarting(game::ExerciseType type) override;
    void sentenceTextRead(std::size_t index, const std::string& text) override;
    void exerciseReady(game::ExerciseType type) override;

    void create();
    void connectControls();
    void placePanels(bool withShop);
    void fitScreen();
    QSize screenSize() const;
    void showLevelPage();
    void hideHome();
    void showResult(bool right);
    void showResultText(const QString& text);
    bool windowKey(QKeyEvent* event);
    QWidget* landingControl() const;
    void nameBlank();
    void nameShopItems();
    void showTokenCount(const std::string& line);
    void showPurchase(int item);
    void applyWallpaper(const std::string& choice);
    void hideBoughtPadlocks();
    void loadCellPictures();
    void showCellPictures(const game::PictureBatch& loaded);
    void levelPicturesDecoded();
    // Forgets the pictures still decoding for a level that is no longer open.
    void stopLoadingPictures();
    void say(const QString& text);
    void showSoundState();
    void loadVoiceSettings();
    // The open level's recording, decoded once per level; nothing when it has
    // none or it cannot be played.
    const sound::Pcm* levelRecording();
    void loadRoster();
    // The practice button shows when the player has a level due.
    void showPracticeButton();
    void recordAnswer(const game::GivenAnswer& given);
    void rosterChanged();
    void arrangeMenu();
    void showPlayerButtons();
    void showPlayerState();

    void wordPressed(int k, QMouseEvent* event);
    void wordMoved(int k, QMouseEvent* event);
    void wordReleased(int k);

    Options options_;
    game::Session session_;
    speech::Speaker speaker_;
    game::VoiceSettings voiceSettings_;
    // The level whose recording was looked for, and what was found.
    std::string recordingLevel_;
    std::optional<sound::Pcm> recording_;
    game::PictureDecoder pictureDecoder_ = game::loadCellPicture;
    // The open level's pictures while they decode off the screen's thread,
    // and what tells the screen they are done; none once they are shown.
    std::unique_ptr<game::LevelPictures> pendingPictures_;
    std::unique_ptr<QFutureWatcher<game::DecodedPicture>> pictureWatcher_;
    rt::RepeatGuard pollGuard_;
    AboutDialog* aboutDialog_ = nullptr;
    SettingsDialog* settingsDialog_ = nullptr;
    GrownUpsDialog* grownUpsDialog_ = nullptr;
    progress::Store* store_ = nullptr;
    std::unique_ptr<StoreProgressSection> progressSection_;
    game::Roster roster_;
    bool rosterReadable_ = true;

    QTimer* pollTimer_;
    QTimer* startupTimer_;
    QTimer* greetingTimer_;
    QTimer* menuTimer_;
    KeyboardNavigator* keyboard_ = nullptr;
    // Where the focus was when F10 opened the menu; Escape takes it back.
    QPointer<QWidget> focusBeforeMenu_;
    bool menuOpening_ = false;

    int selectorPage_ = 0;
    bool muted_ = false;
    int wordLabelWidth_ = 0;

    // A word being dragged: where the press was (on the screen) and where the
    // word was then, so it keeps its offset to the pointer.
    std::array<bool, game::kWordOptionCount> dragging_{};
    QPoint pressPosition_;
    QPoint wordStartPosition_;

    std::array<FlatButton*, 10> levelButtons_{};
    std::array<PictureBox*, 15> pictureCells_{};
    std::array<TextLabel*, game::kWordOptionCount> wordOptions_{};
    std::array<FlatButton*, game::kShopItemCount> buyButtons_{};
    std::array<PictureBox*, game::kWallpaperItemCount> boughtMarks_{};
    std::array<FlatButton*, game::kMaxPlayers> playerButtons_{};
};
