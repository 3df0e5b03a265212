// SPDX-License-Identifier: GPL-3.0-or-later
// The Settings window: four wallpapers, three of them behind padlocks until
// bought. A click only saves the choice; the game's poll picks it up.
// Below them the voice: one of the engine's English voices, its speed and a
// "Try it" button; a change is saved at once and heard from the next text.
// Its controls are built when it is first shown (or first asked for), so that
// they cost nothing at start-up.
#pragma once

#include <QDialog>
#include <string>

class GameController;
class PictureBox;
namespace Ui {
class SettingsDialog;
}

class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    // The game whose purchases open the padlocks, which saves a choice and
    // keeps the player's voice.
    explicit SettingsDialog(GameController& controller, QWidget* parent = nullptr);
    ~SettingsDialog() override;

    bool isBuilt() const { return ui_ != nullptr; }

    // Wallpaper 1-4: saved when the player may have it.
    void chooseWallpaper(int i);

    // Builds the controls before the window first shows, so they show with it.
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The controls, built on first use.
    Ui::SettingsDialog* ui();
    void build();
    PictureBox* wallpaper(int i); // 1..4
    PictureBox* lock(int i);      // 1..3
    // A padlock shows over each wallpaper the player has not bought. Nothing
    // to do while the window has not been built: it shows them when it is.
    void showPadlocks();
    void nameWallpapers();
    // The texts set here rather than by the form, in the language of the moment.
    void retranslate();
    // The voice's controls are the grown-ups' own: they follow the computer's
    // language where the rest of the window follows the player's.
    void retranslateVoiceControls();
    void labelPadlocks();
    // Shows the current player's voice and speed.
    void showVoiceSettings();
    void saveVoiceSettings();

    GameController& controller_;
    Ui::SettingsDialog* ui_ = nullptr;
    bool showingVoice_ = false;
};
