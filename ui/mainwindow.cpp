// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mainwindow.h"

#include "assets/art.h"
#include "game/greetings.h"
#include "game/pages.h"
#include "game/paths.h"
#include "game/pictures.h"
#include "game/sentence.h"
#include "progress/store.h"
#include "runtime/convert.h"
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
#include <random>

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

using std::chrono::milliseconds;
constexpr milliseconds kPollInterval{500};
// Start-up and the greeting wait for the event loop (and the first frame).
constexpr milliseconds kStartupDelay{1};
constexpr milliseconds kGreetingDelay{50};
constexpr milliseconds kMenuTick{10};

QString fromAnsi(const std::string& bytes) {
    return QString::fromStdString(rt::ansiToUtf8(bytes));
}

// Centring as the layout expects it: computed in floating point and
// truncated toward zero, so a panel wider than the screen gets a negative Left.
int centred(int screen, int size) {
    return static_cast<int>(std::trunc(screen / 2.0 - size / 2.0));
}

int drawFromClock() {
    std::mt19937 generator(
        static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count()));
    return std::uniform_int_distribution<int>(0, 4)(generator);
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

MainWindow::MainWindow(const Options& options, QWidget* parent)
    : QWidget(parent), ui(new Ui::MainWindow), options_(options), speaker_(options.voices) {
    installAccessibleInterfaces();
    ui->setupUi(this);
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
    setWindowTitle(QStringLiteral("Quillory!"));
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
    wordLabelWidth_ = ui->Label1->width();
    speaker_.onFailingChanged = [this] { showSoundState(); };
    showSoundState();
    rt::guarded([this] { create(); });
    nameShopItems();
    nameBlank();

    keyboard_ = new KeyboardNavigator(
        this, {[this](QKeyEvent* e) { return windowKey(e); }, [this] { return landingControl(); }});
    const auto group = [](const auto& controls) {
        return std::vector<QWidget*>(controls.begin(), controls.end());
    };
    keyboard_->addGroup(group(levelButtons_));
    keyboard_->addGroup(group(pictureCells_));
    keyboard_->addGroup(group(wordOptions_));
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

void MainWindow::setWindows(AboutDialog* aboutDialog, SettingsDialog* settingsDialog) {
    aboutDialog_ = aboutDialog;
    settingsDialog_ = settingsDialog;
    if (settingsDialog_ != nullptr) {
        settingsDialog_->setSession(&session_);
        settingsDialog_->setVoiceOwner(this);
    }
}

void MainWindow::setProgressStore(progress::Store* store) {
    store_ = store;
    if (store_ == nullptr)
        session_.setAnswerObserver(nullptr);
    else
        session_.setAnswerObserver([this](const game::GivenAnswer& given) { recordAnswer(given); });
}

void MainWindow::recordAnswer(const game::GivenAnswer& given) {
    progress::Answer answer;
    answer.player = given.player;
    answer.level = rt::strToInt(given.level);
    answer.type = given.type == game::ExerciseType::Sentence ? progress::LevelType::Sentence
                                                             : progress::LevelType::Picture;
    answer.prompt = QString::fromStdString(given.prompt);
    answer.chosen = QString::fromStdString(given.chosen);
    answer.correct = given.correct;
    answer.firstTry = given.firstTry;
    answer.secondsSinceOpen = given.secondsSinceOpen;
    // Committed before the click's handler goes on; a database that fails is
    // reported once by the store, which keeps the answer for later.
    store_->record(answer);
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
    onClick(ui->levelselect, [this] { openLevelSelector(); });
    onClick(ui->tokenshop, [this] { openShop(); });
    onClick(ui->exitgame, [this] { close(); });
    onClick(ui->SpeedButton2, [this] { showHome(); });
    onClick(ui->returnhome, [this] { returnHome(); });
    onClick(ui->nextlv, [this] { goToNextLevel(); });
    onClick(ui->page_nx, [this] { nextPage(); });
    onClick(ui->practise, [this] { practise(); });
    onClick(ui->page_pr, [this] { previousPage(); });
    onClick(ui->verify_bt, [this] { verifyAnswer(); });
    onClick(ui->sound, [this] { speakLevelText(); });
    onClick(ui->disablesoundbt, [this] { mute(); });
    onClick(ui->enablesound, [this] { unmute(); });
    onClick(ui->titletxt, [this] { speakTitle(); });
    onClick(ui->tokensicon, [this] { speakTokenCount(); });
    onClick(ui->tokenstxt, [this] { speakTokenCount(); });

    for (int k = 1; k <= static_cast<int>(levelButtons_.size()); ++k)
        onClick(levelButtons_[k - 1], [this, k] {
            openLevel(game::levelFromCaption(levelButtons_[k - 1]->text().toStdString()));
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
    // The layout tags each buy button with its item's number.
    for (FlatButton* button : buyButtons_)
        onClick(button, [this, button] { buy(button->property("tag").toInt()); });

    onClick(ui->dropdown, [this] { toggleMenu(); });
    onClick(ui->sysicon_exit, [this] { close(); });
    onClick(ui->sysicon_about, [this] { openAbout(); });
    onClick(ui->sysicon_settings, [this] { openSettings(); });
    onClick(ui->sysicon_reload, [this] { reloadLevels(); });
    onClick(ui->systemicon_minimise, [this] { showMinimized(); });
    onClick(ui->sysicon_grownups, [this] { openGrownUps(); });
    onClick(ui->sysicon_players, [this] { showPlayerChooser(); });
    for (int k = 1; k <= static_cast<int>(playerButtons_.size()); ++k)
        onClick(playerButtons_[k - 1], [this, k] { choosePlayer(k); });
}

// ---- Creation, reload, pages -------------------------------------------------

void MainWindow::create() {
    loadRoster();
    session_.loadPurchases();
    for (int item = 1; item <= game::kWallpaperItemCount; ++item)
        if (session_.isBought(item))
            buyButtons_[item - 1]->setEnabled(false);
    game::createTree(true);
    game::removeInterruptedSaves();
    loadVoiceSettings();
    placePanels(true);
    arrangeMenu();
    fitScreen();
    showLevelPage();
    if (roster_.shared())
        showPlayerChooser();
}

void MainWindow::reloadLevels() {
    game::createTree(false);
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
        ui->titletxt->setText(QStringLiteral("Welcome!"));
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
        game::pageView(selectorPage_, [](int n) { return game::levelExists(n); });
    for (std::size_t k = 0; k < levelButtons_.size(); ++k)
        levelButtons_[k]->setVisible(view.visible[k]);
    for (std::size_t k = 0; k < levelButtons_.size(); ++k)
        levelButtons_[k]->setText(QString::fromStdString(view.captions[k]));
    ui->pagetxt->setText(QString::fromStdString(view.pageText));
    ui->pagetxt->setAccessibleName(QStringLiteral("Page %1").arg(selectorPage_ + 1));
    ui->page_pr->setEnabled(view.prevEnabled);
    ui->page_nx->setEnabled(view.nextEnabled);
}

void MainWindow::nextPage() {
    ++selectorPage_;
    showLevelPage();
}

void MainWindow::previousPage() {
    --selectorPage_;
    showLevelPage();
}

// ---- Screens -----------------------------------------------------------------

void MainWindow::showHome() {
    stopLoadingPictures();
    session_.endPractice();
    ui->players->hide();
    ui->Shop->hide();
    ui->gamepn->hide();
    ui->levels->hide();
    ui->titletxt->setText(QStringLiteral("Welcome!"));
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

void MainWindow::showPlayerChooser() {
    if (ui->gamepn->isVisible())
        returnHome(); // a level on screen is left as "Return Home" leaves it
    showHome();
    hideHome();
    showPlayerButtons();
    ui->players->show();
    ui->titletxt->setText(QStringLiteral("Who is playing?"));
}

void MainWindow::openLevelSelector() {
    ui->titletxt->setText(QStringLiteral("Select a Level!"));
    showPracticeButton();
    ui->levels->show();
    hideHome();
}

void MainWindow::showPracticeButton() {
    ui->practise->setVisible(
        store_ != nullptr &&
        store_->hasPractice(session_.player(), QDateTime::currentDateTimeUtc()));
}

void MainWindow::practise() {
    if (store_ == nullptr)
        return;
    const std::vector<int> due =
        store_->dueForPractice(session_.player(), QDateTime::currentDateTimeUtc());
    if (std::optional<std::string> first = session_.startPractice(due))
        openLevel(*first);
    else
        showPracticeButton();
}

void MainWindow::openShop() {
    ui->Shop->show();
    hideHome();
    ui->titletxt->setText(QStringLiteral("Token Shop"));
}

void MainWindow::returnHome() {
    showHome();
    session_.returnHome();
}

// ---- Levels ------------------------------------------------------------------

void MainWindow::openLevel(const std::string& folder) {
    say(QStringLiteral("Level ") + QString::fromStdString(folder));
    session_.openLevel(folder, *this);
}

void MainWindow::levelOpening() {
    stopLoadingPictures();
    // Looked for afresh each time a level opens: an author may have changed it.
    recordingLevel_.clear();
    ui->score_good->hide();
    ui->score_bad->hide();
    ui->Scoretxt->hide();
    ui->nextlv->hide();
    ui->levels->hide();
    ui->gamepn->show();
}

void MainWindow::exerciseStarting(game::ExerciseType type) {
    ui->titletxt->setText(type == game::ExerciseType::Picture
                              ? QStringLiteral("Select the right Image!")
                              : QStringLiteral("Complete the proposition"));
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
    if (type == game::ExerciseType::Picture) {
        showSoundState();
        loadCellPictures();
    } else {
        ui->game1pictures->hide();
        ui->game2words->show();
        putWordsHome();
    }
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
        paths.push_back(game::picturePath(session_.levelFolder(), static_cast<int>(k)));
    if (game::decodeCost(paths).waitable()) {
        showCellPictures(game::loadCellPictures(paths, game::kCellSize, pictureDecoder_));
        return;
    }
    ui->game1pictures->hide();
    ui->game2words->hide();
    ui->titletxt->setText(tr("Loading the pictures..."));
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
    showResultText(right ? QStringLiteral("Correct!") : QStringLiteral("Try Again!"));
    if (right) {
        ui->nextlv->show();
        keyboard_->focus(ui->nextlv);
    }
}

void MainWindow::showResultText(const QString& text) {
    // Shown afresh every time, so that a screen reader hears each result as
    // it appears, the same one twice included.
    ui->Scoretxt->hide();
    ui->Scoretxt->setText(text);
    ui->Scoretxt->show();
}

void MainWindow::answerPicture(int cell) {
    if (pendingPictures_)
        return;
    showResult(session_.answerPicture(cell));
}

void MainWindow::goToNextLevel() {
    if (std::optional<std::string> next = session_.nextLevel()) {
        say(QStringLiteral("Great Job!"));
        openLevel(*next);
    } else {
        say(QStringLiteral("There is no next level. Returning home..."));
        showHome();
    }
    session_.earnToken();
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
    if (session_.dropIntoBlank(option->x(), option->y())) {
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
    session_.scanBlank(tops);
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
    const QString name = in == 0 ? QStringLiteral("Blank, empty")
                                 : QStringLiteral("Blank: ") + wordOptions_[in - 1]->text();
    if (ui->blcolor->accessibleName() != name)
        ui->blcolor->setAccessibleName(name);
    for (std::size_t k = 0; k < wordOptions_.size(); ++k) {
        const QString description =
            static_cast<int>(k) + 1 == in ? QStringLiteral("In the blank") : QString();
        if (wordOptions_[k]->accessibleDescription() != description)
            wordOptions_[k]->setAccessibleDescription(description);
    }
}

void MainWindow::verifyAnswer() {
    if (session_.verify()) {
        showResult(true);
        return;
    }
    ui->score_good->hide();
    ui->score_bad->show();
    say(QStringLiteral("Sorry, but thats not right."));
    showResultText(QStringLiteral("Try Again!"));
}

// ---- Speech ------------------------------------------------------------------

void MainWindow::say(const QString& text) {
    if (!muted_)
        speaker_.say(text.toStdString());
}

// The level's own recording when it has one the output can play, the
// engine otherwise; a recording that cannot be played is the level tool's
// to report, not the child's.
void MainWindow::speakLevelText() {
    if (const sound::Pcm* recording = levelRecording())
        speaker_.play(*recording);
    else
        speaker_.say(session_.levelText());
}

const sound::Pcm* MainWindow::levelRecording() {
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

void MainWindow::loadVoiceSettings() {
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
    if (options_.voices != nullptr)
        options_.voices->choose({voiceSettings_.voice, voiceSettings_.wordsPerMinute});
    if (!read.problem.empty())
        rt::report(read.problem);
}

void MainWindow::changeVoiceSettings(const game::VoiceSettings& settings) {
    voiceSettings_ = settings;
    if (options_.voices != nullptr)
        options_.voices->choose({settings.voice, settings.wordsPerMinute});
    game::writeVoiceSettings(settings, session_.player());
}

std::vector<speech::VoiceInfo> MainWindow::englishVoices() {
    return options_.voices != nullptr ? options_.voices->englishVoices()
                                      : std::vector<speech::VoiceInfo>{};
}

void MainWindow::tryVoice() {
    // Asked for by a grown-up, so it speaks even with the sound off, as the
    // sound button does.
    speaker_.say("Hello! This is how I read your words and sentences.");
}

void MainWindow::speakTitle() {
    say(ui->titletxt->text());
}

void MainWindow::speakTokenCount() {
    say(QStringLiteral("You have ") + ui->tokenstxt->text());
}

void MainWindow::mute() {
    muted_ = true;
    showSoundState();
}

void MainWindow::unmute() {
    if (muted_)
        muted_ = false;
    else if (speaker_.failing())
        speaker_.say("Hello!"); // a second failure stays quiet: it was reported once already
    showSoundState();
}

// The struck-out loudspeaker (on top of the plain one) shows while sound is
// muted or cannot be played; its tooltip says which. Without sound a reader
// can still play a picture level: its word is written after "Word: ".
void MainWindow::showSoundState() {
    const bool failing = speaker_.failing();
    const QString on = QStringLiteral("Sound on");
    const QString off = muted_ ? QStringLiteral("Sound off")
                               : QStringLiteral("No sound: the sound output cannot be opened");
    ui->disablesoundbt->setToolTip(on);
    ui->disablesoundbt->setAccessibleName(on);
    ui->disablesoundbt->setAccessibleDescription(QStringLiteral("Turns the sound off"));
    ui->enablesound->setToolTip(off);
    ui->enablesound->setAccessibleName(off);
    ui->enablesound->setAccessibleDescription(muted_ ? QStringLiteral("Turns the sound on")
                                                     : QStringLiteral("Tries to play sound again"));
    ui->enablesound->setVisible(muted_ || failing);

    QString word = QStringLiteral("Word: ");
    if (failing && session_.levelType() == game::ExerciseType::Picture)
        word += QString::fromStdString(session_.levelText());
    ui->Label1->setText(word);
    ui->Label1->resize(std::max(wordLabelWidth_, ui->Label1->sizeHint().width()),
                       ui->Label1->height());
}

// ---- Tokens and the shop -------------------------------------------------------

void MainWindow::buy(int item) {
    if (!session_.buy(item)) {
        say(QStringLiteral("Sorry, you dont have enugh tokens."));
        return;
    }
    if (item <= game::kWallpaperItemCount)
        showPurchase(item);
}

void MainWindow::showPurchase(int item) {
    buyButtons_[item - 1]->setEnabled(false);
    boughtMarks_[item - 1]->show();
    nameShopItems();
}

// Each buy button names its item and price, and says when it was bought
// (its button is then disabled and a check mark shows).
void MainWindow::nameShopItems() {
    for (FlatButton* button : buyButtons_) {
        const int item = button->property("tag").toInt();
        const auto* title = findChild<QLabel*>(QStringLiteral("itemtitle%1").arg(item));
        const auto* price = findChild<QLabel*>(QStringLiteral("tokens%1").arg(item));
        const QString what = title->text() + QStringLiteral(", ") + price->text();
        button->setAccessibleName(button->isEnabled() ? button->text() + QLatin1Char(' ') + what
                                                      : what + QStringLiteral(", bought"));
    }
}

void MainWindow::showTokenCount(const std::string& line) {
    ui->tokenstxt->setText(fromAnsi(line) + QStringLiteral(" Tokens"));
    // The label grows with its text, as a count of two digits or more needs.
    ui->tokenstxt->resize(std::max(kTokenLabelMinWidth, ui->tokenstxt->sizeHint().width()),
                          ui->tokenstxt->height());
}

// ---- Wallpaper -----------------------------------------------------------------

void MainWindow::applyWallpaper(const std::string& choice) {
    static const std::array<std::string, 4> kChoices{"1", "2", "3", "4"};
    const auto it = std::find(kChoices.begin(), kChoices.end(), choice);
    if (it == kChoices.end())
        return; // another value is remembered but shows nothing
    ui->WallpaperA->setPicture(
        designPicture(QString::fromLatin1(art::kWallpapers[it - kChoices.begin()])));
    update();
}

void MainWindow::hideBoughtPadlocks() {
    if (settingsDialog_ != nullptr)
        settingsDialog_->hideBoughtPadlocks();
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
        if (!ui->gamepn->isVisible())
            return false;
        rt::guarded([this] { speakLevelText(); });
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
    // The level selector has no button home; Escape is the keyboard's way back.
    // On the home screen Escape does nothing: it never quits.
    if (ui->gamepn->isVisible())
        returnHome();
    else if (ui->levels->isVisible() || ui->Shop->isVisible())
        showHome();
}

// Where the focus goes on each screen: its first level, picture, word or item.
QWidget* MainWindow::landingControl() const {
    const auto first = [](const auto& controls) -> QWidget* {
        for (QWidget* control : controls)
            if (reach::canTakeFocus(control))
                return control;
        return nullptr;
    };
    if (ui->players->isVisible())
        return first(playerButtons_);
    if (ui->levels->isVisible())
        return first(levelButtons_);
    if (ui->gamepn->isVisible()) {
        if (ui->game1pictures->isVisible())
            return first(pictureCells_);
        if (ui->game2words->isVisible())
            return first(wordOptions_);
        return ui->returnhome;
    }
    if (ui->Shop->isVisible()) {
        QWidget* item = first(buyButtons_);
        return item != nullptr ? item : ui->SpeedButton2;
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

void MainWindow::loadRoster() {
    // A roster file that cannot be read is reported, and the game goes on
    // as a single-player game rather than not at all; the grown-ups' page
    // then leaves the file alone instead of replacing it with that one player.
    rosterReadable_ = rt::guarded([this] { roster_ = game::Roster::load(); });
    // The first player listed plays until someone chooses: player 1 unless a
    // grown-up removed them.
    const int first = roster_.players().front().number;
    if (first != session_.player())
        session_.switchPlayer(first, false);
}

// Names show as they were typed: a button's caption is plain text, and an
// "&" in it is a letter, not a keyboard shortcut.
void MainWindow::showPlayerButtons() {
    const auto& players = roster_.players();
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

void MainWindow::choosePlayer(int k) {
    const auto& players = roster_.players();
    if (k < 1 || k > static_cast<int>(players.size()))
        return;
    const game::Player player = players[static_cast<std::size_t>(k - 1)];
    say(game::playerName(player.number, player.name));
    switchToPlayer(player.number);
}

void MainWindow::switchToPlayer(int number) {
    const bool levelShown = ui->gamepn->isVisible();
    showHome();
    session_.switchPlayer(number, levelShown);
    game::removeInterruptedSaves(number);
    rt::guarded([this] { loadVoiceSettings(); });
    showPlayerState();
}

// Everything that shows a player's state goes back to how the window was
// laid out, and then shows what the session loaded for the new player.
void MainWindow::showPlayerState() {
    for (FlatButton* button : buyButtons_)
        button->setEnabled(true);
    for (PictureBox* mark : boughtMarks_)
        mark->hide();
    for (int item = 1; item <= game::kWallpaperItemCount; ++item)
        if (session_.isBought(item)) {
            buyButtons_[item - 1]->setEnabled(false);
            boughtMarks_[item - 1]->show();
        }
    nameShopItems();
    showTokenCount("0");
    applyWallpaper("1");
    if (settingsDialog_ != nullptr) {
        settingsDialog_->relockForNewPlayer();
        settingsDialog_->showVoiceSettings();
    }
    pollState();
}

void MainWindow::arrangeMenu() {
    std::vector<PictureBox*> icons = {ui->sysicon_reload, ui->sysicon_settings, ui->sysicon_about,
                                      ui->sysicon_grownups};
    ui->sysicon_players->setVisible(roster_.shared());
    if (roster_.shared())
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

void MainWindow::rosterChanged() {
    arrangeMenu();
    const bool current = roster_.find(session_.player()) != nullptr;
    if (!current) {
        // The player who was playing is gone: the next one is chosen, or
        // plays at once when only one is left.
        if (roster_.shared())
            showPlayerChooser();
        else
            switchToPlayer(roster_.players().front().number);
        return;
    }
    if (ui->players->isVisible()) {
        if (roster_.shared())
            showPlayerButtons();
        else
            showHome();
    }
}

void MainWindow::openGrownUps() {
    if (grownUpsDialog_ == nullptr) {
        grownUpsDialog_ = new GrownUpsDialog(this);
        progressSection_ = std::make_unique<StoreProgressSection>(store_);
        grownUpsDialog_->setProgressSection(progressSection_.get());
        grownUpsDialog_->setRoster(rosterReadable_ ? &roster_ : nullptr);
        connectGuarded(grownUpsDialog_, &GrownUpsDialog::rosterChanged, this,
                       [this] { rosterChanged(); });
    }
    grownUpsDialog_->show();
    grownUpsDialog_->raise();
    grownUpsDialog_->activateWindow();
}

// ---- Timers ------------------------------------------------------------------

void MainWindow::pollState() {
    // Each step is reported once while it keeps failing the same way; the
    // others still run, so one bad file cannot stop the rest of the game.
    pollGuard_.run("tokens", [this] {
        if (std::optional<std::string> line = session_.refreshTokens())
            showTokenCount(*line);
    });
    pollGuard_.run("wallpaper", [this] {
        session_.pollWallpaper([this](const std::string& choice) { applyWallpaper(choice); });
    });
    pollGuard_.run("padlocks", [this] { hideBoughtPadlocks(); });
    pollGuard_.run("blank", [this] { scanBlank(); });
}

void MainWindow::applySavedState() {
    startupTimer_->stop();
    hideBoughtPadlocks();
    for (int item = 1; item <= game::kWallpaperItemCount; ++item)
        if (session_.isBought(item))
            boughtMarks_[item - 1]->show();
    if (std::optional<std::string> choice = session_.startupWallpaper())
        applyWallpaper(*choice);
}

void MainWindow::greet() {
    greetingTimer_->stop();
    const int n = options_.drawGreeting ? options_.drawGreeting() : drawFromClock();
    say(QString::fromStdString(game::greeting(n)));
}
