/*
 * Runs the main game window: it builds the form, wires every signal, and moves between the home
 * screen, level pages, shop and the two kinds of exercise. Handlers read and write shared members
 * such as openfolder, correctbutton, currentlyon, tokens and whichwerebought, while lasting state
 * goes through the game:: functions. A 500 ms timer reads the stored tokens and wallpaper back
 * into the window, refreshes the padlocks and works out which word sits in the blank, so many
 * changes show on the next tick and not at once. Call setWindows before the event loop runs,
 * because the first timer ticks already use settings_.
 */
#include "ui/Quillory_u.h"

#include "game/greetings.h"
#include "game/level.h"
#include "game/pages.h"
#include "game/paths.h"
#include "game/pictures.h"
#include "game/sentence.h"
#include "game/shop.h"
#include "game/state.h"
#include "runtime/convert.h"
#include "runtime/errors.h"
#include "runtime/textencoding.h"
#include "runtime/textfile.h"
#include "ui/Settings_u.h"
#include "ui/about_u.h"
#include "ui/widgets.h"
#include "ui_Quillory_u.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <algorithm>
#include <random>

namespace {

// QString::fromStdString expects UTF-8, so the ANSI bytes have to be converted before they reach
// it.
QString fromAnsi(const std::string& bytes) { return QString::fromStdString(rt::ansiToUtf8(bytes)); }

// Centring as the layout expects it: computed in floating point and
// truncated toward zero, so a panel wider than the screen gets a negative Left.
int centred(int screen, int size) { return static_cast<int>(std::trunc(screen / 2.0 - size / 2.0)); }

// Both ends of the distribution are included, so the result is 0, 1, 2, 3 or 4. It is passed to
// game::greeting as it stands, so the range must match the numbers that function accepts.
int drawFromClock() {
    std::mt19937 generator(static_cast<unsigned>(
        std::chrono::system_clock::now().time_since_epoch().count()));
    return std::uniform_int_distribution<int>(0, 4)(generator);
}

// The form is the context object, so Qt drops the connection when the form is destroyed. The outer
// lambda copies the handler because it outlives this call, and it takes no arguments, so the bool
// of clicked is discarded. Qt does not support exceptions leaving a slot, which is why each
// handler runs inside rt::guarded.
template <typename Signal, typename Sender, typename Handler>
void on(TGameForm* form, Sender* sender, Signal signal, Handler handler) {
    QObject::connect(sender, signal, form, [form, handler] { rt::guarded([&] { (form->*handler)(); }); });
}

// The mouse variant of on(): it passes the event through, since the drag handlers need the cursor
// position.
template <typename Sender, typename Handler>
void onMouse(TGameForm* form, Sender* sender, void (TextLabel::*signal)(QMouseEvent*), Handler handler) {
    QObject::connect(sender, signal, form, [form, handler](QMouseEvent* e) {
        rt::guarded([&] { (form->*handler)(e); });
    });
}

// Applies the dynamic properties that the form file puts on widgets at any depth. A property that
// was never set comes back as an invalid QVariant, which leaves that widget's look alone. It has
// to run after setupUi, when the children exist.
void applyLayoutProperties(QWidget* root) {
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (w->property("hiddenAtStart").toBool())
            w->hide();
        QVariant colour = w->property("color");
        if (colour.isValid()) {
            QPalette p = w->palette();
            p.setColor(QPalette::Window, QColor(colour.toString()));
            w->setPalette(p);
            // A child widget does not paint its Window colour by itself, so without this the
            // colour set above would not show.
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
                button->setIcon(QIcon(glyph.toString()));
    }
}

} // namespace

