#include "ui/mainwindow.h"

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
#include "ui/settingsdialog.h"
#include "ui/aboutdialog.h"
#include "ui/widgets.h"
#include "ui_mainwindow.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <algorithm>
#include <random>

namespace {

QString fromAnsi(const std::string& bytes) { return QString::fromStdString(rt::ansiToUtf8(bytes)); }

// Centring as the layout expects it: computed in floating point and
// truncated toward zero, so a panel wider than the screen gets a negative Left.
int centred(int screen, int size) { return static_cast<int>(std::trunc(screen / 2.0 - size / 2.0)); }

int drawFromClock() {
    std::mt19937 generator(static_cast<unsigned>(
        std::chrono::system_clock::now().time_since_epoch().count()));
    return std::uniform_int_distribution<int>(0, 4)(generator);
}

template <typename Signal, typename Sender, typename Handler>
void on(MainWindow* form, Sender* sender, Signal signal, Handler handler) {
    QObject::connect(sender, signal, form, [form, handler] { rt::guarded([&] { (form->*handler)(); }); });
}

template <typename Sender, typename Handler>
void onMouse(MainWindow* form, Sender* sender, void (TextLabel::*signal)(QMouseEvent*), Handler handler) {
    QObject::connect(sender, signal, form, [form, handler](QMouseEvent* e) {
        rt::guarded([&] { (form->*handler)(e); });
    });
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
                button->setIcon(QIcon(glyph.toString()));
    }
}

} // namespace

MainWindow::MainWindow(const Options& options, QWidget* parent)
    : QWidget(parent), ui(new Ui::MainWindow), options_(options), speaker_(options.voices) {
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Quillory!"));
    applyPixelFonts(this);
    applyLayoutProperties(this);
    for (PictureBox* shownFirst : {ui->WallpaperA, ui->fade, ui->bookico, ui->dropdown})
        shownFirst->prefetch();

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
    ms1delay = new QTimer(this);
    ms1delay->setInterval(1);
    late5msdelay = new QTimer(this);
    late5msdelay->setInterval(50);
    animdropdown = new QTimer(this);
    animdropdown->setInterval(10);

    connectHandlers();
    wordLabelWidth_ = ui->Label1->width();
    speaker_.onFailingChanged = [this] { showSoundState(); };
    showSoundState();
    rt::guarded([this] { FormCreate(); });

    if (options_.startTimers) {
        QuickCheck->start();
        ms1delay->start();
        // The greeting blocks while it is spoken, so it waits for the first
        // frame: the player sees the home screen while being greeted.
        greetingPending_ = true;
    }
}

bool MainWindow::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    if (greetingPending_ && event->type() == QEvent::Paint) {
        greetingPending_ = false;
        late5msdelay->start();
    }
    return handled;
}

MainWindow::~MainWindow() { delete ui; }

void MainWindow::setWindows(AboutDialog* aboutWindow, SettingsDialog* settingsWindow) {
    about_ = aboutWindow;
    settings_ = settingsWindow;
}

