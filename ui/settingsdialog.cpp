// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/settingsdialog.h"

#include "assets/art.h"
#include "control/gamecontroller.h"
#include "ui/guardedconnect.h"
#include "ui/keyboardnavigator.h"
#include "ui/widgets.h"
#include "ui_settingsdialog.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

namespace {
constexpr QSize kDesignSize(537, 340);
constexpr int kWallpaperCount = 4;
constexpr int kPadlockCount = 3;
} // namespace

SettingsDialog::SettingsDialog(GameController& controller, QWidget* parent)
    : QDialog(parent), controller_(controller) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(kDesignSize);
    setObjectName(QStringLiteral("Settings"));
    retranslate();
    // A new player's padlocks all show again, and then only that player's
    // purchases open theirs.
    connectGuarded(&controller_, &GameController::purchasesChanged, this,
                   [this] { showPadlocks(); });
    connectGuarded(&controller_, &GameController::voiceSettingsChanged, this,
                   [this] { showVoiceSettings(); });
}

SettingsDialog::~SettingsDialog() {
    delete ui_;
}

Ui::SettingsDialog* SettingsDialog::ui() {
    if (ui_ == nullptr)
        build();
    return ui_;
}

void SettingsDialog::build() {
    ui_ = new Ui::SettingsDialog;
    ui_->setupUi(this);
    // Decoding the icon costs as much as a small picture: it waits for the
    // window's first show, as its widgets do.
    setWindowIcon(designIcon(QStringLiteral(":/art/icon_settings.png")));
    applyPixelFonts(this);
    setFixedSize(kDesignSize);
    std::vector<QWidget*> wallpapers;
    for (int i = 1; i <= kWallpaperCount; ++i) {
        connectGuarded(wallpaper(i), &PictureBox::clicked, this, [this, i] { chooseWallpaper(i); });
        wallpapers.push_back(wallpaper(i));
    }
    (new KeyboardNavigator(this, {}))->addGroup(wallpapers);
    retranslateVoiceControls();
    labelPadlocks();
    showPadlocks();

    connectGuarded(ui_->voicechoice, &QComboBox::currentIndexChanged, this,
                   [this] { saveVoiceSettings(); });
    // Saved once the slider is let go, not at every step of a drag.
    connectGuarded(ui_->voicespeed, &QSlider::valueChanged, this, [this] {
        if (!ui_->voicespeed->isSliderDown())
            saveVoiceSettings();
    });
    connectGuarded(ui_->voicespeed, &QSlider::sliderReleased, this,
                   [this] { saveVoiceSettings(); });
    connectGuarded(ui_->tryvoice, &QPushButton::clicked, this, [this] { controller_.tryVoice(); });
    showVoiceSettings();
}

void SettingsDialog::showVoiceSettings() {
    if (!isBuilt())
        return;
    showingVoice_ = true;
    const game::VoiceSettings& settings = controller_.voiceSettings();
    QComboBox* voices = ui_->voicechoice;
    if (voices->count() == 0)
        for (const speech::VoiceInfo& voice : controller_.englishVoices())
            voices->addItem(QString::fromStdString(voice.name),
                            QString::fromStdString(voice.identifier));
    voices->setCurrentIndex(voices->findData(QString::fromStdString(settings.voice)));
    ui_->voicespeed->setValue(settings.wordsPerMinute);
    showingVoice_ = false;
}

void SettingsDialog::saveVoiceSettings() {
    if (showingVoice_)
        return;
    game::VoiceSettings settings = controller_.voiceSettings();
    const QVariant voice = ui_->voicechoice->currentData();
    if (voice.isValid())
        settings.voice = voice.toString().toStdString();
    settings.wordsPerMinute = ui_->voicespeed->value();
    if (settings != controller_.voiceSettings())
        controller_.changeVoiceSettings(settings);
}

// A padlocked wallpaper cannot be chosen; its name says so.
void SettingsDialog::nameWallpapers() {
    for (int i = 1; i <= kWallpaperCount; ++i) {
        const bool locked = i > 1 && !lock(i - 1)->isHidden();
        //: A wallpaper's name for a screen reader; %1 is its number (1-4)
        const QString open = tr("Wallpaper %1").arg(i);
        //: A wallpaper's name for a screen reader; %1 is its number, not bought yet
        const QString closed = tr("Wallpaper %1, locked").arg(i);
        wallpaper(i)->setAccessibleName(locked ? closed : open);
    }
}

