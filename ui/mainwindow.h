// The main window: four screens (home, level selector, game, shop) on a
// full-screen wallpaper, the drop-down menu, the timers and the game state.
// Each control event has its own named handler; handlers of like controls
// forward to one indexed method.
#pragma once

#include "speech/speaker.h"
#include "speech/voice.h"

#include <QPoint>
#include <QSize>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "runtime/guard.h"

class QMouseEvent;
class QTimer;
class PictureBox;
class TextLabel;
class FlatButton;
class SettingsDialog;
class AboutDialog;

namespace Ui {
class MainWindow;
}

class MainWindow : public QWidget {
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
    void setWindows(AboutDialog* aboutWindow, SettingsDialog* settingsWindow);

    Ui::MainWindow* ui;

    // Game state: kept with the window for the whole run.
    int tokens = 0;
    std::array<std::string, 8> whichwerebought; // items 1..7; [0] unused
    std::string openfolder;
    int correctbutton = 0;
    std::string currentsound; // UTF-8, as the level reader gives it
    int currentlyon = 0;
    bool alloff = true;
    std::array<bool, 9> drg{}; // drg[1..8]
    QPoint MSDownPos;
    QPoint MSStartPos;
    int page = 0;
    std::string prevtemp;
    bool modeanim = false;
    bool sounddisable = false;

    QTimer* QuickCheck;
    QTimer* ms1delay;
    QTimer* late5msdelay;
    QTimer* animdropdown;

    // Creation, reload, level pages.
    void FormCreate();
    void sysicon_reloadClick();
    void ReloadPages();
    void page_nxClick();
    void page_prClick();

    // Screens.
    void ShowHome();
    void HideHome();
    void levelselectClick();
    void tokenshopClick();
    void SpeedButton2Click() { ShowHome(); }
    void exitgameClick() { close(); }
    void returnhomeClick();

    // Levels and the picture exercise.
    void LoadGame();
    void gm1loadphotos();
    void nextlvClick();

    void level_button_1Click() { openLevelButton(1); }
    void level_button_2Click() { openLevelButton(2); }
    void level_button_3Click() { openLevelButton(3); }
    void level_button_4Click() { openLevelButton(4); }
    void level_button_5Click() { openLevelButton(5); }
    void level_button_6Click() { openLevelButton(6); }
    void level_button_7Click() { openLevelButton(7); }
    void level_button_8Click() { openLevelButton(8); }
    void level_button_9Click() { openLevelButton(9); }
    void level_button_10Click() { openLevelButton(10); }

    void imgsel_1Click() { pictureClicked(1); }
    void imgsel_2Click() { pictureClicked(2); }
    void imgsel_3Click() { pictureClicked(3); }
    void imgsel_4Click() { pictureClicked(4); }
    void imgsel_5Click() { pictureClicked(5); }
    void imgsel_6Click() { pictureClicked(6); }
    void imgsel_7Click() { pictureClicked(7); }
    void imgsel_8Click() { pictureClicked(8); }
    void imgsel_9Click() { pictureClicked(9); }
    void imgsel_10Click() { pictureClicked(10); }
    void imgsel_11Click() { pictureClicked(11); }
    void imgsel_12Click() { pictureClicked(12); }
    void imgsel_13Click() { pictureClicked(13); }
    void imgsel_14Click() { pictureClicked(14); }
    void imgsel_15Click() { pictureClicked(15); }

    // The sentence exercise.
    void resetbtpositions();
    void verify_btClick();
    void blankScan();