void MainWindow::connectHandlers() {
    connect(QuickCheck, &QTimer::timeout, this, [this] { QuickCheckTimer(); });
    on(this, ms1delay, &QTimer::timeout, &MainWindow::ms1delayTimer);
    on(this, late5msdelay, &QTimer::timeout, &MainWindow::late5msdelayTimer);
    on(this, animdropdown, &QTimer::timeout, &MainWindow::animdropdownTimer);

    on(this, ui->levelselect, &QToolButton::clicked, &MainWindow::levelselectClick);
    on(this, ui->tokenshop, &QToolButton::clicked, &MainWindow::tokenshopClick);
    on(this, ui->exitgame, &QToolButton::clicked, &MainWindow::exitgameClick);
    on(this, ui->SpeedButton2, &QToolButton::clicked, &MainWindow::SpeedButton2Click);
    on(this, ui->returnhome, &QToolButton::clicked, &MainWindow::returnhomeClick);
    on(this, ui->nextlv, &QToolButton::clicked, &MainWindow::nextlvClick);
    on(this, ui->page_nx, &QToolButton::clicked, &MainWindow::page_nxClick);
    on(this, ui->page_pr, &QToolButton::clicked, &MainWindow::page_prClick);
    on(this, ui->verify_bt, &QToolButton::clicked, &MainWindow::verify_btClick);
    on(this, ui->sound, &QToolButton::clicked, &MainWindow::soundClick);
    on(this, ui->disablesoundbt, &QToolButton::clicked, &MainWindow::disablesoundbtClick);
    on(this, ui->enablesound, &QToolButton::clicked, &MainWindow::enablesoundClick);
    on(this, ui->titletxt, &TextLabel::clicked, &MainWindow::titletxtClick);
    on(this, ui->tokensicon, &PictureBox::clicked, &MainWindow::tokensiconClick);
    on(this, ui->tokenstxt, &TextLabel::clicked, &MainWindow::tokenstxtClick);

    on(this, ui->level_button_1, &QToolButton::clicked, &MainWindow::level_button_1Click);
    on(this, ui->level_button_2, &QToolButton::clicked, &MainWindow::level_button_2Click);
    on(this, ui->level_button_3, &QToolButton::clicked, &MainWindow::level_button_3Click);
    on(this, ui->level_button_4, &QToolButton::clicked, &MainWindow::level_button_4Click);
    on(this, ui->level_button_5, &QToolButton::clicked, &MainWindow::level_button_5Click);
    on(this, ui->level_button_6, &QToolButton::clicked, &MainWindow::level_button_6Click);
    on(this, ui->level_button_7, &QToolButton::clicked, &MainWindow::level_button_7Click);
    on(this, ui->level_button_8, &QToolButton::clicked, &MainWindow::level_button_8Click);
    on(this, ui->level_button_9, &QToolButton::clicked, &MainWindow::level_button_9Click);
    on(this, ui->level_button_10, &QToolButton::clicked, &MainWindow::level_button_10Click);

    on(this, ui->imgsel_1, &PictureBox::clicked, &MainWindow::imgsel_1Click);
    on(this, ui->imgsel_2, &PictureBox::clicked, &MainWindow::imgsel_2Click);
    on(this, ui->imgsel_3, &PictureBox::clicked, &MainWindow::imgsel_3Click);
    on(this, ui->imgsel_4, &PictureBox::clicked, &MainWindow::imgsel_4Click);
    on(this, ui->imgsel_5, &PictureBox::clicked, &MainWindow::imgsel_5Click);
    on(this, ui->imgsel_6, &PictureBox::clicked, &MainWindow::imgsel_6Click);
    on(this, ui->imgsel_7, &PictureBox::clicked, &MainWindow::imgsel_7Click);
    on(this, ui->imgsel_8, &PictureBox::clicked, &MainWindow::imgsel_8Click);
    on(this, ui->imgsel_9, &PictureBox::clicked, &MainWindow::imgsel_9Click);
    on(this, ui->imgsel_10, &PictureBox::clicked, &MainWindow::imgsel_10Click);
    on(this, ui->imgsel_11, &PictureBox::clicked, &MainWindow::imgsel_11Click);
    on(this, ui->imgsel_12, &PictureBox::clicked, &MainWindow::imgsel_12Click);
    on(this, ui->imgsel_13, &PictureBox::clicked, &MainWindow::imgsel_13Click);
    on(this, ui->imgsel_14, &PictureBox::clicked, &MainWindow::imgsel_14Click);
    on(this, ui->imgsel_15, &PictureBox::clicked, &MainWindow::imgsel_15Click);

    onMouse(this, ui->wordoption_1, &TextLabel::pressed, &MainWindow::wordoption_1MouseDown);
    onMouse(this, ui->wordoption_2, &TextLabel::pressed, &MainWindow::wordoption_2MouseDown);
    onMouse(this, ui->wordoption_3, &TextLabel::pressed, &MainWindow::wordoption_3MouseDown);
    onMouse(this, ui->wordoption_4, &TextLabel::pressed, &MainWindow::wordoption_4MouseDown);
    onMouse(this, ui->wordoption_5, &TextLabel::pressed, &MainWindow::wordoption_5MouseDown);
    onMouse(this, ui->wordoption_6, &TextLabel::pressed, &MainWindow::wordoption_6MouseDown);
    onMouse(this, ui->wordoption_7, &TextLabel::pressed, &MainWindow::wordoption_7MouseDown);
    onMouse(this, ui->wordoption_8, &TextLabel::pressed, &MainWindow::wordoption_8MouseDown);
    onMouse(this, ui->wordoption_1, &TextLabel::moved, &MainWindow::wordoption_1MouseMove);
    onMouse(this, ui->wordoption_2, &TextLabel::moved, &MainWindow::wordoption_2MouseMove);
    onMouse(this, ui->wordoption_3, &TextLabel::moved, &MainWindow::wordoption_3MouseMove);
    onMouse(this, ui->wordoption_4, &TextLabel::moved, &MainWindow::wordoption_4MouseMove);
    onMouse(this, ui->wordoption_5, &TextLabel::moved, &MainWindow::wordoption_5MouseMove);
    onMouse(this, ui->wordoption_6, &TextLabel::moved, &MainWindow::wordoption_6MouseMove);
    onMouse(this, ui->wordoption_7, &TextLabel::moved, &MainWindow::wordoption_7MouseMove);
    onMouse(this, ui->wordoption_8, &TextLabel::moved, &MainWindow::wordoption_8MouseMove);
    onMouse(this, ui->wordoption_1, &TextLabel::released, &MainWindow::wordoption_1MouseUp);
    onMouse(this, ui->wordoption_2, &TextLabel::released, &MainWindow::wordoption_2MouseUp);
    onMouse(this, ui->wordoption_3, &TextLabel::released, &MainWindow::wordoption_3MouseUp);
    onMouse(this, ui->wordoption_4, &TextLabel::released, &MainWindow::wordoption_4MouseUp);
    onMouse(this, ui->wordoption_5, &TextLabel::released, &MainWindow::wordoption_5MouseUp);
    onMouse(this, ui->wordoption_6, &TextLabel::released, &MainWindow::wordoption_6MouseUp);
    onMouse(this, ui->wordoption_7, &TextLabel::released, &MainWindow::wordoption_7MouseUp);
    onMouse(this, ui->wordoption_8, &TextLabel::released, &MainWindow::wordoption_8MouseUp);

    // All seven buy buttons share one handler that reads the sender's tag.
    for (int i = 1; i <= 7; ++i) {
        FlatButton* button = buyButtons_[i];
        connect(button, &QToolButton::clicked, this, [this, button] { rt::guarded([&] { buyitem(button); }); });
    }

    on(this, ui->dropdown, &PictureBox::clicked, &MainWindow::dropdownClick);
    on(this, ui->sysicon_exit, &PictureBox::clicked, &MainWindow::sysicon_exitClick);
    on(this, ui->sysicon_about, &PictureBox::clicked, &MainWindow::sysicon_aboutClick);
    on(this, ui->sysicon_settings, &PictureBox::clicked, &MainWindow::sysicon_settingsClick);
    on(this, ui->sysicon_reload, &PictureBox::clicked, &MainWindow::sysicon_reloadClick);
    on(this, ui->systemicon_minimise, &PictureBox::clicked, &MainWindow::systemicon_minimiseClick);
}

