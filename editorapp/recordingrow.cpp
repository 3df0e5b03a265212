// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorapp/recordingrow.h"

#include "ui/guardedconnect.h"
#include "ui_recordingrow.h"

#include <QEvent>
#include <QFileInfo>

// One line under the level's other controls, so that the page still fits a
// small screen without scrolling.
RecordingRow::RecordingRow(QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::RecordingRow>()) {
    ui_->setupUi(this);
    connectGuarded(ui_->addRecording, &QPushButton::clicked, this, [this] { emit addRequested(); });
    connectGuarded(ui_->playRecording, &QPushButton::clicked, this,
                   [this] { emit playRequested(); });
    connectGuarded(ui_->removeRecording, &QPushButton::clicked, this,
                   [this] { emit removeRequested(); });
    setRecording(QString());
}

RecordingRow::~RecordingRow() = default;

QPushButton* RecordingRow::addButton() const {
    return ui_->addRecording;
}

QPushButton* RecordingRow::removeButton() const {
    return ui_->removeRecording;
}

void RecordingRow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ui_->retranslateUi(this);
        setRecording(recording_);
    }
    QWidget::changeEvent(event);
}

void RecordingRow::setRecording(const QString& file) {
    recording_ = file;
    const bool has = !file.isEmpty();
    QLabel* label = ui_->recordingLabel;
    //: %1 is the recording's file name.
    label->setText(has ? tr("Recording: %1").arg(QFileInfo(file).fileName())
                       : tr("No recording: the game's voice says it"));
    label->setAccessibleName(label->text());
    ui_->playRecording->setEnabled(has);
    ui_->removeRecording->setEnabled(has);
}
