// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/grownupsdialog.h"

#include "assets/art.h"
#include "control/gamecontroller.h"
#include "game/languages.h"
#include "game/players.h"
#include "game/talkmode.h"
#include "runtime/guard.h"
#include "ui/guardedconnect.h"
#include "ui/holdbutton.h"
#include "ui/progresssection.h"
#include "ui/widgets.h"
#include "ui_grownupsdialog.h"

#include <QComboBox>
#include <QEvent>
#include <QIcon>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QToolButton>

namespace {
constexpr QSize kDesignSize(640, 440);

QIcon playerIcon(int picture) {
    return designIcon(QString::fromLatin1(
        art::kPlayerPictures[std::clamp(picture, 1, game::kPlayerPictureCount) - 1]));
}
} // namespace

GrownUpsDialog::GrownUpsDialog(GameController& controller, QWidget* parent)
    : QDialog(parent), controller_(controller) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setObjectName(QStringLiteral("GrownUps"));
    retranslate();
    setWindowIcon(designIcon(QString::fromLatin1(art::kIconGrownups)));
    resize(kDesignSize);
    connectGuarded(&controller_, &GameController::rosterChanged, this, [this] {
        if (isBuilt())
            showPlayers();
    });
}

GrownUpsDialog::~GrownUpsDialog() {
    delete ui_;
}

const game::Roster* GrownUpsDialog::roster() const {
    return controller_.rosterEditable() ? &controller_.roster() : nullptr;
}

void GrownUpsDialog::setProgressSection(ProgressSection* section) {
    progress_ = section;
    if (isBuilt() && progress_ != nullptr) {
        delete ui_->progressplaceholder;
        ui_->progressplaceholder = nullptr;
        progress_->build(ui_->progresstab);
    }
}

Ui::GrownUpsDialog* GrownUpsDialog::ui() {
    if (ui_ == nullptr)
        build();
    return ui_;
}

void GrownUpsDialog::build() {
    ui_ = new Ui::GrownUpsDialog;
    ui_->setupUi(this);
    resize(kDesignSize);
    QFont big = font();
    big.setPixelSize(18);
    ui_->gatetxt->setFont(big);
    ui_->holdbt->setFont(big);

    for (int k = 1; k <= game::kPlayerPictureCount; ++k)
        pictureButton(k)->setIcon(playerIcon(k));
    pictureButton(1)->setChecked(true);
    ui_->confirmpanel->hide();

    connectGuarded(ui_->holdbt, &HoldButton::held, this, [this] { openPage(); });
    connectGuarded(ui_->addbt, &QPushButton::clicked, this, [this] { addPlayer(); });
    connectGuarded(ui_->renamebt, &QPushButton::clicked, this, [this] { renamePlayer(); });
    connectGuarded(ui_->removebt, &QPushButton::clicked, this, [this] { askToRemove(); });
    connectGuarded(ui_->confirmremovebt, &QPushButton::clicked, this, [this] { removePlayer(); });
    connectGuarded(ui_->keepbt, &QPushButton::clicked, this, [this] { keepPlayer(); });
    connectGuarded(ui_->closebt, &QPushButton::clicked, this, [this] { close(); });
    connectGuarded(ui_->languagechoice, &QComboBox::activated, this, [this] { chooseLanguage(); });
    connectGuarded(ui_->talkchoice, &QComboBox::activated, this, [this] { chooseTalkMode(); });
    connectGuarded(ui_->playerlist, &QListWidget::currentRowChanged, this, [this] {
        keepPlayer();
        clearMessage();
        fillFields();
    });
    // Enter in the name field adds the player when none is selected and
    // renames the selected one otherwise.
    connectGuarded(ui_->nameedit, &QLineEdit::returnPressed, this, [this] {
        if (selectedPlayer() == 0)
            addPlayer();
        else
            renamePlayer();
    });
    // The name is cut where the roster would cut it, so what shows is kept.
    ui_->nameedit->setMaxLength(game::kMaxNameLength);
    retranslate();

    if (progress_ != nullptr)
        setProgressSection(progress_);
    showPlayers();
}