// The order matters: setupUi creates the widgets, the tables below point at them, connectHandlers
// reads buyButtons_, and FormCreate uses the tables and options_. The timers start last, so no
// tick can meet a half-built form.
TGameForm::TGameForm(const Options& options, QWidget* parent)
    : QWidget(parent), ui(new Ui::TGameForm), options_(options) {
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Quillory!"));
    applyPixelFonts(this);
    applyLayoutProperties(this);
    for (PictureBox* shownFirst : {ui->WallpaperA, ui->fade, ui->bookico, ui->dropdown})
        shownFirst->prefetch();

    // Slot 0 is null in each of these tables, so an index equals the number in the widget's name.
    // Loops over them start at 1, and the zero-based game:: arrays are read with k - 1.
    levelButtons_ = {nullptr,           ui->level_button_1, ui->level_button_2, ui->level_button_3,
                     ui->level_button_4, ui->level_button_5, ui->level_button_6, ui->level_button_7,
                     ui->level_button_8, ui->level_button_9, ui->level_button_10};
    cells_ = {nullptr,       ui->imgsel_1,  ui->imgsel_2,  ui->imgsel_3,  ui->imgsel_4,  ui->imgsel_5,
              ui->imgsel_6,  ui->imgsel_7,  ui->imgsel_8,  ui->imgsel_9,  ui->imgsel_10, ui->imgsel_11,
              ui->imgsel_12, ui->imgsel_13, ui->imgsel_14, ui->imgsel_15};
    wordOptions_ = {nullptr,           ui->wordoption_1, ui->wordoption_2, ui->wordoption_3,
                    ui->wordoption_4, ui->wordoption_5, ui->wordoption_6, ui->wordoption_7,
                    ui->wordoption_8};
    buyButtons_ = {nullptr, ui->buy1, ui->buy2, ui->buy3, ui->buy4, ui->buy5, ui->buy6, ui->buy7};
    boughtMarks_ = {nullptr, ui->bought_1, ui->bought_2, ui->bought_3};

    QuickCheck = new QTimer(this);
    QuickCheck->setInterval(500);
    // This fires on the first turns of the event loop, after the constructor has returned, which
    // leaves the caller time to call setWindows.
    ms1delay = new QTimer(this);
    ms1delay->setInterval(1);
    late5msdelay = new QTimer(this);
    late5msdelay->setInterval(50);
    animdropdown = new QTimer(this);
    animdropdown->setInterval(10);

    connectHandlers();
    rt::guarded([this] { FormCreate(); });

    if (options_.startTimers) {
        QuickCheck->start();
        ms1delay->start();
        // The greeting blocks while it is spoken, so it waits for the first
        // frame: the player sees the home screen while being greeted.
        greetingPending_ = true;
    }
}

// The base class handles the paint first and only then does the 50 ms timer start, so the greeting
// follows a drawn frame. Clearing the flag makes this happen for the first paint alone.
bool TGameForm::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    if (greetingPending_ && event->type() == QEvent::Paint) {
        greetingPending_ = false;
        late5msdelay->start();
    }
    return handled;
}

// Frees only the struct of pointers; the widgets are children of the form, and QWidget deletes
// them.
TGameForm::~TGameForm() { delete ui; }

// The form keeps plain pointers and does not delete these windows. wallpaperStep records an id as
// seen even while settings_ is null, so a window set after that tick would not bring the stored
// wallpaper until the id changes.
void TGameForm::setWindows(Tabout* aboutWindow, TSettings* settingsWindow) {
    about_ = aboutWindow;
    settings_ = settingsWindow;
}

