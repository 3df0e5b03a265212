// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mainwindow.h"

#include "assets/art.h"
#include "game/greetings.h"
#include "game/pages.h"
#include "game/paths.h"
#include "game/pictures.h"
#include "game/sentence.h"
#include "game/spokentexts.h"
#include "game/tilelayout.h"
#include "runtime/errors.h"
#include "ui/aboutdialog.h"
#include "ui/accessibility.h"
#include "ui/grownupsdialog.h"
#include "ui/guardedconnect.h"
#include "ui/keyboardnavigator.h"
#include "ui/progressview.h"
#include "ui/reach.h"
#include "ui/settingsdialog.h"
#include "ui/widgets.h"
#include "ui_mainwindow.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

// The layout keeps the panels out of the way at design time; at start-up
// they move to these Lefts inside the central panel.
struct PanelLefts {
    int levels = 120;
    int levelSelect = 384;
    int gamePanel = 24;
    int book = 464;
    int shop = 25;
    int pictures = 40;
};
constexpr PanelLefts kPanelLeft;

// The drop-down menu rests with only its tab showing and slides down by
// kMenuTravel pixels, kMenuStep pixels a tick; clicks while it moves are ignored.
constexpr int kMenuClosedTop = -58;
constexpr int kMenuTravel = 32;
constexpr int kMenuOpenTop = kMenuClosedTop + kMenuTravel;
constexpr int kMenuStep = 2;
// The menu's icons sit at these Lefts in their order, as many as show; the
// menu is as wide as its icons need, with the margin the first layout had.
constexpr std::array<int, 7> kMenuIconLefts = {48, 104, 168, 232, 292, 352, 412};
constexpr int kMenuIconSize = 28;
constexpr int kMenuRightMargin = 43;
constexpr int kMenuTrayInset = 8;

// The chooser's buttons: rows of up to four, each row centred.
constexpr int kPlayersPerRow = 4;
constexpr int kPlayerButtonGap = 16;

// The token label is at least this wide and grows with a long count.
constexpr int kTokenLabelMinWidth = 112;
// A level button's caption in English, from which its level is read.
constexpr const char* kEnglishCaption = "englishCaption";

using std::chrono::milliseconds;
constexpr milliseconds kPollInterval{500};
// Start-up and the greeting wait for the event loop (and the first frame).
constexpr milliseconds kStartupDelay{1};
constexpr milliseconds kGreetingDelay{50};
constexpr milliseconds kMenuTick{10};

// Centring as the layout expects it: computed in floating point and
// truncated toward zero, so a panel wider than the screen gets a negative Left.
int centred(int screen, int size) {
    return static_cast<int>(std::trunc(screen / 2.0 - size / 2.0));
}

void applyLayoutProperties(QWidget* root) {
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (w->property("hiddenAtStart").toBool())
            w->hide();
        QVariant colour = w->property("color");
        if (colour.isValid()) {
            QPalette p = w->palette();
            p.setColor(QPalette::Window, QColor(colour.toString()));
            w->setPalette(p);
            w->setAutoFillBackground(true);
        }
        QVariant textColour = w->property("textColor");
        if (textColour.isValid()) {
            QPalette p = w->palette();
            p.setColor(QPalette::WindowText, QColor(textColour.toString()));
            w->setPalette(p);
        }
        QVariant glyph = w->property("glyph");
        if (glyph.isValid())
            if (auto* button = qobject_cast<QToolButton*>(w))
                button->setIcon(designIcon(glyph.toString()));
    }
}

} // namespace

MainWindow::MainWindow(GameController& controller, const Options& options, QWidget* parent)
    : QWidget(parent), controller_(controller), ui(new Ui::MainWindow), options_(options) {
    installAccessibleInterfaces();
    ui->setupUi(this);
    tilePanels_ = std::make_unique<TilePanels>(ui->gamepn);
    // The first frame's pictures are decoded and scaled by worker threads
    // while the rest of the window is built; the wallpaper is given the size
    // it will have on this screen first.
    ui->WallpaperA->resize(screenSize());
    // Nothing beneath the wallpaper shows, so a dragged word repaints from it
    // alone, not from the window's background first.
    ui->WallpaperA->setOpaque(true);
    ui->WallpaperA->installEventFilter(this);
    for (PictureBox* shownFirst : {ui->WallpaperA, ui->fade, ui->bookico, ui->dropdown})
        shownFirst->prefetch();
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(tr("Quillory!"));
    applyPixelFonts(this);
    skipPaintsInsideFrames(this);
    applyLayoutProperties(this);

    levelButtons_ = {ui->level_button_1, ui->level_button_2, ui->level_button_3, ui->level_button_4,
                     ui->level_button_5, ui->level_button_6, ui->level_button_7, ui->level_button_8,
                     ui->level_button_9, ui->level_button_10};
    pictureCells_ = {ui->imgsel_1,  ui->imgsel_2,  ui->imgsel_3,  ui->imgsel_4,  ui->imgsel_5,
                     ui->imgsel_6,  ui->imgsel_7,  ui->imgsel_8,  ui->imgsel_9,  ui->imgsel_10,
                     ui->imgsel_11, ui->imgsel_12, ui->imgsel_13, ui->imgsel_14, ui->imgsel_15};
    wordOptions_ = {ui->wordoption_1, ui->wordoption_2, ui->wordoption_3, ui->wordoption_4,
                    ui->wordoption_5, ui->wordoption_6, ui->wordoption_7, ui->wordoption_8};
    buyButtons_ = {ui->buy1, ui->buy2, ui->buy3, ui->buy4, ui->buy5, ui->buy6, ui->buy7};
    boughtMarks_ = {ui->bought_1, ui->bought_2, ui->bought_3};
    playerButtons_ = {ui->player_1, ui->player_2, ui->player_3, ui->player_4,
                      ui->player_5, ui->player_6, ui->player_7, ui->player_8};

    pollTimer_ = new QTimer(this);
    pollTimer_->setInterval(kPollInterval);
    startupTimer_ = new QTimer(this);
    startupTimer_->setInterval(kStartupDelay);
    greetingTimer_ = new QTimer(this);
    greetingTimer_->setInterval(kGreetingDelay);
    menuTimer_ = new QTimer(this);
    menuTimer_->setInterval(kMenuTick);

    connectControls();
    connectController();
    wordLabelWidth_ = ui->Label1->width();
    // The form's count is English; the language is in place before the window is.
    showTokenCount(tokenCount_);
    showSoundState();
    rt::guarded([this] { create(); });
    nameShopItems();
    nameBlank();
    applyTextDirection();

    keyboard_ = new KeyboardNavigator(
        this, {[this](QKeyEvent* e) { return windowKey(e); }, [this] { return landingControl(); }});
    const auto group = [](const auto& controls) {
        return std::vector<QWidget*>(controls.begin(), controls.end());
    };
    keyboard_->addGroup(group(levelButtons_));
    keyboard_->addGroup(group(pictureCells_));
    keyboard_->addGroup(group(wordOptions_));
    keyboard_->addGroup(group(tilePanels_->tiles));
    keyboard_->addGroup(group(tilePanels_->tileSlots));
    keyboard_->addGroup(group(tilePanels_->words));
    keyboard_->addGroup(group(buyButtons_));
    keyboard_->addGroup(group(playerButtons_));
    keyboard_->addGroup({ui->dropdown, ui->sysicon_reload, ui->sysicon_settings, ui->sysicon_about,
                         ui->sysicon_grownups, ui->sysicon_players, ui->systemicon_minimise,
                         ui->sysicon_exit});

    if (options_.startTimers) {
        pollTimer_->start();
        startupTimer_->start();
        // The greeting blocks while it is spoken, so it waits for the first
        // frame: the player sees the home screen while being greeted.
        connectGuarded(this, &MainWindow::firstFramePainted, this,
                       [this] { greetingTimer_->start(); });
    }
}