    void wordoption_1MouseDown(QMouseEvent* e) { wordOptionPressed(1, e); }
    void wordoption_2MouseDown(QMouseEvent* e) { wordOptionPressed(2, e); }
    void wordoption_3MouseDown(QMouseEvent* e) { wordOptionPressed(3, e); }
    void wordoption_4MouseDown(QMouseEvent* e) { wordOptionPressed(4, e); }
    void wordoption_5MouseDown(QMouseEvent* e) { wordOptionPressed(5, e); }
    void wordoption_6MouseDown(QMouseEvent* e) { wordOptionPressed(6, e); }
    void wordoption_7MouseDown(QMouseEvent* e) { wordOptionPressed(7, e); }
    void wordoption_8MouseDown(QMouseEvent* e) { wordOptionPressed(8, e); }
    void wordoption_1MouseMove(QMouseEvent* e) { wordOptionMoved(1, e); }
    void wordoption_2MouseMove(QMouseEvent* e) { wordOptionMoved(2, e); }
    void wordoption_3MouseMove(QMouseEvent* e) { wordOptionMoved(3, e); }
    void wordoption_4MouseMove(QMouseEvent* e) { wordOptionMoved(4, e); }
    void wordoption_5MouseMove(QMouseEvent* e) { wordOptionMoved(5, e); }
    void wordoption_6MouseMove(QMouseEvent* e) { wordOptionMoved(6, e); }
    void wordoption_7MouseMove(QMouseEvent* e) { wordOptionMoved(7, e); }
    void wordoption_8MouseMove(QMouseEvent* e) { wordOptionMoved(8, e); }
    void wordoption_1MouseUp(QMouseEvent* e) { wordOptionReleased(1, e); }
    void wordoption_2MouseUp(QMouseEvent* e) { wordOptionReleased(2, e); }
    void wordoption_3MouseUp(QMouseEvent* e) { wordOptionReleased(3, e); }
    void wordoption_4MouseUp(QMouseEvent* e) { wordOptionReleased(4, e); }
    void wordoption_5MouseUp(QMouseEvent* e) { wordOptionReleased(5, e); }
    void wordoption_6MouseUp(QMouseEvent* e) { wordOptionReleased(6, e); }
    void wordoption_7MouseUp(QMouseEvent* e) { wordOptionReleased(7, e); }
    void wordoption_8MouseUp(QMouseEvent* e) { wordOptionReleased(8, e); }

    // Speech.
    void readtxt(const QString& text);
    void soundClick();
    void disablesoundbtClick();
    void enablesoundClick();
    void titletxtClick();
    void tokensiconClick();
    void tokenstxtClick();

    // Tokens and the shop.
    void addtokens(int count);
    void removetokens(int count);
    void writeshopdata();
    void buyitem(QObject* Sender);
    void refreshTokens();
    void loadPurchases();

    // Wallpaper.
    void applyWallpaper(const std::string& t);
    void wallpaperStep();
    void padlockStep();

    // Drop-down menu.
    void dropdownClick();
    void sysicon_exitClick() { close(); }
    void sysicon_aboutClick();
    void sysicon_settingsClick();
    void systemicon_minimiseClick() { showMinimized(); }

    // Timers.
    void QuickCheckTimer();
    void ms1delayTimer();
    void late5msdelayTimer();
    void animdropdownTimer();

protected:
    bool event(QEvent* event) override;

private:
    void openLevelButton(int k);
    void pictureClicked(int k);
    void showResult(bool right);
    void wordOptionPressed(int k, QMouseEvent* event);
    void wordOptionMoved(int k, QMouseEvent* event);
    void wordOptionReleased(int k, QMouseEvent* event);
    void showSoundState();
    void fixedPlacements(bool withShop);
    void screenFit();
    QSize screenSize() const;
    void connectHandlers();

    Options options_;
    bool greetingPending_ = false;
    AboutDialog* about_ = nullptr;
    SettingsDialog* settings_ = nullptr;
    rt::RepeatGuard pollGuard_;
    speech::Speaker speaker_;
    bool pictureLevelOpen_ = false;
    int wordLabelWidth_ = 0;
    std::array<FlatButton*, 11> levelButtons_{};
    std::array<PictureBox*, 16> cells_{};
    std::array<TextLabel*, 9> wordOptions_{};
    std::array<FlatButton*, 8> buyButtons_{};
    std::array<PictureBox*, 4> boughtMarks_{};
};