void TGameForm::connectHandlers() {
    // Connected without rt::guarded because QuickCheckTimer runs each of its steps under
    // pollGuard_.
    connect(QuickCheck, &QTimer::timeout, this, [this] { QuickCheckTimer(); });
    on(this, ms1delay, &QTimer::timeout, &TGameForm::ms1delayTimer);
    on(this, late5msdelay, &QTimer::timeout, &TGameForm::late5msdelayTimer);
    on(this, animdropdown, &QTimer::timeout, &TGameForm::animdropdownTimer);

    on(this, ui->levelselect, &QToolButton::clicked, &TGameForm::levelselectClick);
    on(this, ui->tokenshop, &QToolButton::clicked, &TGameForm::tokenshopClick);
    on(this, ui->exitgame, &QToolButton::clicked, &TGameForm::exitgameClick);
    on(this, ui->SpeedButton2, &QToolButton::clicked, &TGameForm::SpeedButton2Click);
    on(this, ui->returnhome, &QToolButton::clicked, &TGameForm::returnhomeClick);
    on(this, ui->nextlv, &QToolButton::clicked, &TGameForm::nextlvClick);
    on(this, ui->page_nx, &QToolButton::clicked, &TGameForm::page_nxClick);
    on(this, ui->page_pr, &QToolButton::clicked, &TGameForm::page_prClick);
    on(this, ui->verify_bt, &QToolButton::clicked, &TGameForm::verify_btClick);
    on(this, ui->sound, &QToolButton::clicked, &TGameForm::soundClick);
    on(this, ui->disablesoundbt, &QToolButton::clicked, &TGameForm::disablesoundbtClick);
    on(this, ui->enablesound, &QToolButton::clicked, &TGameForm::enablesoundClick);
    on(this, ui->titletxt, &TextLabel::clicked, &TGameForm::titletxtClick);
    on(this, ui->tokensicon, &PictureBox::clicked, &TGameForm::tokensiconClick);
    on(this, ui->tokenstxt, &TextLabel::clicked, &TGameForm::tokenstxtClick);

    on(this, ui->level_button_1, &QToolButton::clicked, &TGameForm::level_button_1Click);
    on(this, ui->level_button_2, &QToolButton::clicked, &TGameForm::level_button_2Click);
    on(this, ui->level_button_3, &QToolButton::clicked, &TGameForm::level_button_3Click);
    on(this, ui->level_button_4, &QToolButton::clicked, &TGameForm::level_button_4Click);
    on(this, ui->level_button_5, &QToolButton::clicked, &TGameForm::level_button_5Click);
    on(this, ui->level_button_6, &QToolButton::clicked, &TGameForm::level_button_6Click);
    on(this, ui->level_button_7, &QToolButton::clicked, &TGameForm::level_button_7Click);
    on(this, ui->level_button_8, &QToolButton::clicked, &TGameForm::level_button_8Click);
    on(this, ui->level_button_9, &QToolButton::clicked, &TGameForm::level_button_9Click);
    on(this, ui->level_button_10, &QToolButton::clicked, &TGameForm::level_button_10Click);

    on(this, ui->imgsel_1, &PictureBox::clicked, &TGameForm::imgsel_1Click);
    on(this, ui->imgsel_2, &PictureBox::clicked, &TGameForm::imgsel_2Click);
    on(this, ui->imgsel_3, &PictureBox::clicked, &TGameForm::imgsel_3Click);
    on(this, ui->imgsel_4, &PictureBox::clicked, &TGameForm::imgsel_4Click);
    on(this, ui->imgsel_5, &PictureBox::clicked, &TGameForm::imgsel_5Click);
    on(this, ui->imgsel_6, &PictureBox::clicked, &TGameForm::imgsel_6Click);
    on(this, ui->imgsel_7, &PictureBox::clicked, &TGameForm::imgsel_7Click);
    on(this, ui->imgsel_8, &PictureBox::clicked, &TGameForm::imgsel_8Click);
    on(this, ui->imgsel_9, &PictureBox::clicked, &TGameForm::imgsel_9Click);
    on(this, ui->imgsel_10, &PictureBox::clicked, &TGameForm::imgsel_10Click);
    on(this, ui->imgsel_11, &PictureBox::clicked, &TGameForm::imgsel_11Click);
    on(this, ui->imgsel_12, &PictureBox::clicked, &TGameForm::imgsel_12Click);
    on(this, ui->imgsel_13, &PictureBox::clicked, &TGameForm::imgsel_13Click);
    on(this, ui->imgsel_14, &PictureBox::clicked, &TGameForm::imgsel_14Click);
    on(this, ui->imgsel_15, &PictureBox::clicked, &TGameForm::imgsel_15Click);

    onMouse(this, ui->wordoption_1, &TextLabel::pressed, &TGameForm::wordoption_1MouseDown);
    onMouse(this, ui->wordoption_2, &TextLabel::pressed, &TGameForm::wordoption_2MouseDown);
    onMouse(this, ui->wordoption_3, &TextLabel::pressed, &TGameForm::wordoption_3MouseDown);
    onMouse(this, ui->wordoption_4, &TextLabel::pressed, &TGameForm::wordoption_4MouseDown);
    onMouse(this, ui->wordoption_5, &TextLabel::pressed, &TGameForm::wordoption_5MouseDown);
    onMouse(this, ui->wordoption_6, &TextLabel::pressed, &TGameForm::wordoption_6MouseDown);
    onMouse(this, ui->wordoption_7, &TextLabel::pressed, &TGameForm::wordoption_7MouseDown);
    onMouse(this, ui->wordoption_8, &TextLabel::pressed, &TGameForm::wordoption_8MouseDown);
    onMouse(this, ui->wordoption_1, &TextLabel::moved, &TGameForm::wordoption_1MouseMove);
    onMouse(this, ui->wordoption_2, &TextLabel::moved, &TGameForm::wordoption_2MouseMove);
    onMouse(this, ui->wordoption_3, &TextLabel::moved, &TGameForm::wordoption_3MouseMove);
    onMouse(this, ui->wordoption_4, &TextLabel::moved, &TGameForm::wordoption_4MouseMove);
    onMouse(this, ui->wordoption_5, &TextLabel::moved, &TGameForm::wordoption_5MouseMove);
    onMouse(this, ui->wordoption_6, &TextLabel::moved, &TGameForm::wordoption_6MouseMove);
    onMouse(this, ui->wordoption_7, &TextLabel::moved, &TGameForm::wordoption_7MouseMove);
    onMouse(this, ui->wordoption_8, &TextLabel::moved, &TGameForm::wordoption_8MouseMove);
    onMouse(this, ui->wordoption_1, &TextLabel::released, &TGameForm::wordoption_1MouseUp);
    onMouse(this, ui->wordoption_2, &TextLabel::released, &TGameForm::wordoption_2MouseUp);
    onMouse(this, ui->wordoption_3, &TextLabel::released, &TGameForm::wordoption_3MouseUp);
    onMouse(this, ui->wordoption_4, &TextLabel::released, &TGameForm::wordoption_4MouseUp);
    onMouse(this, ui->wordoption_5, &TextLabel::released, &TGameForm::wordoption_5MouseUp);
    onMouse(this, ui->wordoption_6, &TextLabel::released, &TGameForm::wordoption_6MouseUp);
    onMouse(this, ui->wordoption_7, &TextLabel::released, &TGameForm::wordoption_7MouseUp);
    onMouse(this, ui->wordoption_8, &TextLabel::released, &TGameForm::wordoption_8MouseUp);

    // All seven buy buttons share one handler that reads the sender's tag.
    for (int i = 1; i <= 7; ++i) {
        // A local pointer copied into the lambda gives each connection its own button.
        FlatButton* button = buyButtons_[i];
        connect(button, &QToolButton::clicked, this, [this, button] { rt::guarded([&] { buyitem(button); }); });
    }

    on(this, ui->dropdown, &PictureBox::clicked, &TGameForm::dropdownClick);
    on(this, ui->sysicon_exit, &PictureBox::clicked, &TGameForm::sysicon_exitClick);
    on(this, ui->sysicon_about, &PictureBox::clicked, &TGameForm::sysicon_aboutClick);
    on(this, ui->sysicon_settings, &PictureBox::clicked, &TGameForm::sysicon_settingsClick);
    on(this, ui->sysicon_reload, &PictureBox::clicked, &TGameForm::sysicon_reloadClick);
    on(this, ui->systemicon_minimise, &PictureBox::clicked, &TGameForm::systemicon_minimiseClick);
}