void SettingsDialog::retranslate() {
    setWindowTitle(tr("Settings"));
    if (!isBuilt())
        return;
    ui_->retranslateUi(this);
    retranslateVoiceControls();
    labelPadlocks();
    nameWallpapers();
}

// The padlock's art holds no word: "Locked" is written under the lock here,
// in the reader's language, as large as the art had it and smaller when the
// word is longer than the picture is wide.
void SettingsDialog::labelPadlocks() {
    QImage picture = designPicture(QString::fromLatin1(art::kPadlock))
                         .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull())
        return; // reported by designPicture; the lock shows without its word
    const double scale = picture.width() / 800.0;
    //: Written under the padlock over a wallpaper not bought yet
    const QString word = tr("Locked");
    QFont font = this->font();
    font.setBold(true);
    font.setPixelSize(qRound(84 * scale));
    const int room = qRound(picture.width() * 0.9);
    const int wide = QFontMetrics(font).horizontalAdvance(word);
    if (wide > room)
        font.setPixelSize(std::max(1, font.pixelSize() * room / wide));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(QColor(0xF3, 0xF4, 0xF6));
    const QFontMetrics metrics(font);
    const double baseline = 438 * scale;
    painter.drawText(QPointF((picture.width() - metrics.horizontalAdvance(word)) / 2.0, baseline),
                     word);
    painter.end();
    for (PictureBox* lock : {ui_->lock_1, ui_->lock_2, ui_->lock_3})
        lock->setPicture(picture);
}

void SettingsDialog::retranslateVoiceControls() {
    //: Heading of the voice controls, and the name of the list of voices
    const QString voice = QCoreApplication::translate("SettingsGrownUps", "Voice");
    ui_->voicetxt->setText(voice);
    ui_->voicechoice->setAccessibleName(voice);
    ui_->voicechoice->setAccessibleDescription(QCoreApplication::translate(
        "SettingsGrownUps", "The English voice that reads words and sentences"));
    //: How fast the voice speaks
    const QString speed = QCoreApplication::translate("SettingsGrownUps", "Speed");
    ui_->speedtxt->setText(speed);
    ui_->voicespeed->setAccessibleName(speed);
    ui_->voicespeed->setAccessibleDescription(QCoreApplication::translate(
        "SettingsGrownUps", "Words a minute, from slow (80) to normal (175)"));
    //: The slow end of the speed slider
    ui_->slowtxt->setText(QCoreApplication::translate("SettingsGrownUps", "Slow"));
    //: The normal-speed end of the speed slider
    ui_->normaltxt->setText(QCoreApplication::translate("SettingsGrownUps", "Normal"));
    //: Button: speaks a sample sentence in the chosen voice
    ui_->tryvoice->setText(QCoreApplication::translate("SettingsGrownUps", "Try it"));
    ui_->tryvoice->setAccessibleDescription(QCoreApplication::translate(
        "SettingsGrownUps", "Says a sample sentence in the chosen voice and speed"));
}

PictureBox* SettingsDialog::wallpaper(int i) {
    Ui::SettingsDialog* form = ui();
    PictureBox* boxes[kWallpaperCount] = {form->wallpaper_1, form->wallpaper_2, form->wallpaper_3,
                                          form->wallpaper_4};
    return boxes[i - 1];
}

PictureBox* SettingsDialog::lock(int i) {
    Ui::SettingsDialog* form = ui();
    PictureBox* locks[kPadlockCount] = {form->lock_1, form->lock_2, form->lock_3};
    return locks[i - 1];
}

void SettingsDialog::showPadlocks() {
    if (!isBuilt())
        return;
    for (int i = 1; i <= kPadlockCount; ++i)
        lock(i)->setVisible(!controller_.wallpaperUnlocked(i + 1));
    nameWallpapers();
}

void SettingsDialog::chooseWallpaper(int i) {
    controller_.chooseWallpaper(i);
}

void SettingsDialog::setVisible(bool visible) {
    if (visible)
        ui();
    QDialog::setVisible(visible);
}

void SettingsDialog::showEvent(QShowEvent* event) {
    centreOverParent(this);
    showVoiceSettings();
    QDialog::showEvent(event);
}

void SettingsDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}
