// SPDX-License-Identifier: GPL-3.0-or-later
// The grown-ups' page: a window behind a child gate (a button held down for
// three seconds) where a grown-up adds, renames and removes players, and a
// Progress tab left for what each player has learnt (see progresssection.h).
// Every showing starts at the gate. Its controls are built when it is first
// shown (or first asked for), so that they cost nothing at start-up.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <string>

class GameController;
class ProgressSection;
class QToolButton;
namespace game {
class Roster;
}
namespace Ui {
class GrownUpsDialog;
}

class GrownUpsDialog : public QDialog {
    Q_OBJECT
public:
    // The game whose players the page edits; each change is saved before it
    // is kept. When the roster file could not be read, the page says so and
    // changes nothing.
    explicit GrownUpsDialog(GameController& controller, QWidget* parent = nullptr);
    ~GrownUpsDialog() override;

    // Fills the Progress tab; its build() runs when the page is built.
    void setProgressSection(ProgressSection* section);

    bool isBuilt() const { return ui_ != nullptr; }

    // Past the gate: the players and their progress.
    void openPage();
    bool pageOpen() const;

    // ---- What a grown-up does (each also reachable through its control) ----
    // The name and picture in the fields make a new player.
    void addPlayer();
    // The selected player takes the name and picture in the fields.
    void renamePlayer();
    // Asks first; removePlayer() then removes the selected player.
    void askToRemove();
    void removePlayer();
    void keepPlayer();
    // The number of the player selected in the list; 0 for none.
    int selectedPlayer() const;
    void selectPlayer(int number);

    // Escape answers a question first, then closes the window.
    void reject() override;
    // Builds the controls before the window first shows, so they show with it.
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The controls, built on first use.
    Ui::GrownUpsDialog* ui();
    void build();
    void showPlayers();
    void fillFields();
    void listLanguages();
    void chooseLanguage();
    void listTalkModes();
    void chooseTalkMode();
    // A message is kept as what makes its text, so that it can be said again
    // in another language.
    using Text = std::function<QString()>;
    void showMessage(Text text);
    void clearMessage();
    // The question asked before the player pendingRemoval_ is removed.
    QString removalQuestion() const;
    // The texts set here rather than by the form, in the language of the moment.
    void retranslate();
    // The list's names again, as the roster gives them; nothing else changes.
    void renamePlayersInList();
    void updateButtons();
    int chosenPicture() const;
    QToolButton* pictureButton(int k) const;
    // The roster to show and change; none when its file could not be read.
    const game::Roster* roster() const;

    GameController& controller_;
    Ui::GrownUpsDialog* ui_ = nullptr;
    ProgressSection* progress_ = nullptr;
    int pendingRemoval_ = 0;
    Text message_;
};