// ---- Creation, reload, pages -------------------------------------------------

void TGameForm::FormCreate() {
    // The saved marks fill whichwerebought here, before any timer runs. ReloadPages comes last
    // because the page view asks which levels exist, and that follows createTree.
    loadPurchases();
    game::createTree(true);
    game::removeInterruptedSaves();
    fixedPlacements(true);
    screenFit();
    ReloadPages();
}

// Looks at the level folders again without leaving the current page. Purchases are not reloaded,
// and passing false keeps the shop panel and the title as they are.
void TGameForm::sysicon_reloadClick() {
    game::createTree(false);
    fixedPlacements(false);
    screenFit();
    ReloadPages();
}

// Only the left edges are fixed here; each y stays as the layout gave it. The shop and the title
// are set at creation only, so a reload does not replace the title of the screen the player is on.
void TGameForm::fixedPlacements(bool withShop) {
    ui->levels->move(120, ui->levels->y());
    ui->levelselect->move(384, ui->levelselect->y());
    ui->levels->setFrameShape(QFrame::NoFrame);
    ui->gamepn->setFrameShape(QFrame::NoFrame);
    if (withShop)
        ui->Shop->setFrameShape(QFrame::NoFrame);
    ui->gamepn->move(24, ui->gamepn->y());
    ui->bookico->move(464, ui->bookico->y());
    if (withShop) {
        ui->Shop->move(25, ui->Shop->y());
        ui->titletxt->setText(QStringLiteral("Welcome!"));
    }
    ui->game1pictures->move(40, ui->game1pictures->y());
}

// A size given in the options wins over the real screen. With no primary screen the fallback is
// 1366 by 768, so screenFit always has numbers to work with.
QSize TGameForm::screenSize() const {
    if (options_.screenSize)
        return *options_.screenSize;
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->geometry().size() : QSize(1366, 768);
}

// Spreads the window and wallpaper over the screen and centres the panels on it. On a screen 1366
// wide, a panel of 1001 gets 683 - 500.5 = 182.5, cut to 182, and one of 1401 gets -17.5, cut to
// -17.
void TGameForm::screenFit() {
    const QSize screen = screenSize();
    const int SW = screen.width();
    const int SH = screen.height();
    // Only x changes, since y holds how far the drop-down menu is open and dropdownClick compares
    // it with exact values.
    ui->menusys->move(centred(SW, ui->menusys->width()), ui->menusys->y());
    ui->copyright->move(centred(SW, ui->copyright->width()), SH - ui->copyright->height());
    setGeometry(0, 0, SW, SH);
    ui->WallpaperA->resize(SW, SH);
    ui->Game->move(centred(SW, ui->Game->width()), centred(SH, ui->Game->height()));
}