// ---- Creation, reload, pages -------------------------------------------------

void MainWindow::FormCreate() {
    loadPurchases();
    game::createTree(true);
    game::removeInterruptedSaves();
    fixedPlacements(true);
    screenFit();
    ReloadPages();
}

void MainWindow::sysicon_reloadClick() {
    game::createTree(false);
    fixedPlacements(false);
    screenFit();
    ReloadPages();
}

void MainWindow::fixedPlacements(bool withShop) {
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

QSize MainWindow::screenSize() const {
    if (options_.screenSize)
        return *options_.screenSize;
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->geometry().size() : QSize(1366, 768);
}

void MainWindow::screenFit() {
    const QSize screen = screenSize();
    const int SW = screen.width();
    const int SH = screen.height();
    ui->menusys->move(centred(SW, ui->menusys->width()), ui->menusys->y());
    ui->copyright->move(centred(SW, ui->copyright->width()), SH - ui->copyright->height());
    setGeometry(0, 0, SW, SH);
    ui->WallpaperA->resize(SW, SH);
    ui->Game->move(centred(SW, ui->Game->width()), centred(SH, ui->Game->height()));
}

void MainWindow::ReloadPages() {
    const game::PageView view = game::pageView(page, [](int n) { return game::levelExists(n); });
    for (int k = 1; k <= 10; ++k)
        levelButtons_[k]->setVisible(view.visible[k - 1]);
    for (int k = 1; k <= 10; ++k)
        levelButtons_[k]->setText(QString::fromStdString(view.captions[k - 1]));
    ui->pagetxt->setText(QString::fromStdString(view.pageText));
    ui->page_pr->setEnabled(view.prevEnabled);
    ui->page_nx->setEnabled(view.nextEnabled);
}

void MainWindow::page_nxClick() {
    page = page + 1;
    ReloadPages();
}

void MainWindow::page_prClick() {
    page = page - 1;
    ReloadPages();
}

void MainWindow::openLevelButton(int k) {
    openfolder = game::levelFromCaption(levelButtons_[k]->text().toStdString());
    LoadGame();
}

// ---- Screens -----------------------------------------------------------------

void MainWindow::ShowHome() {
    ui->Shop->hide();
    ui->gamepn->hide();
    ui->levels->hide();
    ui->titletxt->setText(QStringLiteral("Welcome!"));
    ui->levelselect->show();
    ui->bookico->show();
    ui->exitgame->show();
    ui->tokenshop->show();
}

void MainWindow::HideHome() {
    ui->levelselect->hide();
    ui->bookico->hide();
    ui->exitgame->hide();
    ui->tokenshop->hide();
}

void MainWindow::levelselectClick() {
    ui->titletxt->setText(QStringLiteral("Select a Level!"));
    ui->levels->show();
    HideHome();
}

void MainWindow::tokenshopClick() {
    ui->Shop->show();
    HideHome();
    ui->titletxt->setText(QStringLiteral("Token Shop"));
}

void MainWindow::returnhomeClick() {
    ShowHome();
    // The mark's own flag counts: going home hid its panel, not the mark.
    if (!ui->score_good->isHidden())
        addtokens(1);
}

// ---- Levels and the picture exercise -------------------------------------------

void MainWindow::LoadGame() {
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
    pictureLevelOpen_ = false;
    if (kind == game::ExerciseType::Picture) {
        ui->titletxt->setText(QStringLiteral("Select the right Image!"));
        correctbutton = rt::utf8ToInt(reader.nextValue(game::kPictureAnswerColumn));
        currentsound = reader.nextValue(game::kPictureWordColumn);
        pictureLevelOpen_ = true;
        showSoundState();
        gm1loadphotos();
        ui->game1pictures->show();
        ui->game2words->hide();
    }
    if (kind == game::ExerciseType::Sentence) {
        ui->titletxt->setText(QStringLiteral("Complete the proposition"));
        currentsound = reader.nextValue(game::kSentenceSayColumn);
        correctbutton = rt::utf8ToInt(reader.nextValue(game::kSentenceAnswerColumn));
        ui->textbefore->setText(QString::fromStdString(reader.nextValue(game::kSentenceTextColumn)));
        ui->textafter->setText(QString::fromStdString(reader.nextValue(game::kSentenceTextColumn)));
        for (int k = 1; k <= 8; ++k)
            wordOptions_[k]->setText(
                QString::fromStdString(reader.nextValue(game::kSentenceTextColumn)));
        ui->game1pictures->hide();
        ui->game2words->show();
        resetbtpositions();
    }
    reader.close();
}

void MainWindow::gm1loadphotos() {
    std::vector<std::string> paths;
    for (int k = 1; k <= 15; ++k)
        paths.push_back(game::picturePath(openfolder, k));
    game::PictureBatch loaded = game::loadCellPictures(paths, cells_[1]->size());
    for (std::size_t i = 0; i < loaded.images.size(); ++i)
        cells_[i + 1]->setPicture(loaded.images[i]);
    if (loaded.firstError)
        throw *loaded.firstError;
}

void MainWindow::showResult(bool right) {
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

void MainWindow::pictureClicked(int k) { showResult(correctbutton == k); }

void MainWindow::nextlvClick() {
    const int n = game::addTokensSaturating(rt::strToInt(openfolder), 1);
    if (game::levelExists(n)) {
        openfolder = rt::intToStr(n);
        readtxt(QStringLiteral("Great Job!"));
        LoadGame();
    } else {
        readtxt(QStringLiteral("There is no next level. Returning home..."));
        ShowHome();
    }
    addtokens(1);
}

// ---- The sentence exercise ---------------------------------------------------

void MainWindow::resetbtpositions() {
    for (int k = 1; k <= 8; ++k)
        wordOptions_[k]->move(wordOptions_[k]->x(), game::kHomePositions[k - 1].top);
    for (int k = 1; k <= 8; ++k)
        wordOptions_[k]->move(game::kHomePositions[k - 1].left, wordOptions_[k]->y());
}

void MainWindow::wordOptionPressed(int k, QMouseEvent* event) {
    MSDownPos = event->globalPosition().toPoint();
    MSStartPos = wordOptions_[k]->pos();
    drg[k] = true;
}

void MainWindow::wordOptionMoved(int k, QMouseEvent* event) {
    if (!drg[k])
        return;
    TextLabel* option = wordOptions_[k];
    const QPoint cursor = event->globalPosition().toPoint();
    option->move(cursor.x() + MSStartPos.x() - MSDownPos.x(), cursor.y() + MSStartPos.y() - MSDownPos.y());
    option->repaint();
}

void MainWindow::wordOptionReleased(int k, QMouseEvent*) {
    drg[k] = false;
    TextLabel* option = wordOptions_[k];
    if (game::inDropZone(option->x(), option->y()) && alloff) {
        option->move(game::kBlankLeft, game::kBlankTop);
        alloff = false;
    } else {
        option->move(game::kHomePositions[k - 1].left, option->y());
        option->move(option->x(), game::kHomePositions[k - 1].top);
    }
}

void MainWindow::blankScan() {
    std::array<int, 8> tops{};
    for (int k = 1; k <= 8; ++k)
        tops[k - 1] = wordOptions_[k]->y();
    alloff = true;
    currentlyon = game::scanBlank(tops);
    if (currentlyon != 0)
        alloff = false;
}

void MainWindow::verify_btClick() {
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

void MainWindow::readtxt(const QString& text) {
    if (!sounddisable)
        speaker_.say(text.toStdString());
}

void MainWindow::soundClick() { speaker_.say(currentsound); }

void MainWindow::disablesoundbtClick() {
    sounddisable = true;
    showSoundState();
}

void MainWindow::enablesoundClick() {
    if (sounddisable)
        sounddisable = false;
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
    const QString off = sounddisable ? QStringLiteral("Sound off")
                                     : QStringLiteral("No sound: the sound output cannot be opened");
    ui->disablesoundbt->setToolTip(on);
    ui->disablesoundbt->setAccessibleName(on);
    ui->enablesound->setToolTip(off);
    ui->enablesound->setAccessibleName(off);
    ui->enablesound->setVisible(sounddisable || failing);

    QString word = QStringLiteral("Word: ");
    if (failing && pictureLevelOpen_)
        word += QString::fromStdString(currentsound);
    ui->Label1->setText(word);
    ui->Label1->resize(std::max(wordLabelWidth_, ui->Label1->sizeHint().width()), ui->Label1->height());
}

void MainWindow::titletxtClick() { readtxt(ui->titletxt->text()); }
void MainWindow::tokensiconClick() { readtxt(QStringLiteral("You have ") + ui->tokenstxt->text()); }
void MainWindow::tokenstxtClick() { readtxt(QStringLiteral("You have ") + ui->tokenstxt->text()); }

// ---- Tokens and the shop -------------------------------------------------------

void MainWindow::addtokens(int count) {
    tokens = game::addTokensSaturating(tokens, count);
    game::writeTokens(tokens);
}

void MainWindow::removetokens(int count) {
    tokens = game::addTokensSaturating(tokens, -count);
    game::writeTokens(tokens);
}

void MainWindow::writeshopdata() {
    std::array<std::string, 7> marks;
    for (int i = 1; i <= 7; ++i)
        marks[i - 1] = whichwerebought[i];
    game::writeShop(marks);
}

void MainWindow::buyitem(QObject* Sender) {
    const int it = Sender->property("tag").toInt();
    const int price = game::priceOf(it);
    if (tokens >= price) {
        removetokens(price);
        whichwerebought[it] = "1";
        writeshopdata();
        if (it >= 1 && it <= 3) {
            buyButtons_[it]->setEnabled(false);
            boughtMarks_[it]->show();
        }
    } else {
        readtxt(QStringLiteral("Sorry, you dont have enugh tokens."));
    }
}

void MainWindow::loadPurchases() {
    if (auto marks = game::readShop()) {
        for (int i = 1; i <= 7; ++i)
            whichwerebought[i] = (*marks)[i - 1];
    }
    for (int i = 1; i <= 3; ++i)
        if (whichwerebought[i] == "1")
            buyButtons_[i]->setEnabled(false);
}

void MainWindow::refreshTokens() {
    if (auto line = game::readTokenLine()) {
        tokens = rt::strToInt(*line);
        ui->tokenstxt->setText(fromAnsi(*line) + QStringLiteral(" Tokens"));
        // The label grows with its text, as a count of two digits or more needs.
        ui->tokenstxt->resize(std::max(112, ui->tokenstxt->sizeHint().width()), ui->tokenstxt->height());
    }
}

// ---- Wallpaper ---------------------------------------------------------------

void MainWindow::applyWallpaper(const std::string& t) {
    if (settings_ == nullptr)
        return;
    if (t == "1" || t == "2" || t == "3" || t == "4")
        ui->WallpaperA->setPicture(settings_->wallpaper(t[0] - '0')->picture());
}

void MainWindow::wallpaperStep() {
    bool remove = false;
    if (auto t = game::readWallpaperLine()) {
        if (*t != prevtemp) {
            applyWallpaper(*t);
            if (*t == "1" && rt::fileExists(game::wallpaperFile()))
                remove = true;
            update();
        }
        prevtemp = *t;
    }
    if (remove)
        rt::deleteFile(game::wallpaperFile());
}

void MainWindow::padlockStep() {
    if (settings_ == nullptr)
        return;
    for (int i = 1; i <= 3; ++i)
        if (whichwerebought[i] == "1")
            settings_->lock(i)->hide();
}

// ---- Drop-down menu ------------------------------------------------------------

void MainWindow::dropdownClick() {
    if (ui->menusys->y() == -58) {
        modeanim = true;
        animdropdown->start();
    }
    if (ui->menusys->y() == -26) {
        modeanim = false;
        animdropdown->start();
    }
}

void MainWindow::animdropdownTimer() {
    QWidget* menu = ui->menusys;
    menu->move(menu->x(), menu->y() + (modeanim ? 2 : -2));
    const int shown = menu->y() + 58;
    if ((modeanim && shown == 32) || (!modeanim && shown == 0))
        animdropdown->stop();
}

void MainWindow::sysicon_aboutClick() {
    if (about_ != nullptr) {
        about_->show();
        about_->raise();
        about_->activateWindow();
    }
}

void MainWindow::sysicon_settingsClick() {
    if (settings_ != nullptr) {
        settings_->show();
        settings_->raise();
        settings_->activateWindow();
    }
}

// ---- Timers ------------------------------------------------------------------

void MainWindow::QuickCheckTimer() {
    // Each step is reported once while it keeps failing the same way; the
    // others still run, so one bad file cannot stop the rest of the game.
    pollGuard_.run("tokens", [this] { refreshTokens(); });
    pollGuard_.run("wallpaper", [this] { wallpaperStep(); });
    pollGuard_.run("padlocks", [this] { padlockStep(); });
    pollGuard_.run("blank", [this] { blankScan(); });
}

void MainWindow::ms1delayTimer() {
    ms1delay->stop();
    for (int i = 1; i <= 3; ++i) {
        if (whichwerebought[i] == "1") {
            if (settings_ != nullptr)
                settings_->lock(i)->hide();
            boughtMarks_[i]->show();
        }
    }
    if (auto t = game::readWallpaperLine()) {
        if (*t != prevtemp) {
            applyWallpaper(*t);
            update();
        }
    }
}

void MainWindow::late5msdelayTimer() {
    late5msdelay->stop();
    const int n = options_.drawGreeting ? options_.drawGreeting() : drawFromClock();
    readtxt(QString::fromStdString(game::greeting(n)));
}