QToolButton* GrownUpsDialog::pictureButton(int k) const {
    QToolButton* buttons[game::kPlayerPictureCount] = {ui_->picture_1, ui_->picture_2,
                                                       ui_->picture_3, ui_->picture_4,
                                                       ui_->picture_5, ui_->picture_6};
    return buttons[k - 1];
}

int GrownUpsDialog::chosenPicture() const {
    for (int k = 1; k <= game::kPlayerPictureCount; ++k)
        if (pictureButton(k)->isChecked())
            return k;
    return 1;
}

void GrownUpsDialog::openPage() {
    ui()->pages->setCurrentWidget(ui_->mainpage);
    ui_->tabs->setCurrentWidget(ui_->playerstab);
    ui_->playerlist->setCurrentRow(-1);
    showPlayers();
    fillFields();
    if (roster() == nullptr)
        showMessage([] {
            return tr("The list of players could not be read, so players cannot be changed now.");
        });
    // The first thing to do is type a new player's name, or pick one to change.
    ui_->nameedit->setFocus(Qt::OtherFocusReason);
}

bool GrownUpsDialog::pageOpen() const {
    return isBuilt() && ui_->pages->currentWidget() == ui_->mainpage;
}

int GrownUpsDialog::selectedPlayer() const {
    if (!isBuilt())
        return 0;
    const QListWidgetItem* item = ui_->playerlist->currentItem();
    return item == nullptr ? 0 : item->data(Qt::UserRole).toInt();
}

void GrownUpsDialog::selectPlayer(int number) {
    QListWidget* list = ui()->playerlist;
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->data(Qt::UserRole).toInt() == number)
            list->setCurrentRow(row);
}

void GrownUpsDialog::showPlayers() {
    QListWidget* list = ui_->playerlist;
    const int selected = selectedPlayer();
    const QSignalBlocker quiet(list);
    list->clear();
    if (const game::Roster* players = roster()) {
        for (const game::Player& p : players->players()) {
            auto* item =
                new QListWidgetItem(playerIcon(p.picture), game::playerName(p.number, p.name));
            item->setData(Qt::UserRole, p.number);
            list->addItem(item);
        }
        if (progress_ != nullptr)
            progress_->showPlayers(players->players());
    }
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->data(Qt::UserRole).toInt() == selected)
            list->setCurrentRow(row);
    updateButtons();
}

void GrownUpsDialog::fillFields() {
    const game::Player* player = roster() != nullptr ? roster()->find(selectedPlayer()) : nullptr;
    ui_->nameedit->setText(player != nullptr ? QString::fromStdString(player->name) : QString());
    pictureButton(player != nullptr ? player->picture : 1)->setChecked(true);
    QComboBox* languages = ui_->languagechoice;
    const QString language =
        player != nullptr ? controller_.playerLanguageChoice(player->number) : QString();
    languages->setCurrentIndex(std::max(0, languages->findData(language)));
    QComboBox* talk = ui_->talkchoice;
    const game::TalkMode mode = player != nullptr ? controller_.talkModeChoice(player->number)
                                                  : game::TalkMode::EnglishOnly;
    talk->setCurrentIndex(std::max(0, talk->findData(static_cast<int>(mode))));
    updateButtons();
}

void GrownUpsDialog::listTalkModes() {
    QComboBox* talk = ui_->talkchoice;
    const QSignalBlocker quiet(talk);
    const QVariant chosen = talk->currentData();
    talk->clear();
    for (game::TalkMode mode : game::kTalkModes)
        talk->addItem(tr(game::talkModeName(mode)), static_cast<int>(mode));
    talk->setCurrentIndex(std::max(0, talk->findData(chosen)));
}