// Brings the ten level buttons and the page controls in line with the current page. Call it after
// each change of page or of the level folders, as nothing else here refreshes them.
void TGameForm::ReloadPages() {
    const game::PageView view = game::pageView(page, [](int n) { return game::levelExists(n); });
    for (int k = 1; k <= 10; ++k)
        levelButtons_[k]->setVisible(view.visible[k - 1]);
    for (int k = 1; k <= 10; ++k)
        levelButtons_[k]->setText(QString::fromStdString(view.captions[k - 1]));
    ui->pagetxt->setText(QString::fromStdString(view.pageText));
    // These two states are what keeps page in range, since page_nxClick and page_prClick change it
    // without a check.
    ui->page_pr->setEnabled(view.prevEnabled);
    ui->page_nx->setEnabled(view.nextEnabled);
}

void TGameForm::page_nxClick() {
    page = page + 1;
    ReloadPages();
}

void TGameForm::page_prClick() {
    page = page - 1;
    ReloadPages();
}

// The level comes from the button's caption and not from page and k, so the captions made by
// game::pageView must stay in a form that game::levelFromCaption can read.
void TGameForm::openLevelButton(int k) {
    openfolder = game::levelFromCaption(levelButtons_[k]->text().toStdString());
    LoadGame();
}

// ---- Screens -----------------------------------------------------------------

void TGameForm::ShowHome() {
    ui->Shop->hide();
    ui->gamepn->hide();
    ui->levels->hide();
    ui->titletxt->setText(QStringLiteral("Welcome!"));
    ui->levelselect->show();
    ui->bookico->show();
    ui->exitgame->show();
    ui->tokenshop->show();
}

void TGameForm::HideHome() {
    ui->levelselect->hide();
    ui->bookico->hide();
    ui->exitgame->hide();
    ui->tokenshop->hide();
}

void TGameForm::levelselectClick() {
    ui->titletxt->setText(QStringLiteral("Select a Level!"));
    ui->levels->show();
    HideHome();
}

void TGameForm::tokenshopClick() {
    ui->Shop->show();
    HideHome();
    ui->titletxt->setText(QStringLiteral("Token Shop"));
}

void TGameForm::returnhomeClick() {
    ShowHome();
    // The mark's own flag counts: going home hid its panel, not the mark.
    if (!ui->score_good->isHidden())
        addtokens(1);
}

// ---- Levels and the picture exercise -------------------------------------------

void TGameForm::LoadGame() {
    readtxt(QStringLiteral("Level ") + QString::fromStdString(openfolder));
    ui->score_good->hide();
    ui->score_bad->hide();
    ui->Scoretxt->hide();
    ui->nextlv->hide();
    ui->levels->hide();
    ui->gamepn->show();

    game::LevelReader reader(openfolder);
    const std::string type = reader.nextValue(game::kTypeColumn);
    const game::ExerciseType kind = game::typeOf(type);
    if (kind == game::ExerciseType::Picture) {
        ui->titletxt->setText(QStringLiteral("Select the right Image!"));
        // For pictures the answer is the number of the right cell, 1 to 15, which pictureClicked
        // compares with the cell clicked.
        correctbutton = rt::utf8ToInt(reader.nextValue(game::kPictureAnswerColumn));
        currentsound = reader.nextValue(game::kPictureWordColumn);
        gm1loadphotos();
        ui->game1pictures->show();
        ui->game2words->hide();
    }
    if (kind == game::ExerciseType::Sentence) {
        ui->titletxt->setText(QStringLiteral("Complete the proposition"));
        currentsound = reader.nextValue(game::kSentenceSayColumn);
        correctbutton = rt::utf8ToInt(reader.nextValue(game::kSentenceAnswerColumn));
        // Ten reads of the same column follow, each giving the next text: the part before the
        // blank, the part after it, then the eight options. Changing the order of the calls would
        // put texts in the wrong labels.
        ui->textbefore->setText(QString::fromStdString(reader.nextValue(game::kSentenceTextColumn)));
        ui->textafter->setText(QString::fromStdString(reader.nextValue(game::kSentenceTextColumn)));
        for (int k = 1; k <= 8; ++k)
            wordOptions_[k]->setText(
                QString::fromStdString(reader.nextValue(game::kSentenceTextColumn)));
        ui->game1pictures->hide();
        ui->game2words->show();
        // The last sentence may have left an option in the blank, so all eight go back to their
        // home places.
        resetbtpositions();
    }
    reader.close();
}

