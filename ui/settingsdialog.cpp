#include "ui/settingsdialog.h"

#include "game/state.h"
#include "runtime/guard.h"
#include "ui/aboutdialog.h"
#include "ui/widgets.h"
#include "ui_settingsdialog.h"

SettingsDialog::SettingsDialog(QWidget* parent) : QDialog(parent), ui(new Ui::SettingsDialog) {
    ui->setupUi(this);
    applyPixelFonts(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(537, 252);
    setWindowIcon(QIcon(":/art/icon_settings.png"));
    auto on = [this](PictureBox* box, void (SettingsDialog::*handler)()) {
        connect(box, &PictureBox::clicked, this, [this, handler] { rt::guarded([&] { (this->*handler)(); }); });
    };
    on(ui->wallpaper_1, &SettingsDialog::wallpaper_1Click);
    on(ui->wallpaper_2, &SettingsDialog::wallpaper_2Click);
    on(ui->wallpaper_3, &SettingsDialog::wallpaper_3Click);
    on(ui->wallpaper_4, &SettingsDialog::wallpaper_4Click);
}

SettingsDialog::~SettingsDialog() { delete ui; }

PictureBox* SettingsDialog::wallpaper(int i) const {
    PictureBox* boxes[] = {ui->wallpaper_1, ui->wallpaper_2, ui->wallpaper_3, ui->wallpaper_4};
    return boxes[i - 1];
}

PictureBox* SettingsDialog::lock(int i) const {
    PictureBox* locks[] = {ui->lock_1, ui->lock_2, ui->lock_3};
    return locks[i - 1];
}

void SettingsDialog::SetWallpaper(const std::string& id) { game::writeWallpaper(id); }

void SettingsDialog::showEvent(QShowEvent* event) {
    centreOverParent(this);
    QDialog::showEvent(event);
}
