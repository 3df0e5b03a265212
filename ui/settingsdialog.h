// SPDX-License-Identifier: GPL-3.0-or-later
// The Settings window: four wallpapers, three of them behind padlocks until
// bought. A click only saves the choice; the main window's poll picks it up.
// Below them the voice: one of the engine's English voices, its speed and a
// "Try it" button; a change is saved at once and heard from the next text.
// Its controls are built when it is first shown (or first asked for), so that
// they cost nothing at start-up.
#pragma once

#include <QDialog>
#include <string>

class MainWindow;
class PictureBox;
namespace game {
class Session;
}
namespace Ui {
class SettingsDialog;
}

class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit SettingsDialog(QWidget* parent = nullptr);
    ~SettingsDialog() override;

    // The session whose purchases open the padlocks and which saves a choice.
    void setSession(game::Session* session) { session_ = session; }
    // The window that speaks and keeps the player's voice settings.
    void setVoiceOwner(MainWindow* owner) { voiceOwner_ = owner; }

    // The controls, built on first use.
    Ui::SettingsDialog* ui();
    bool isBuilt() const { return ui_ != nullptr; }

    PictureBox* wallpaper(int i); // 1..4
    PictureBox* lock(int i);      // 1..3

    // Hides the padlock of every wallpaper the session says is bought. A
    // padlock once hidden is never shown again during the run. Nothing to do
    // while the window has not been built: it applies them when it is.
    void hideBoughtPadlocks();
    // Another player took over: every padlock shows again, and then only
    // that player's purchases open theirs.
    void relockForNewPlayer();
    void chooseWallpaper(int i);
    // Shows the current player's voice and speed.
    void showVoiceSettings();

    // Builds the controls before the window first shows, so they show with it.
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build();
    void nameWallpapers();
    void saveVoiceSettings();

    Ui::SettingsDialog* ui_ = nullptr;
    game::Session* session_ = nullptr;
    MainWindow* voiceOwner_ = nullptr;
    bool showingVoice_ = false;
};