// Loads the fifteen pictures as one batch, all at the size of the first cell, so the cells need to
// share one size. Image i goes to cell i + 1, because cells_ counts from 1.
void TGameForm::gm1loadphotos() {
    std::vector<std::string> paths;
    for (int k = 1; k <= 15; ++k)
        paths.push_back(game::picturePath(openfolder, k));
    game::PictureBatch loaded = game::loadCellPictures(paths, cells_[1]->size());
    for (std::size_t i = 0; i < loaded.images.size(); ++i)
        cells_[i + 1]->setPicture(loaded.images[i]);
    // Thrown only after the loop, so the pictures the batch did return are already in their cells
    // when the error is reported.
    if (loaded.firstError)
        throw *loaded.firstError;
}

void TGameForm::showResult(bool right) {
    if (right) {
        ui->score_good->show();
        ui->score_bad->hide();
        ui->Scoretxt->setText(QStringLiteral("Correct!"));
        ui->Scoretxt->show();
        ui->nextlv->show();
    } else {
        ui->score_good->hide();
        ui->score_bad->show();
        ui->Scoretxt->setText(QStringLiteral("Try Again!"));
        ui->Scoretxt->show();
    }
}

void TGameForm::pictureClicked(int k) { showResult(correctbutton == k); }

// Moves on to the next level number, so openfolder "3" gives n = 4 and then "4". If that level
// does not exist, the player is told and sent home.
void TGameForm::nextlvClick() {
    const int n = game::addTokensSaturating(rt::strToInt(openfolder), 1);
    if (game::levelExists(n)) {
        openfolder = rt::intToStr(n);
        readtxt(QStringLiteral("Great Job!"));
        LoadGame();
    } else {
        readtxt(QStringLiteral("There is no next level. Returning home..."));
        ShowHome();
    }
    // The token for the finished level is paid on both paths, whether or not a next level exists.
    addtokens(1);
}

// ---- The sentence exercise ---------------------------------------------------

void TGameForm::resetbtpositions() {
    for (int k = 1; k <= 8; ++k)
        wordOptions_[k]->move(wordOptions_[k]->x(), game::kHomePositions[k - 1].top);
    for (int k = 1; k <= 8; ++k)
        wordOptions_[k]->move(game::kHomePositions[k - 1].left, wordOptions_[k]->y());
}

// Remembers where the cursor and the option were when the drag began. Positions are global because
// the label moves under the cursor, which would shift coordinates measured from the label itself.
void TGameForm::wordOptionPressed(int k, QMouseEvent* event) {
    MSDownPos = event->globalPosition().toPoint();
    MSStartPos = wordOptions_[k]->pos();
    drg[k] = true;
}

void TGameForm::wordOptionMoved(int k, QMouseEvent* event) {
    // Move events can also arrive without a press on this option, and those must not drag it.
    if (!drg[k])
        return;
    TextLabel* option = wordOptions_[k];
    const QPoint cursor = event->globalPosition().toPoint();
    // The option moves as far as the cursor has moved since the press. Pressed at (500, 400) with
    // the option at (100, 300), a cursor at (520, 390) puts it at 520 + 100 - 500 = 120 and 390 +
    // 300 - 400 = 290.
    option->move(cursor.x() + MSStartPos.x() - MSDownPos.x(), cursor.y() + MSStartPos.y() - MSDownPos.y());
    option->repaint();
}

// Snaps the option exactly onto the blank if it was dropped in the zone and the blank is free;
// otherwise it goes back to its home place.
void TGameForm::wordOptionReleased(int k, QMouseEvent*) {
    drg[k] = false;
    TextLabel* option = wordOptions_[k];
    if (game::inDropZone(option->x(), option->y()) && alloff) {
        option->move(game::kBlankLeft, game::kBlankTop);
        // Marks the blank as taken at once. Without this a second option could land on the first
        // before the next blankScan.
        alloff = false;
    } else {
        option->move(game::kHomePositions[k - 1].left, option->y());
        option->move(option->x(), game::kHomePositions[k - 1].top);
    }
}

