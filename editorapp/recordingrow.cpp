// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorapp/recordingrow.h"

#include "ui/guardedconnect.h"

#include <QBoxLayout>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

// One line under the level's other controls, so that the page still fits a
// small screen without scrolling.
RecordingRow::RecordingRow(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("recordingRow"));
    auto* buttons = new QHBoxLayout(this);
    buttons->setContentsMargins(0, 0, 0, 0);
    label_ = new QLabel(this);
    label_->setObjectName(QStringLiteral("recordingLabel"));
    label_->setTextFormat(Qt::PlainText);
    label_->setWordWrap(true);
    buttons->addWidget(label_, 1);
    add_ = new QPushButton(tr("A&dd recording…"), this);
    add_->setObjectName(QStringLiteral("addRecording"));
    add_->setIcon(QIcon::fromTheme(QStringLiteral("document-open")));
    play_ = new QPushButton(tr("Pla&y recording"), this);
    play_->setObjectName(QStringLiteral("playRecording"));
    play_->setIcon(QIcon::fromTheme(QStringLiteral("media-playback-start")));
    remove_ = new QPushButton(tr("Remo&ve recording"), this);
    remove_->setObjectName(QStringLiteral("removeRecording"));
    remove_->setIcon(QIcon::fromTheme(QStringLiteral("edit-delete")));
    for (QPushButton* button : {add_, play_, remove_}) {
        button->setAccessibleName(button->text().remove('&').remove(QChar(0x2026)));
        buttons->addWidget(button);
    }
    setTabOrder(add_, play_);
    setTabOrder(play_, remove_);

    connectGuarded(add_, &QPushButton::clicked, this, [this] { emit addRequested(); });
    connectGuarded(play_, &QPushButton::clicked, this, [this] { emit playRequested(); });
    connectGuarded(remove_, &QPushButton::clicked, this, [this] { emit removeRequested(); });
    setRecording(QString());
}

void RecordingRow::setRecording(const QString& file) {
    recording_ = file;
    const bool has = !file.isEmpty();
    label_->setText(has ? tr("Recording: %1").arg(QFileInfo(file).fileName())
                        : tr("No recording: the game's voice says it"));
    label_->setAccessibleName(label_->text());
    play_->setEnabled(has);
    remove_->setEnabled(has);
}
