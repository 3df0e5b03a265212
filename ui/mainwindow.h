// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: four screens (home, level selector, game, shop), and
// "Who is playing?" when several players share the game, on a full-screen
// wallpaper, and the drop-down menu. It is a view of the GameController: it
// shows what the controller says and hands it the player's actions. Controls
// of a kind sit in arrays and share one slot that takes the control's 1-based
// index, as the layout numbers them (level_button_3 is 3).
#pragma once

#include "control/gamecontroller.h"
#include "game/pictures.h"
#include "game/session.h"
#include "ui/tilepanels.h"

#include <QFutureWatcher>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <string>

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
class StoreProgressSection;

namespace Ui {
class MainWindow;
}

class MainWindow : public QWidget, private game::LevelView {
    Q_OBJECT
public:
    struct Options {
        // The screen to fit; by default the primary screen's size.
        std::optional<QSize> screenSize;
        // Tests drive the timers' handlers themselves.
        bool startTimers = true;
    };

    MainWindow(GameController& controller, const Options& options, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The other two windows, created after this one.
    void setWindows(AboutDialog* aboutDialog, SettingsDialog* settingsDialog);

    GameController& controller() { return controller_; }

    // ---- What only the window does (each also reachable through its control) ----
    // A picture not yet shown cannot be answered: nothing happens.
    void answerPicture(int cell);
    // A click or a key on word option k: into the blank, or home from it.
    void placeWord(int k);
    void speakTokenCount();
    void speakTitle();
    void toggleMenu();
    // The keys' way into and out of the menu: it turns round even mid-slide.
    void openMenu();
    void closeMenu();
    // Escape: the menu closed, or back to the home screen.
    void goBack();
    void openSettings();
    void openAbout();
    // The game's folders made again and the level pages filled afresh.
    void reloadLevels();
    // The grown-ups' page, created on first use; it opens at its gate.
    void openGrownUps();
    GrownUpsDialog* grownUpsDialog() const { return grownUpsDialog_; }

    // How a level's pictures are decoded; tests slow it down.
    void setPictureDecoder(game::PictureDecoder decoder) { pictureDecoder_ = std::move(decoder); }
    // Whether the open level's pictures are still decoding off the screen's thread.
    bool picturesPending() const { return pendingPictures_ != nullptr; }

    // ---- Timer steps, public so tests can run them one at a time -----------
    // Every 500 ms: the controller's files, then the sentence blank.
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
    void changeEvent(QEvent* event) override;

private:
    // game::LevelView
    void levelOpening() override;
    void exerciseStarting(game::ExerciseType type) override;
    void sentenceTextRead(std::size_t index, const std::string& text) override;
    void exerciseReady(game::ExerciseType type) override;

    void create();
    void connectControls();
    void connectController();
    void placePanels(bool withShop);
    void fitScreen();
    QSize screenSize() const;
    void showLevelPage();
    void showScreen(Screen screen);
    void showHome();
    void hideHome();
    void showResult(bool right);
    void showResultText(const char* source);
    void showTitle(const char* source);
    // Every text the code put on the screens, again in the language now in
    // use, and each text reading in that language's direction.
    void retranslate();
    void applyTextDirection();
    bool windowKey(QKeyEvent* event);
    QWidget* landingControl() const;
    void nameBlank();
    void nameShopItems();
    void showTokenCount(const QString& count);
    void showPurchases();
    void applyWallpaper(const QString& choice);
    void loadCellPictures();
    void showCellPictures(const game::PictureBatch& loaded);
    void levelPicturesDecoded();
    // Forgets the pictures still decoding for a level that is no longer open.
    void stopLoadingPictures();
    void showSoundState();
    // The practice button shows when the player has a level due.
    void showPracticeButton();
    void practise();
    void rosterChanged();
    void arrangeMenu();
    void showPlayerButtons();
    void playerChanged();

    void wordPressed(int k, QMouseEvent* event);
    void wordMoved(int k, QMouseEvent* event);
    void wordReleased(int k);

    // Spelling and sentence order: the board as the session holds it, with
    // the level's picture (spelling) and every slot and tile named.
    void showBoard();
    void describeSoundButton();
    void loadKindPicture(PictureBox* box);
    void tilePressed(int k, QMouseEvent* event);
    void tileMoved(int k, QMouseEvent* event);
    void tileReleased(int k);
    // Read and choose: the picture and the four words.
    void showChoice();
    // A key of the further kinds: letters typed and Backspace on the board.
    bool boardKey(QKeyEvent* event);

    GameController& controller_;
    Ui::MainWindow* ui;
    Options options_;
    game::PictureDecoder pictureDecoder_ = game::loadCellPicture;
    // The open level's pictures while they decode off the screen's thread,
    // and what tells the screen they are done; none once they are shown.
    std::unique_ptr<game::LevelPictures> pendingPictures_;
    std::unique_ptr<QFutureWatcher<game::DecodedPicture>> pictureWatcher_;
    rt::RepeatGuard pollGuard_;
    AboutDialog* aboutDialog_ = nullptr;
    SettingsDialog* settingsDialog_ = nullptr;
    GrownUpsDialog* grownUpsDialog_ = nullptr;
    std::unique_ptr<StoreProgressSection> progressSection_;

    QTimer* pollTimer_;
    QTimer* startupTimer_;
    QTimer* greetingTimer_;
    QTimer* menuTimer_;
    KeyboardNavigator* keyboard_ = nullptr;
    // Where the focus was when F10 opened the menu; Escape takes it back.
    QPointer<QWidget> focusBeforeMenu_;
    bool menuOpening_ = false;

    int wordLabelWidth_ = 0;
    // What the code last put on the title and the result, as English
    // sources, and the token count, so that a change of language can show
    // them again.
    const char* titleSource_ = nullptr;
    const char* resultSource_ = nullptr;
    QString tokenCount_ = QStringLiteral("0");
    Qt::LayoutDirection textDirection_ = Qt::LeftToRight;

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
    // Made right after the layout, before anything walks the window's widgets.
    std::unique_ptr<TilePanels> tilePanels_;
    // A tile being dragged: whether, and where it was when pressed.
    std::optional<int> draggedTile_;
    QPoint tileStartPosition_;
};