MainWindow::~MainWindow() {
    controller_.setLevelView(nullptr);
    delete ui;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // Watches the wallpaper for the first frame only. It covers the window
    // and is opaque, so it paints in every frame and the window itself never
    // does: its first paint is the first frame.
    if (watched == ui->WallpaperA && event->type() == QEvent::Paint) {
        ui->WallpaperA->removeEventFilter(this);
        // Queued, so that it runs once this paint pass is on the screen.
        QTimer::singleShot(0, this, [this] { emit firstFramePainted(); });
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void MainWindow::retranslate() {
    ui->retranslateUi(this);
    if (titleSource_ != nullptr)
        showTitle(titleSource_);
    if (resultSource_ != nullptr)
        ui->Scoretxt->setText(tr(resultSource_));
    showTokenCount(tokenCount_);
    showSoundState();
    showLevelPage();
    if (controller_.screen() == Screen::Players)
        showPlayerButtons();
    nameShopItems();
    nameBlank();
    tilePanels_->retranslate();
    showBoard();
    describeSoundButton();
    applyTextDirection();
}

// A language that reads right to left does so within each text of the
// game's screens; the screens' fixed layout, and the level's English, stay
// as they are. So only the controls that hold no others turn, and not those
// that show the level.
void MainWindow::applyTextDirection() {
    const Qt::LayoutDirection direction =
        controller_.playerReadsRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    if (direction == textDirection_)
        return;
    textDirection_ = direction;
    const auto among = [](const auto& controls, const QWidget* widget) {
        return std::find(controls.begin(), controls.end(), widget) != controls.end();
    };
    const auto isLevelText = [&](const QWidget* widget) {
        return widget == ui->textbefore || widget == ui->textafter || among(wordOptions_, widget) ||
               among(tilePanels_->tiles, widget) || among(tilePanels_->tileSlots, widget) ||
               among(tilePanels_->words, widget);
    };
    const QList<QWidget*> widgets = findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        if (!(qobject_cast<QLabel*>(widget) != nullptr ||
              qobject_cast<QAbstractButton*>(widget) != nullptr) ||
            isLevelText(widget) ||
            !widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty())
            continue;
        widget->setLayoutDirection(direction);
    }
}

void MainWindow::setWindows(AboutDialog* aboutDialog, SettingsDialog* settingsDialog) {
    aboutDialog_ = aboutDialog;
    settingsDialog_ = settingsDialog;
}

void MainWindow::connectControls() {
    // The poll guards each of its steps itself.
    connect(pollTimer_, &QTimer::timeout, this, [this] { pollState(); });
    connectGuarded(startupTimer_, &QTimer::timeout, this, [this] { applySavedState(); });
    connectGuarded(greetingTimer_, &QTimer::timeout, this, [this] { greet(); });
    connectGuarded(menuTimer_, &QTimer::timeout, this, [this] { slideMenuStep(); });

    const auto onClick = [this](auto* control, auto handler) {
        using Control = std::remove_pointer_t<decltype(control)>;
        connectGuarded(control, &Control::clicked, this, handler);
    };
    GameController* game = &controller_;
    onClick(ui->levelselect, [game] { game->openLevelSelector(); });
    onClick(ui->tokenshop, [game] { game->openShop(); });
    onClick(ui->exitgame, [this] { close(); });
    onClick(ui->SpeedButton2, [game] { game->showHome(); });
    onClick(ui->returnhome, [game] { game->returnHome(); });
    onClick(ui->nextlv, [game] { game->goToNextLevel(); });
    onClick(ui->page_nx, [game] { game->nextPage(); });
    onClick(ui->practise, [this] { practise(); });
    onClick(ui->page_pr, [game] { game->previousPage(); });
    onClick(ui->verify_bt, [game] { game->verify(); });
    onClick(ui->sound, [game] { game->speakLevelText(); });
    onClick(ui->disablesoundbt, [game] { game->mute(); });
    onClick(ui->enablesound, [game] { game->unmute(); });
    onClick(ui->titletxt, [this] { speakTitle(); });
    onClick(ui->tokensicon, [this] { speakTokenCount(); });
    onClick(ui->tokenstxt, [this] { speakTokenCount(); });

    for (int k = 1; k <= static_cast<int>(levelButtons_.size()); ++k)
        onClick(levelButtons_[k - 1], [this, k] {
            controller_.openLevel(game::levelFromCaption(
                levelButtons_[k - 1]->property(kEnglishCaption).toString().toStdString()));
        });
    for (int k = 1; k <= static_cast<int>(pictureCells_.size()); ++k)
        onClick(pictureCells_[k - 1], [this, k] { answerPicture(k); });
    for (int k = 1; k <= static_cast<int>(wordOptions_.size()); ++k) {
        TextLabel* option = wordOptions_[k - 1];
        connectGuarded(option, &TextLabel::pressed, this,
                       [this, k](QMouseEvent* e) { wordPressed(k, e); });
        connectGuarded(option, &TextLabel::moved, this,
                       [this, k](QMouseEvent* e) { wordMoved(k, e); });
        connectGuarded(option, &TextLabel::released, this,
                       [this, k](QMouseEvent*) { wordReleased(k); });
        // A word can be dragged, so only a press and release that stay put are a click.
        option->setClicksOnlyWhenStill(true);
        connectGuarded(option, &TextLabel::clicked, this, [this, k] { placeWord(k); });
    }
    const TilePanels& panels = *tilePanels_;
    for (int k = 1; k <= static_cast<int>(panels.tiles.size()); ++k) {
        TextLabel* tile = panels.tiles[k - 1];
        connectGuarded(tile, &TextLabel::pressed, this,
                       [this, k](QMouseEvent* e) { tilePressed(k, e); });
        connectGuarded(tile, &TextLabel::moved, this,
                       [this, k](QMouseEvent* e) { tileMoved(k, e); });
        connectGuarded(tile, &TextLabel::released, this,
                       [this, k](QMouseEvent*) { tileReleased(k); });
        tile->setClicksOnlyWhenStill(true);
        connectGuarded(tile, &TextLabel::clicked, this, [game, k] { game->placeTile(k); });
    }
    for (int k = 1; k <= static_cast<int>(panels.tileSlots.size()); ++k)
        connectGuarded(panels.tileSlots[k - 1], &TextLabel::clicked, this,
                       [game, k] { game->takeBackTile(k); });
    onClick(panels.verify, [game] { game->verify(); });
    for (int k = 1; k <= static_cast<int>(panels.words.size()); ++k)
        connectGuarded(panels.words[k - 1], &TextLabel::clicked, this,
                       [game, k] { game->answerChoice(k); });
    // The layout tags each buy button with its item's number.
    for (FlatButton* button : buyButtons_)
        onClick(button, [game, button] { game->buy(button->property("tag").toInt()); });

    onClick(ui->dropdown, [this] { toggleMenu(); });
    onClick(ui->sysicon_exit, [this] { close(); });
    onClick(ui->sysicon_about, [this] { openAbout(); });
    onClick(ui->sysicon_settings, [this] { openSettings(); });
    onClick(ui->sysicon_reload, [this] { reloadLevels(); });
    onClick(ui->systemicon_minimise, [this] { showMinimized(); });
    onClick(ui->sysicon_grownups, [this] { openGrownUps(); });
    onClick(ui->sysicon_players, [game] { game->showPlayerChooser(); });
    for (int k = 1; k <= static_cast<int>(playerButtons_.size()); ++k)
        onClick(playerButtons_[k - 1], [game, k] { game->choosePlayer(k); });
}

void MainWindow::connectController() {
    controller_.setLevelView(this);
    GameController* game = &controller_;
    connectGuarded(game, &GameController::screenChanged, this,
                   [this](Screen screen) { showScreen(screen); });
    connectGuarded(game, &GameController::selectorPageChanged, this, [this] { showLevelPage(); });
    connectGuarded(game, &GameController::tokensChanged, this,
                   [this](const QString& count) { showTokenCount(count); });
    connectGuarded(game, &GameController::purchasesChanged, this, [this] { showPurchases(); });
    connectGuarded(game, &GameController::wallpaperChanged, this,
                   [this](const QString& choice) { applyWallpaper(choice); });
    connectGuarded(game, &GameController::playerChanged, this, [this] { playerChanged(); });
    connectGuarded(game, &GameController::rosterChanged, this, [this] { rosterChanged(); });
    connectGuarded(game, &GameController::soundStateChanged, this, [this] { showSoundState(); });
    connectGuarded(game, &GameController::answerJudged, this,
                   [this](bool right) { showResult(right); });
    connectGuarded(game, &GameController::boardChanged, this, [this] { showBoard(); });
}

// ---- Creation, reload, pages -------------------------------------------------

void MainWindow::create() {
    // The bought marks wait for the start-up check; only the buttons are off.
    controller_.start();
    for (int item = 1; item <= game::kWallpaperItemCount; ++item)
        if (controller_.session().isBought(item))
            buyButtons_[item - 1]->setEnabled(false);
    placePanels(true);
    arrangeMenu();
    fitScreen();
    showLevelPage();
    if (controller_.roster().shared())
        controller_.showPlayerChooser();
}

void MainWindow::reloadLevels() {
    controller_.reloadLevels();
    placePanels(false);
    fitScreen();
    showLevelPage();
}

void MainWindow::placePanels(bool withShop) {
    ui->levels->move(kPanelLeft.levels, ui->levels->y());
    ui->levelselect->move(kPanelLeft.levelSelect, ui->levelselect->y());
    ui->levels->setFrameShape(QFrame::NoFrame);
    ui->gamepn->setFrameShape(QFrame::NoFrame);
    if (withShop)
        ui->Shop->setFrameShape(QFrame::NoFrame);
    ui->gamepn->move(kPanelLeft.gamePanel, ui->gamepn->y());
    ui->bookico->move(kPanelLeft.book, ui->bookico->y());
    if (withShop) {
        ui->Shop->move(kPanelLeft.shop, ui->Shop->y());
        showTitle(game::said::kWelcome.source);
    }
    ui->game1pictures->move(kPanelLeft.pictures, ui->game1pictures->y());
}

QSize MainWindow::screenSize() const {
    if (options_.screenSize)
        return *options_.screenSize;
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->geometry().size() : QSize(1366, 768);
}

void MainWindow::fitScreen() {
    const QSize screen = screenSize();
    const int width = screen.width();
    const int height = screen.height();
    ui->menusys->move(centred(width, ui->menusys->width()), ui->menusys->y());
    ui->copyright->move(centred(width, ui->copyright->width()), height - ui->copyright->height());
    setGeometry(0, 0, width, height);
    ui->WallpaperA->resize(width, height);
    ui->Game->move(centred(width, ui->Game->width()), centred(height, ui->Game->height()));
    // The wallpaper bakes the half-transparent layer over the central panel
    // into its own picture; the layer's control stays but paints nothing.
    ui->WallpaperA->setOverlay(ui->fade->picture(),
                               QRect(ui->Game->pos() + ui->fade->pos(), ui->fade->size()));
    ui->fade->setPaintSuppressed(true);
}

void MainWindow::showLevelPage() {
    const game::PageView view =
        game::pageView(controller_.selectorPage(), [](int n) { return game::levelExists(n); });
    for (std::size_t k = 0; k < levelButtons_.size(); ++k)
        levelButtons_[k]->setVisible(view.visible[k]);
    // The level comes from the caption, as it always has; the reader sees it
    // in their own language.
    for (std::size_t k = 0; k < levelButtons_.size(); ++k) {
        levelButtons_[k]->setProperty(kEnglishCaption, QString::fromStdString(view.captions[k]));
        levelButtons_[k]->setText(QString::fromStdString(view.shownCaptions[k]));
    }
    ui->pagetxt->setText(QString::fromStdString(view.pageText));
    ui->pagetxt->setAccessibleName(tr("Page %1").arg(controller_.selectorPage() + 1));
    ui->page_pr->setEnabled(view.prevEnabled);
    ui->page_nx->setEnabled(view.nextEnabled);
}

// ---- Screens -----------------------------------------------------------------

// Each screen comes as it always came from the one before it: the controller
// only goes to a screen from one that leads there.
void MainWindow::showScreen(Screen screen) {
    switch (screen) {
    case Screen::Home:
        showHome();
        break;
    case Screen::Players:
        showHome();
        hideHome();
        showPlayerButtons();
        ui->players->show();
        showTitle(game::said::kWhoIsPlaying.source);
        break;
    case Screen::Levels:
        showTitle(game::said::kSelectLevel.source);
        showPracticeButton();
        ui->levels->show();
        hideHome();
        break;
    case Screen::Level:
        ui->levels->hide();
        ui->gamepn->show();
        break;
    case Screen::Shop:
        ui->Shop->show();
        hideHome();
        showTitle(game::said::kTokenShop.source);
        break;
    }
}

void MainWindow::showHome() {
    stopLoadingPictures();
    ui->players->hide();
    ui->Shop->hide();
    ui->gamepn->hide();
    ui->levels->hide();
    showTitle(game::said::kWelcome.source);
    ui->levelselect->show();
    ui->bookico->show();
    ui->exitgame->show();
    ui->tokenshop->show();
}

void MainWindow::hideHome() {
    ui->levelselect->hide();
    ui->bookico->hide();
    ui->exitgame->hide();
    ui->tokenshop->hide();
}

void MainWindow::showPracticeButton() {
    ui->practise->setVisible(controller_.practiceDue());
}

void MainWindow::practise() {
    if (!controller_.practise())
        showPracticeButton();
}

// ---- Levels ------------------------------------------------------------------

// The result of the previous level goes; the controller then shows the
// game screen.
void MainWindow::levelOpening() {
    stopLoadingPictures();
    ui->score_good->hide();
    ui->score_bad->hide();
    ui->Scoretxt->hide();
    ui->glosstxt->hide();
    ui->nextlv->hide();
    tilePanels_->board->hide();
    tilePanels_->choice->hide();
}

void MainWindow::exerciseStarting(game::ExerciseType type) {
    switch (type) {
    case game::ExerciseType::Picture:
        showTitle(game::said::kSelectImage.source);
        break;
    case game::ExerciseType::Sentence:
        showTitle(game::said::kCompleteSentence.source);
        break;
    case game::ExerciseType::Spelling:
        showTitle(game::said::kSpellWord.source);
        break;
    case game::ExerciseType::Order:
        showTitle(game::said::kOrderWords.source);
        break;
    case game::ExerciseType::Choice:
        showTitle(game::said::kChooseWord.source);
        break;
    case game::ExerciseType::Other:
        break;
    }
}

void MainWindow::sentenceTextRead(std::size_t index, const std::string& text) {
    if (index == 0)
        ui->textbefore->setText(QString::fromStdString(text));
    else if (index == 1)
        ui->textafter->setText(QString::fromStdString(text));
    else
        wordOptions_[index - 2]->setText(QString::fromStdString(text));
}

void MainWindow::exerciseReady(game::ExerciseType type) {
    describeSoundButton();
    switch (type) {
    case game::ExerciseType::Picture:
        showSoundState();
        loadCellPictures();
        return;
    case game::ExerciseType::Sentence:
        ui->game1pictures->hide();
        ui->game2words->show();
        putWordsHome();
        return;
    case game::ExerciseType::Spelling:
    case game::ExerciseType::Order:
        ui->game1pictures->hide();
        ui->game2words->hide();
        showSoundState();
        showBoard();
        tilePanels_->board->show();
        if (type == game::ExerciseType::Spelling)
            loadKindPicture(tilePanels_->boardPicture);
        return;
    case game::ExerciseType::Choice:
        ui->game1pictures->hide();
        ui->game2words->hide();
        showSoundState();
        showChoice();
        tilePanels_->choice->show();
        loadKindPicture(tilePanels_->choicePicture);
        return;
    case game::ExerciseType::Other:
        return;
    }
}

// ---- Spelling, word order, read and choose ------------------------------------

// The sound button says what it does on this kind of level: S types on a
// spelling level, and a written word is said only once it is answered.
void MainWindow::describeSoundButton() {
    switch (controller_.session().levelType()) {
    case game::ExerciseType::Spelling:
        ui->sound->setAccessibleDescription(tr("Says the word again"));
        return;
    case game::ExerciseType::Choice:
        ui->sound->setAccessibleDescription(tr("Says the word once a word is chosen (S)"));
        return;
    case game::ExerciseType::Picture:
    case game::ExerciseType::Sentence:
    case game::ExerciseType::Order:
    case game::ExerciseType::Other:
        ui->sound->setAccessibleDescription(tr("Says the word or the sentence again (S)"));
        return;
    }
}

void MainWindow::loadKindPicture(PictureBox* box) {
    box->setPicture(QImage());
    const std::string path = game::picturePath(controller_.session().levelFolder(), 1);
    // One picture, decoded here: a huge one costs this level's opening only.
    box->setPicture(pictureDecoder_(path, box->size(), {}));
}

void MainWindow::showBoard() {
    const game::Session& session = controller_.session();
    const TilePanels& panels = *tilePanels_;
    if (!session.board())
        return;
    const game::TileBoard& board = *session.board();
    const bool spelling = session.levelType() == game::ExerciseType::Spelling;
    const std::vector<std::string>& texts = board.tiles();

    QFont font = panels.tiles[0]->font();
    font.setPixelSize(spelling ? game::kLetterTilePixelSize : game::kWordTilePixelSize);
    const QFontMetrics metrics(font);
    std::vector<int> widths;
    widths.reserve(texts.size());
    for (const std::string& text : texts)
        widths.push_back(metrics.horizontalAdvance(QString::fromStdString(text)));
    const game::TileLayout layout = spelling ? game::spellingLayout(board.slotCount(), texts.size())
                                             : game::orderLayout(widths);
    const auto place = [](QWidget* widget, const game::TileRect& where) {
        widget->setGeometry(where.left, where.top, where.width, where.height);
    };
    place(panels.boardPicture, layout.picture);
    panels.boardPicture->setVisible(spelling);
    place(panels.verify, layout.verify);

    for (std::size_t k = 0; k < panels.tileSlots.size(); ++k) {
        TextLabel* slot = panels.tileSlots[k];
        if (k >= board.slotCount()) {
            slot->hide();
            continue;
        }
        slot->setFont(font);
        place(slot, layout.slotRects[k]);
        const std::optional<std::size_t> tile = board.tileIn(k);
        const QString text = tile ? QString::fromStdString(texts[*tile]) : QString();
        slot->setText(text);
        setTileLook(slot, tile ? TileLook::FilledSlot : TileLook::EmptySlot);
        //: The screen reader's name of a slot; %1 is its number, %2 the letter or word in it
        const QString filled = tr("Slot %1: %2");
        //: The screen reader's name of an empty slot; %1 is its number
        const QString empty = tr("Slot %1, empty");
        slot->setAccessibleName(tile ? filled.arg(k + 1).arg(text) : empty.arg(k + 1));
        //: What a click on a filled slot does to the letter or word in it
        const QString sendsBack = tr("Sends it back");
        slot->setAccessibleDescription(tile ? sendsBack : QString());
        slot->show();
    }
    for (std::size_t k = 0; k < panels.tiles.size(); ++k) {
        TextLabel* tile = panels.tiles[k];
        // A placed tile shows in its slot only.
        if (k >= texts.size() || board.slotOf(k)) {
            tile->hide();
            continue;
        }
        tile->setFont(font);
        place(tile, layout.tiles[k]);
        const QString text = QString::fromStdString(texts[k]);
        tile->setText(text);
        setTileLook(tile, TileLook::Tile);
        //: The screen reader's name of a letter tile; %1 is its letter
        tile->setAccessibleName(spelling ? tr("Letter %1").arg(text) : text);
        tile->show();
    }
    // A key pressed on a tile that went into its slot goes on from the next one.
    if (keyboard_ != nullptr && (focusWidget() == nullptr || !focusWidget()->isVisible()) &&
        controller_.screen() == Screen::Level && isVisible())
        keyboard_->land();
}

void MainWindow::showChoice() {
    const game::Session& session = controller_.session();
    const auto* level =
        session.kindLevel() ? std::get_if<game::ChoiceLevel>(&*session.kindLevel()) : nullptr;
    if (level == nullptr)
        return;
    for (std::size_t k = 0; k < tilePanels_->words.size(); ++k) {
        const QString word = QString::fromStdString(level->words[k]);
        tilePanels_->words[k]->setText(word);
        tilePanels_->words[k]->setAccessibleName(word);
        setTileLook(tilePanels_->words[k], TileLook::Tile);
    }
}

void MainWindow::tilePressed(int k, QMouseEvent* event) {
    pressPosition_ = event->globalPosition().toPoint();
    tileStartPosition_ = tilePanels_->tiles[k - 1]->pos();
    draggedTile_ = k;
    tilePanels_->tiles[k - 1]->raise();
}

void MainWindow::tileMoved(int k, QMouseEvent* event) {
    if (draggedTile_ != k)
        return;
    tilePanels_->tiles[k - 1]->move(tileStartPosition_ + event->globalPosition().toPoint() -
                                    pressPosition_);
}

void MainWindow::tileReleased(int k) {
    draggedTile_.reset();
    TextLabel* tile = tilePanels_->tiles[k - 1];
    const QPoint centre = tile->geometry().center();
    tile->move(tileStartPosition_);
    if (tile->releaseIsClick())
        return; // the click places it (placeTile)
    // Dropped where its middle lies on a slot: into that slot.
    for (int slot = 1; slot <= static_cast<int>(tilePanels_->tileSlots.size()); ++slot) {
        const TextLabel* target = tilePanels_->tileSlots[slot - 1];
        if (target->isVisible() && target->geometry().contains(centre)) {
            controller_.dropTile(k, slot);
            return;
        }
    }
}

bool MainWindow::boardKey(QKeyEvent* event) {
    if (controller_.screen() != Screen::Level || !controller_.session().board())
        return false;
    if (event->key() == Qt::Key_Backspace) {
        rt::guarded([this] { controller_.takeBackLastTile(); });
        return true;
    }
    const QString text = event->text();
    // Letters type only on a spelling level, S included; the sound button
    // still says the word.
    if (controller_.session().levelType() != game::ExerciseType::Spelling || text.size() != 1 ||
        !text.front().isLetter())
        return false;
    rt::guarded([this, text] {
        // Typing is playing the board: the keys go on from there, so that
        // Enter after the last letter verifies rather than presses whatever
        // control a click left the focus on.
        if (controller_.typeLetter(text))
            keyboard_->land();
    });
    return true;
}

// A level's pictures are decoded on worker threads. The screen waits for
// them only within the decode budget (game::DecodeCost::waitable): then the
// level shows whole, as it always did. A larger level shows its title and its
// sound button at once, with the pictures hidden - so none can be clicked
// before it can be seen - and they show when all are decoded. Leaving the
// level or opening another drops them unseen.
void MainWindow::loadCellPictures() {
    std::vector<std::string> paths;
    for (std::size_t k = 1; k <= game::kPictureCount; ++k)
        paths.push_back(
            game::picturePath(controller_.session().levelFolder(), static_cast<int>(k)));
    if (game::decodeCost(paths).waitable()) {
        showCellPictures(game::loadCellPictures(paths, game::kCellSize, pictureDecoder_));
        return;
    }
    ui->game1pictures->hide();
    ui->game2words->hide();
    showTitle(game::said::kLoadingPictures.source);
    pendingPictures_ =
        std::make_unique<game::LevelPictures>(std::move(paths), game::kCellSize, pictureDecoder_);
    pictureWatcher_ = std::make_unique<QFutureWatcher<game::DecodedPicture>>();
    connectGuarded(pictureWatcher_.get(), &QFutureWatcherBase::finished, this,
                   [this] { levelPicturesDecoded(); });
    pictureWatcher_->setFuture(pendingPictures_->future());
}

void MainWindow::levelPicturesDecoded() {
    const game::PictureBatch loaded = pendingPictures_->batch();
    // This runs inside the watcher's own signal: it goes once that returns.
    pictureWatcher_.release()->deleteLater();
    pendingPictures_.reset();
    exerciseStarting(game::ExerciseType::Picture);
    // Done once the error, if any, has been reported.
    rt::guarded([&] { showCellPictures(loaded); });
    emit levelPicturesDone();
}

void MainWindow::showCellPictures(const game::PictureBatch& loaded) {
    for (std::size_t i = 0; i < loaded.images.size(); ++i)
        pictureCells_[i]->setPicture(loaded.images[i]);
    loaded.throwIfFailed();
    ui->game1pictures->show();
    ui->game2words->hide();
}

void MainWindow::stopLoadingPictures() {
    pictureWatcher_.reset();
    pendingPictures_.reset();
}

void MainWindow::showResult(bool right) {
    ui->score_good->setVisible(right);
    ui->score_bad->setVisible(!right);
    showResultText(right ? game::said::kCorrect.source : game::said::kTryAgain.source);
    // The word's meaning in the player's language, in a talk mode that
    // speaks it; shown before the voice says it.
    const QString gloss = right ? controller_.glossLine() : QString();
    ui->glosstxt->setText(gloss);
    ui->glosstxt->setAccessibleName(gloss);
    ui->glosstxt->setVisible(!gloss.isEmpty());
    if (!gloss.isEmpty())
        ui->glosstxt->repaint();
    if (right) {
        ui->nextlv->show();
        keyboard_->focus(ui->nextlv);
    }
}

void MainWindow::showResultText(const char* source) {
    resultSource_ = source;
    // Shown afresh every time, so that a screen reader hears each result as
    // it appears, the same one twice included.
    ui->Scoretxt->hide();
    ui->Scoretxt->setText(tr(source));
    ui->Scoretxt->show();
}

// The title is kept as its English source: the screen shows it in the
// player's language, the voice says it in English.
void MainWindow::showTitle(const char* source) {
    titleSource_ = source;
    ui->titletxt->setText(tr(source));
}

void MainWindow::answerPicture(int cell) {
    if (pendingPictures_)
        return;
    controller_.answerPicture(cell);
}

// ---- The sentence exercise ---------------------------------------------------

void MainWindow::putWordsHome() {
    for (std::size_t k = 0; k < wordOptions_.size(); ++k) {
        const game::Position home = game::kHomePositions[k];
        wordOptions_[k]->move(home.left, home.top);
    }
    nameBlank();
}

void MainWindow::wordPressed(int k, QMouseEvent* event) {
    pressPosition_ = event->globalPosition().toPoint();
    wordStartPosition_ = wordOptions_[k - 1]->pos();
    dragging_[k - 1] = true;
}

void MainWindow::wordMoved(int k, QMouseEvent* event) {
    if (!dragging_[k - 1])
        return;
    TextLabel* option = wordOptions_[k - 1];
    // Qt repaints the word where it now stands, and the strip it uncovered,
    // on the next turn of the event loop. Forcing a repaint here painted every
    // layer beneath the word on every move, where Qt only shifts the word's
    // opaque pixels.
    option->move(wordStartPosition_ + event->globalPosition().toPoint() - pressPosition_);
}

void MainWindow::wordReleased(int k) {
    dragging_[k - 1] = false;
    TextLabel* option = wordOptions_[k - 1];
    if (option->releaseIsClick()) {
        // Not a drop: the click places the word (placeWord), from where it was.
        option->move(wordStartPosition_);
        return;
    }
    if (controller_.session().dropIntoBlank(option->x(), option->y())) {
        option->move(game::kBlankLeft, game::kBlankTop);
    } else {
        const game::Position home = game::kHomePositions[k - 1];
        option->move(home.left, home.top);
    }
}

void MainWindow::scanBlank() {
    std::array<int, game::kWordOptionCount> tops{};
    for (std::size_t k = 0; k < wordOptions_.size(); ++k)
        tops[k] = wordOptions_[k]->y();
    controller_.session().scanBlank(tops);
    nameBlank();
}

void MainWindow::placeWord(int k) {
    std::array<game::Position, game::kWordOptionCount> positions{};
    for (std::size_t i = 0; i < wordOptions_.size(); ++i)
        positions[i] = {wordOptions_[i]->x(), wordOptions_[i]->y()};
    const auto placed = game::placeByClick(positions, k);
    for (std::size_t i = 0; i < wordOptions_.size(); ++i)
        wordOptions_[i]->move(placed[i].left, placed[i].top);
    // A word placed without a drag counts at once, so that "Verify" right
    // after judges it; a dragged word waits for the poll's scan.
    scanBlank();
}

// The blank says which word sits in it, as the scan would find it; the
// word's own description says it is there.
void MainWindow::nameBlank() {
    std::array<int, game::kWordOptionCount> tops{};
    for (std::size_t k = 0; k < wordOptions_.size(); ++k)
        tops[k] = wordOptions_[k]->y();
    const int in = game::scanBlank(tops);
    const QString name =
        in == 0 ? tr("Blank, empty") : tr("Blank: %1").arg(wordOptions_[in - 1]->text());
    if (ui->blcolor->accessibleName() != name)
        ui->blcolor->setAccessibleName(name);
    for (std::size_t k = 0; k < wordOptions_.size(); ++k) {
        const QString description = static_cast<int>(k) + 1 == in ? tr("In the blank") : QString();
        if (wordOptions_[k]->accessibleDescription() != description)
            wordOptions_[k]->setAccessibleDescription(description);
    }
}

void MainWindow::speakTitle() {
    if (titleSource_ != nullptr)
        controller_.sayOwn({"MainWindow", titleSource_});
}

void MainWindow::speakTokenCount() {
    controller_.sayOwn(game::said::kYouHave, tokenCount_, &game::said::kTokenCount);
}

// The struck-out loudspeaker (on top of the plain one) shows while sound is
// muted or cannot be played; its tooltip says which. Without sound a reader
// can still play a picture level: its word is written after "Word: ".
void MainWindow::showSoundState() {
    const bool failing = controller_.soundFailing();
    const bool muted = controller_.muted();
    const QString on = tr("Sound on");
    const QString off = muted ? tr("Sound off") : tr("No sound: the sound output cannot be opened");
    ui->disablesoundbt->setToolTip(on);
    ui->disablesoundbt->setAccessibleName(on);
    ui->disablesoundbt->setAccessibleDescription(tr("Turns the sound off"));
    ui->enablesound->setToolTip(off);
    ui->enablesound->setAccessibleName(off);
    ui->enablesound->setAccessibleDescription(muted ? tr("Turns the sound on")
                                                    : tr("Tries to play sound again"));
    ui->enablesound->setVisible(muted || failing);

    const game::Session& session = controller_.session();
    //: Shown where the sound is off, before the word the picture level asks for
    const QString word = tr("Word: %1")
                             .arg(failing && session.levelType() == game::ExerciseType::Picture
                                      ? QString::fromStdString(session.levelText())
                                      : QString());
    ui->Label1->setText(word);
    ui->Label1->resize(std::max(wordLabelWidth_, ui->Label1->sizeHint().width()),
                       ui->Label1->height());
}

// ---- Tokens and the shop -------------------------------------------------------

// Every wallpaper bought has its button off and its check mark shown; the
// others are for sale again, as for a player who just took over.
void MainWindow::showPurchases() {
    for (int item = 1; item <= game::kWallpaperItemCount; ++item) {
        const bool bought = controller_.session().isBought(item);
        buyButtons_[item - 1]->setEnabled(!bought);
        boughtMarks_[item - 1]->setVisible(bought);
    }
    nameShopItems();
}

// Each buy button names its item and price, and says when it was bought
// (its button is then disabled and a check mark shows).
void MainWindow::nameShopItems() {
    for (FlatButton* button : buyButtons_) {
        const int item = button->property("tag").toInt();
        const auto* title = findChild<QLabel*>(QStringLiteral("itemtitle%1").arg(item));
        const auto* price = findChild<QLabel*>(QStringLiteral("tokens%1").arg(item));
        //: A shop item's name and its price in tokens
        const QString what = tr("%1, %2").arg(title->text(), price->text());
        button->setAccessibleName(button->isEnabled()
                                      //: A buy button's text, then the item and its price
                                      ? tr("%1 %2").arg(button->text(), what)
                                      : tr("%1, bought").arg(what));
    }
}

void MainWindow::showTokenCount(const QString& count) {
    tokenCount_ = count;
    ui->tokenstxt->setText(tr(game::said::kTokenCount.source).arg(count));
    // The label grows with its text, as a count of two digits or more needs.
    ui->tokenstxt->resize(std::max(kTokenLabelMinWidth, ui->tokenstxt->sizeHint().width()),
                          ui->tokenstxt->height());
}

// ---- Wallpaper -----------------------------------------------------------------

void MainWindow::applyWallpaper(const QString& choice) {
    const QStringList choices{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                              QStringLiteral("4")};
    const qsizetype index = choices.indexOf(choice);
    if (index < 0)
        return; // another value is remembered but shows nothing
    ui->WallpaperA->setPicture(designPicture(QString::fromLatin1(art::kWallpapers[index])));
    update();
}

// ---- Drop-down menu ------------------------------------------------------------

void MainWindow::toggleMenu() {
    const int top = ui->menusys->y();
    if (top == kMenuClosedTop || top == kMenuOpenTop) {
        menuOpening_ = top == kMenuClosedTop;
        menuTimer_->start();
    }
}

void MainWindow::slideMenuStep() {
    QWidget* menu = ui->menusys;
    menu->move(menu->x(), menu->y() + (menuOpening_ ? kMenuStep : -kMenuStep));
    const int travelled = menu->y() - kMenuClosedTop;
    if ((menuOpening_ && travelled == kMenuTravel) || (!menuOpening_ && travelled == 0))
        menuTimer_->stop();
}

void MainWindow::openMenu() {
    const int top = ui->menusys->y();
    if (top == kMenuClosedTop)
        toggleMenu();
    else if (menuTimer_->isActive())
        menuOpening_ = true;
}

void MainWindow::closeMenu() {
    const int top = ui->menusys->y();
    if (top == kMenuOpenTop)
        toggleMenu();
    else if (menuTimer_->isActive())
        menuOpening_ = false;
}

// ---- Keys ----------------------------------------------------------------------

bool MainWindow::windowKey(QKeyEvent* event) {
    // Keys do not wait for the menu's slide: it ends at once, so the key
    // acts on the menu as it will be.
    while (menuTimer_->isActive())
        slideMenuStep();
    if (boardKey(event))
        return true;
    switch (event->key()) {
    case Qt::Key_Escape:
        rt::guarded([this] { goBack(); });
        if (!reach::canTakeFocus(focusWidget()))
            keyboard_->land();
        return true;
    case Qt::Key_F10:
        // Reload comes first and Exit last, so Enter right after F10 never quits.
        if (!ui->menusys->isAncestorOf(focusWidget()))
            focusBeforeMenu_ = focusWidget();
        rt::guarded([this] { openMenu(); });
        keyboard_->focus(ui->sysicon_reload);
        return true;
    case Qt::Key_S:
        if (controller_.screen() != Screen::Level)
            return false;
        rt::guarded([this] { controller_.speakLevelText(); });
        return true;
    default:
        return false;
    }
}

void MainWindow::goBack() {
    if (ui->menusys->y() != kMenuClosedTop) {
        closeMenu();
        if (ui->menusys->isAncestorOf(focusWidget())) {
            if (reach::canTakeFocus(focusBeforeMenu_))
                keyboard_->focus(focusBeforeMenu_);
            else
                keyboard_->land();
        }
        return;
    }
    controller_.goBack();
}

// Where the focus goes on each screen: its first level, picture, word or item.
QWidget* MainWindow::landingControl() const {
    const auto first = [](const auto& controls) -> QWidget* {
        for (QWidget* control : controls)
            if (reach::canTakeFocus(control))
                return control;
        return nullptr;
    };
    switch (controller_.screen()) {
    case Screen::Players:
        return first(playerButtons_);
    case Screen::Levels:
        return first(levelButtons_);
    case Screen::Level:
        // The exercise's own panel shows once its pictures or words are in.
        if (ui->game1pictures->isVisible())
            return first(pictureCells_);
        if (ui->game2words->isVisible())
            return first(wordOptions_);
        if (tilePanels_->board->isVisible()) {
            // Once every slot is taken, what is left to do is to verify.
            const auto& board = controller_.session().board();
            QWidget* tile = board && board->full() ? nullptr : first(tilePanels_->tiles);
            return tile != nullptr ? tile : tilePanels_->verify;
        }
        if (tilePanels_->choice->isVisible())
            return first(tilePanels_->words);
        return ui->returnhome;
    case Screen::Shop: {
        QWidget* item = first(buyButtons_);
        return item != nullptr ? item : ui->SpeedButton2;
    }
    case Screen::Home:
        break;
    }
    return ui->levelselect;
}

void MainWindow::openAbout() {
    if (aboutDialog_ != nullptr) {
        aboutDialog_->show();
        aboutDialog_->raise();
        aboutDialog_->activateWindow();
    }
}

void MainWindow::openSettings() {
    if (settingsDialog_ != nullptr) {
        settingsDialog_->show();
        settingsDialog_->raise();
        settingsDialog_->activateWindow();
    }
}

// ---- Players -------------------------------------------------------------------

// Names show as they were typed: a button's caption is plain text, and an
// "&" in it is a letter, not a keyboard shortcut.
void MainWindow::showPlayerButtons() {
    const auto& players = controller_.roster().players();
    const int count = static_cast<int>(players.size());
    const int panelWidth = ui->players->width();
    for (int k = 0; k < static_cast<int>(playerButtons_.size()); ++k) {
        FlatButton* button = playerButtons_[k];
        if (k >= count) {
            button->hide();
            continue;
        }
        const game::Player& player = players[k];
        const QString name = game::playerName(player.number, player.name);
        const QFontMetrics metrics(button->font());
        button->setText(metrics.elidedText(name, Qt::ElideRight, button->width() - 12));
        button->setShortcut(QKeySequence());
        button->setAccessibleName(name);
        button->setIcon(designIcon(QString::fromLatin1(
            art::kPlayerPictures[std::clamp(player.picture, 1, game::kPlayerPictureCount) - 1])));
        const int row = k / kPlayersPerRow;
        const int inRow = std::min(kPlayersPerRow, count - row * kPlayersPerRow);
        const int rowWidth = inRow * button->width() + (inRow - 1) * kPlayerButtonGap;
        const int left = (panelWidth - rowWidth) / 2 +
                         (k % kPlayersPerRow) * (button->width() + kPlayerButtonGap);
        button->move(left, kPlayerButtonGap + row * (button->height() + kPlayerButtonGap));
        button->show();
    }
}

// The token count and the wallpaper go back to how the window was laid out,
// until the controller's poll reads the new player's files.
void MainWindow::playerChanged() {
    showTokenCount(QStringLiteral("0"));
    applyWallpaper(QStringLiteral("1"));
}

void MainWindow::arrangeMenu() {
    std::vector<PictureBox*> icons = {ui->sysicon_reload, ui->sysicon_settings, ui->sysicon_about,
                                      ui->sysicon_grownups};
    const bool shared = controller_.roster().shared();
    ui->sysicon_players->setVisible(shared);
    if (shared)
        icons.push_back(ui->sysicon_players);
    icons.push_back(ui->systemicon_minimise);
    icons.push_back(ui->sysicon_exit);
    for (std::size_t i = 0; i < icons.size(); ++i)
        icons[i]->move(kMenuIconLefts.at(i), icons[i]->y());
    const int width = icons.back()->x() + kMenuIconSize + kMenuRightMargin;
    ui->menusys->resize(width, ui->menusys->height());
    ui->dropdown->resize(width - 2 * kMenuTrayInset, ui->dropdown->height());
    ui->menusys->move(centred(screenSize().width(), width), ui->menusys->y());
}

// The menu offers "Who is playing?" only to several players; the chooser
// shows who is left.
void MainWindow::rosterChanged() {
    arrangeMenu();
    if (controller_.screen() == Screen::Players && controller_.roster().shared())
        showPlayerButtons();
}

void MainWindow::openGrownUps() {
    if (grownUpsDialog_ == nullptr) {
        grownUpsDialog_ = new GrownUpsDialog(controller_, this);
        progressSection_ = std::make_unique<StoreProgressSection>(controller_.progressStore());
        grownUpsDialog_->setProgressSection(progressSection_.get());
    }
    grownUpsDialog_->show();
    grownUpsDialog_->raise();
    grownUpsDialog_->activateWindow();
}

// ---- Timers ------------------------------------------------------------------

void MainWindow::pollState() {
    controller_.poll();
    // Reported once while it keeps failing the same way.
    pollGuard_.run("blank", [this] { scanBlank(); });
}

void MainWindow::applySavedState() {
    startupTimer_->stop();
    for (int item = 1; item <= game::kWallpaperItemCount; ++item)
        if (controller_.session().isBought(item))
            boughtMarks_[item - 1]->show();
    controller_.applySavedWallpaper();
}

void MainWindow::greet() {
    greetingTimer_->stop();
    controller_.greet();
}