// Works out from the tops alone which option fills the blank, 0 meaning none. This is where
// currentlyon gets its value, which verify_btClick compares with the answer. alloff is rebuilt on
// each scan, so the blank becomes free again after its option has left.
void TGameForm::blankScan() {
    std::array<int, 8> tops{};
    for (int k = 1; k <= 8; ++k)
        tops[k - 1] = wordOptions_[k]->y();
    alloff = true;
    currentlyon = game::scanBlank(tops);
    if (currentlyon != 0)
        alloff = false;
}

// A right answer shares showResult with the picture exercise. A wrong one is spelled out here
// because it is also spoken, with the mark changed before the speech and the text after it.
void TGameForm::verify_btClick() {
    if (currentlyon == correctbutton) {
        showResult(true);
        return;
    }
    ui->score_good->hide();
    ui->score_bad->show();
    readtxt(QStringLiteral("Sorry, but thats not right."));
    ui->Scoretxt->setText(QStringLiteral("Try Again!"));
    ui->Scoretxt->show();
}

// ---- Speech ----------------------------------------------------------------

void TGameForm::speakText(const QString& text) {
    if (options_.voices == nullptr)
        throw rt::ESpeechError("No speech engine is available", speech::kVoiceProgId);
    std::unique_ptr<speech::Voice> voice = options_.voices->create(speech::kVoiceProgId);
    voice->speak(text.toStdString());
}

// The muted form of speakText, used for titles, messages and greetings.
void TGameForm::readtxt(const QString& text) {
    if (!sounddisable)
        speakText(text);
}

// Calls speakText directly, so the word of the exercise is spoken on request even while
// sounddisable is set.
void TGameForm::soundClick() { speakText(QString::fromStdString(currentsound)); }

void TGameForm::disablesoundbtClick() {
    sounddisable = true;
    ui->enablesound->show();
}

void TGameForm::enablesoundClick() {
    sounddisable = false;
    ui->enablesound->hide();
}

void TGameForm::titletxtClick() { readtxt(ui->titletxt->text()); }
// The label already ends in " Tokens", so a count of 12 is read as "You have 12 Tokens".
void TGameForm::tokensiconClick() { readtxt(QStringLiteral("You have ") + ui->tokenstxt->text()); }
void TGameForm::tokenstxtClick() { readtxt(QStringLiteral("You have ") + ui->tokenstxt->text()); }

// ---- Tokens and the shop -------------------------------------------------------

void TGameForm::addtokens(int count) {
    tokens = game::addTokensSaturating(tokens, count);
    game::writeTokens(tokens);
}

void TGameForm::removetokens(int count) {
    tokens = game::addTokensSaturating(tokens, -count);
    game::writeTokens(tokens);
}

// Stores all seven marks together, shifting them from the 1-based whichwerebought to a zero-based
// array.
void TGameForm::writeshopdata() {
    std::array<std::string, 7> marks;
    for (int i = 1; i <= 7; ++i)
        marks[i - 1] = whichwerebought[i];
    game::writeShop(marks);
}

// The item number comes from the button's "tag" property, and it indexes the price, the mark and
// the button tables, so the form must give each buy button its own tag from 1 to 7.
void TGameForm::buyitem(QObject* Sender) {
    const int it = Sender->property("tag").toInt();
    const int price = game::priceOf(it);
    // A balance equal to the price is enough: 50 tokens buy an item priced 50 and leave 0.
    if (tokens >= price) {
        removetokens(price);
        whichwerebought[it] = "1";
        writeshopdata();
        // Items 1 to 3 can be bought once, so their button is switched off and their mark shown.
        // The buttons of items 4 to 7 stay enabled.
        if (it >= 1 && it <= 3) {
            buyButtons_[it]->setEnabled(false);
            boughtMarks_[it]->show();
        }
    } else {
        readtxt(QStringLiteral("Sorry, you dont have enugh tokens."));
    }
}

// With no stored shop data the marks stay as they are. Only the buy buttons are set here; the
// bought marks and the padlocks follow in ms1delayTimer.
void TGameForm::loadPurchases() {
    if (auto marks = game::readShop()) {
        for (int i = 1; i <= 7; ++i)
            whichwerebought[i] = (*marks)[i - 1];
    }
    for (int i = 1; i <= 3; ++i)
        if (whichwerebought[i] == "1")
            buyButtons_[i]->setEnabled(false);
}

// The stored line is the source of truth and overwrites the count in memory. It is parsed before
// the label changes, so if the conversion throws, the last text stays on screen.
void TGameForm::refreshTokens() {
    if (auto line = game::readTokenLine()) {
        tokens = rt::strToInt(*line);
        ui->tokenstxt->setText(fromAnsi(*line) + QStringLiteral(" Tokens"));
        // The label grows with its text, as a count of two digits or more needs.
        ui->tokenstxt->resize(std::max(112, ui->tokenstxt->sizeHint().width()), ui->tokenstxt->height());
    }
}