void GrownUpsDialog::chooseTalkMode() {
    const int number = selectedPlayer();
    const game::Player* player = roster() != nullptr ? roster()->find(number) : nullptr;
    if (player == nullptr)
        return;
    const auto mode = static_cast<game::TalkMode>(ui_->talkchoice->currentData().toInt());
    if (!rt::guarded([&] { controller_.chooseTalkMode(number, mode); })) {
        fillFields();
        return;
    }
    const QString name = game::playerName(number, player->name);
    showMessage([name, mode] {
        //: %1 is a player's name, %2 one of the choices of "The game speaks:"
        return tr("The game speaks to %1: %2.").arg(name, tr(game::talkModeName(mode)));
    });
}

// "Use the computer's language", English, then every shipped language in its
// own name, so that a grown-up finds theirs whatever the page reads in.
void GrownUpsDialog::listLanguages() {
    QComboBox* languages = ui_->languagechoice;
    const QSignalBlocker quiet(languages);
    const QString chosen = languages->currentData().toString();
    languages->clear();
    languages->addItem(tr("Use the computer's language"), QString());
    languages->addItem(game::languageName(game::kEnglish), game::kEnglish);
    for (const QString& language : game::shippedLanguages())
        languages->addItem(game::languageName(language), language);
    languages->setCurrentIndex(std::max(0, languages->findData(chosen)));
}

void GrownUpsDialog::chooseLanguage() {
    const int number = selectedPlayer();
    const game::Player* player = roster() != nullptr ? roster()->find(number) : nullptr;
    if (player == nullptr)
        return;
    const QString language = ui_->languagechoice->currentData().toString();
    // A file that cannot be written is reported, and the list shows again
    // what the player keeps.
    if (!rt::guarded([&] { controller_.choosePlayerLanguage(number, language); })) {
        fillFields();
        return;
    }
    const QString name = game::playerName(number, player->name);
    if (language.isEmpty())
        showMessage([name] { return tr("%1 plays in the computer's language.").arg(name); });
    else
        showMessage([name, language] {
            //: %1 is a player's name, %2 a language's name in itself ("Deutsch")
            return tr("%1 plays in %2.").arg(name, game::languageName(language));
        });
}

void GrownUpsDialog::updateButtons() {
    const bool selected = selectedPlayer() != 0;
    ui_->renamebt->setEnabled(selected);
    ui_->removebt->setEnabled(selected && roster() != nullptr && roster()->count() > 1);
    ui_->addbt->setEnabled(roster() != nullptr && !roster()->full());
    ui_->languagechoice->setEnabled(selected && roster() != nullptr);
    ui_->talkchoice->setEnabled(selected && roster() != nullptr);
}

void GrownUpsDialog::showMessage(Text text) {
    message_ = std::move(text);
    // Shown afresh, so that a screen reader hears it even when it repeats.
    ui_->messagetxt->hide();
    ui_->messagetxt->setText(message_());
    ui_->messagetxt->show();
}

void GrownUpsDialog::clearMessage() {
    message_ = nullptr;
    ui_->messagetxt->clear();
}

void GrownUpsDialog::addPlayer() {
    if (roster() == nullptr)
        return;
    if (roster()->full()) {
        //: %1 is the most players there can be (more than one)
        showMessage([] { return tr("There can be at most %1 players.").arg(game::kMaxPlayers); });
        return;
    }
    const std::string typed = ui()->nameedit->text().toStdString();
    if (game::cleanName(typed).empty()) {
        showMessage([] { return tr("Please type the new player's name first."); });
        ui_->nameedit->setFocus(Qt::OtherFocusReason);
        return;
    }
    game::Roster changed = *roster();
    int number = 0;
    if (!changed.add(typed, chosenPicture(), &number))
        return;
    controller_.changeRoster(changed);
    selectPlayer(number);
    showMessage([number, name = changed.find(number)->name] {
        //: %1 is the new player's name
        return tr("Added %1.").arg(game::playerName(number, name));
    });
}

void GrownUpsDialog::renamePlayer() {
    const int number = selectedPlayer();
    if (roster() == nullptr || number == 0)
        return;
    const std::string typed = ui_->nameedit->text().toStdString();
    if (game::cleanName(typed).empty()) {
        showMessage([] { return tr("A name cannot be empty. The player keeps their name."); });
        ui_->nameedit->setFocus(Qt::OtherFocusReason);
        return;
    }
    game::Roster changed = *roster();
    if (!changed.rename(number, typed, chosenPicture()))
        return;
    controller_.changeRoster(changed);
    fillFields();
    //: The player's new name and picture were saved
    showMessage([] { return tr("Saved."); });
}

