/*
 * Shows four wallpaper previews and three padlocks, and stores the id of a chosen wallpaper. It
 * does not change the main window itself: the game form polls the stored id, takes the picture
 * from wallpaper() and hides the padlocks it reaches through lock().
 */
#include "ui/Settings_u.h"

#include "game/state.h"
#include "runtime/guard.h"
#include "ui/about_u.h"
#include "ui/widgets.h"
#include "ui_Settings_u.h"

TSettings::TSettings(QWidget* parent) : QDialog(parent), ui(new Ui::TSettings) {
    ui->setupUi(this);
    applyPixelFonts(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(537, 252);
    setWindowIcon(QIcon(":/art/icon_settings.png"));
    auto on = [this](PictureBox* box, void (TSettings::*handler)()) {
        connect(box, &PictureBox::clicked, this, [this, handler] { rt::guarded([&] { (this->*handler)(); }); });
    };
    on(ui->wallpaper_1, &TSettings::wallpaper_1Click);
    on(ui->wallpaper_2, &TSettings::wallpaper_2Click);
    on(ui->wallpaper_3, &TSettings::wallpaper_3Click);
    on(ui->wallpaper_4, &TSettings::wallpaper_4Click);
}

TSettings::~TSettings() { delete ui; }

// Here i runs from 1 to 4 and is not checked, so callers must keep to that range.
PictureBox* TSettings::wallpaper(int i) const {
    PictureBox* boxes[] = {ui->wallpaper_1, ui->wallpaper_2, ui->wallpaper_3, ui->wallpaper_4};
    return boxes[i - 1];
}

// Takes 1 to 3, unchecked, matching shop items 1 to 3.
PictureBox* TSettings::lock(int i) const {
    PictureBox* locks[] = {ui->lock_1, ui->lock_2, ui->lock_3};
    return locks[i - 1];
}

void TSettings::SetWallpaper(const std::string& id) { game::writeWallpaper(id); }

void TSettings::showEvent(QShowEvent* event) {
    centreOverParent(this);
    QDialog::showEvent(event);
}