// ---- Wallpaper ---------------------------------------------------------------

void TGameForm::applyWallpaper(const std::string& t) {
    if (settings_ == nullptr)
        return;
    if (t == "1" || t == "2" || t == "3" || t == "4")
        ui->WallpaperA->setPicture(settings_->wallpaper(t[0] - '0')->picture());
}

// Picks up the id that the settings window stores. Comparing it with prevtemp means the picture is
// set only when the id changes and not on each tick.
void TGameForm::wallpaperStep() {
    bool remove = false;
    if (auto t = game::readWallpaperLine()) {
        if (*t != prevtemp) {
            applyWallpaper(*t);
            if (*t == "1" && rt::fileExists(game::wallpaperFile()))
                remove = true;
            update();
        }
        // Recorded after the picture is applied, so if applying it throws, the next tick sees a
        // difference and tries again.
        prevtemp = *t;
    }
    // The stored choice is deleted only for wallpaper "1", and only after prevtemp has been
    // updated.
    if (remove)
        rt::deleteFile(game::wallpaperFile());
}

// A purchase is made in this window but its padlock sits in the settings window, so the two are
// matched on each tick. Hiding a padlock that is already hidden has no effect.
void TGameForm::padlockStep() {
    if (settings_ == nullptr)
        return;
    for (int i = 1; i <= 3; ++i)
        if (whichwerebought[i] == "1")
            settings_->lock(i)->hide();
}

// ---- Drop-down menu ------------------------------------------------------------

void TGameForm::dropdownClick() {
    if (ui->menusys->y() == -58) {
        modeanim = true;
        animdropdown->start();
    }
    if (ui->menusys->y() == -26) {
        modeanim = false;
        animdropdown->start();
    }
}

void TGameForm::animdropdownTimer() {
    QWidget* menu = ui->menusys;
    menu->move(menu->x(), menu->y() + (modeanim ? 2 : -2));
    // Shown runs from 0 (closed) to 32 (open), so a full slide takes 16 steps of 2. The timer
    // stops only on an exact match: a step that does not divide 32, such as 3, would run past the
    // end.
    const int shown = menu->y() + 58;
    if ((modeanim && shown == 32) || (!modeanim && shown == 0))
        animdropdown->stop();
}

void TGameForm::sysicon_aboutClick() {
    if (about_ != nullptr) {
        about_->show();
        // Showing a window that is already open does not bring it forward, so it is also raised
        // and activated.
        about_->raise();
        about_->activateWindow();
    }
}

void TGameForm::sysicon_settingsClick() {
    if (settings_ != nullptr) {
        settings_->show();
        settings_->raise();
        settings_->activateWindow();
    }
}

// ---- Timers ------------------------------------------------------------------

void TGameForm::QuickCheckTimer() {
    // Each step is reported once while it keeps failing the same way; the
    // others still run, so one bad file cannot stop the rest of the game.
    pollGuard_.run("tokens", [this] { refreshTokens(); });
    pollGuard_.run("wallpaper", [this] { wallpaperStep(); });
    pollGuard_.run("padlocks", [this] { padlockStep(); });
    pollGuard_.run("blank", [this] { blankScan(); });
}

void TGameForm::ms1delayTimer() {
    // Stopping first turns the repeating timer into a single shot, even if a later line throws.
    ms1delay->stop();
    for (int i = 1; i <= 3; ++i) {
        if (whichwerebought[i] == "1") {
            if (settings_ != nullptr)
                settings_->lock(i)->hide();
            boughtMarks_[i]->show();
        }
    }
    // Applies the stored wallpaper without waiting for the first 500 ms tick. prevtemp is left
    // alone, so wallpaperStep still sees the id as new and does its own bookkeeping.
    if (auto t = game::readWallpaperLine()) {
        if (*t != prevtemp) {
            applyWallpaper(*t);
            update();
        }
    }
}

void TGameForm::late5msdelayTimer() {
    // Speech blocks, so the timer is stopped before it and the greeting cannot be started twice.
    late5msdelay->stop();
    // A caller can supply drawGreeting to choose the number; otherwise it is drawn from the clock.
    const int n = options_.drawGreeting ? options_.drawGreeting() : drawFromClock();
    readtxt(QString::fromStdString(game::greeting(n)));
}
