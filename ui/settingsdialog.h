// The Settings window: four wallpapers, three of them behind padlocks until
// bought. A click only writes the choice to the wallpaper file; the main
// window's poll picks it up.
#pragma once

#include <QDialog>
#include <string>

class PictureBox;
namespace Ui {
class SettingsDialog;
}

class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit SettingsDialog(QWidget* parent = nullptr);
    ~SettingsDialog() override;

    Ui::SettingsDialog* ui;

    PictureBox* wallpaper(int i) const; // 1..4
    PictureBox* lock(int i) const;      // 1..3

    void SetWallpaper(const std::string& id);
    void wallpaper_1Click() { SetWallpaper("1"); }
    void wallpaper_2Click() { SetWallpaper("2"); }
    void wallpaper_3Click() { SetWallpaper("3"); }
    void wallpaper_4Click() { SetWallpaper("4"); }

protected:
    void showEvent(QShowEvent* event) override;
};