void GrownUpsDialog::askToRemove() {
    const int number = selectedPlayer();
    const game::Player* player = roster() != nullptr ? roster()->find(number) : nullptr;
    if (player == nullptr)
        return;
    if (roster()->count() == 1) {
        showMessage([] { return tr("The last player cannot be removed."); });
        return;
    }
    pendingRemoval_ = number;
    clearMessage();
    ui_->confirmtxt->setText(removalQuestion());
    ui_->confirmpanel->show();
    ui_->keepbt->setFocus(Qt::OtherFocusReason);
}

QString GrownUpsDialog::removalQuestion() const {
    const game::Player* player = roster() != nullptr ? roster()->find(pendingRemoval_) : nullptr;
    if (player == nullptr)
        return {};
    const QString name = game::playerName(pendingRemoval_, player->name);
    // The first player's tokens live in the game's own files, which stay.
    if (pendingRemoval_ == game::kFirstPlayer)
        //: %1 is the player's name
        return tr("Remove %1? Their tokens and purchases stay on this computer.").arg(name);
    //: %1 is the player's name
    return tr("Remove %1? Their tokens and purchases will be deleted.").arg(name);
}

void GrownUpsDialog::keepPlayer() {
    pendingRemoval_ = 0;
    if (isBuilt() && ui_->confirmpanel->isVisible()) {
        ui_->confirmpanel->hide();
        ui_->removebt->setFocus(Qt::OtherFocusReason);
    }
}

void GrownUpsDialog::removePlayer() {
    const int number = pendingRemoval_;
    keepPlayer();
    const game::Player* player = roster() != nullptr ? roster()->find(number) : nullptr;
    if (number == 0 || player == nullptr)
        return;
    const std::string name = player->name;
    controller_.removePlayer(number);
    fillFields();
    showMessage([number, name] {
        //: %1 is the removed player's name
        return tr("Removed %1.").arg(game::playerName(number, name));
    });
}

void GrownUpsDialog::reject() {
    if (isBuilt() && ui_->confirmpanel->isVisible()) {
        keepPlayer();
        return;
    }
    QDialog::reject();
}

void GrownUpsDialog::setVisible(bool visible) {
    if (visible) {
        // Every showing starts at the gate.
        ui()->pages->setCurrentWidget(ui_->gatepage);
        keepPlayer();
        clearMessage();
    }
    QDialog::setVisible(visible);
    if (visible)
        ui_->holdbt->setFocus(Qt::OtherFocusReason);
}

void GrownUpsDialog::showEvent(QShowEvent* event) {
    centreOverParent(this);
    QDialog::showEvent(event);
}

void GrownUpsDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void GrownUpsDialog::retranslate() {
    setWindowTitle(tr("Grown-ups"));
    // The page reads in the computer's language, mirrored as Qt mirrors any
    // window for a language that reads right to left.
    setLayoutDirection(controller_.computerReadsRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    if (!isBuilt())
        return;
    ui_->retranslateUi(this);
    listLanguages();
    listTalkModes();
    // Shown only until the Progress section takes the tab's place.
    if (ui_->progressplaceholder != nullptr)
        ui_->progressplaceholder->setText(tr("Each player's answers will show here."));
    renamePlayersInList();
    if (message_)
        ui_->messagetxt->setText(message_());
    if (pendingRemoval_ != 0)
        ui_->confirmtxt->setText(removalQuestion());
}

void GrownUpsDialog::renamePlayersInList() {
    const game::Roster* players = roster();
    if (players == nullptr)
        return;
    QListWidget* list = ui_->playerlist;
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem* item = list->item(row);
        const int number = item->data(Qt::UserRole).toInt();
        if (const game::Player* p = players->find(number))
            item->setText(game::playerName(number, p->name));
    }
}
