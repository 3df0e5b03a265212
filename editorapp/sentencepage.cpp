// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorapp/sentencepage.h"

#include "editorapp/recordingrow.h"
#include "ui/guardedconnect.h"
#include "ui_sentencepage.h"

#include <QEvent>

SentencePage::SentencePage(QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::SentencePage>()) {
    ui_->setupUi(this);
    others_ = {ui_->other_1, ui_->other_2, ui_->other_3, ui_->other_4,
               ui_->other_5, ui_->other_6, ui_->other_7};

    // On through the recording's buttons, which the layout does not see.
    QWidget* previous = ui_->hearSentence;
    setTabOrder(ui_->sentence, ui_->hearSentence);
    for (QLineEdit* edit : others_) {
        setTabOrder(previous, edit);
        previous = edit;
    }
    setTabOrder(previous, ui_->recordingRow->addButton());
    setTabOrder(ui_->recordingRow->removeButton(), ui_->saveSentence);

    for (QLineEdit* edit : others_)
        connectGuarded(edit, &QLineEdit::textEdited, this, [this] { emit changed(); });
    connectGuarded(ui_->sentence, &QLineEdit::textEdited, this, [this] { emit changed(); });
    connectGuarded(ui_->hearSentence, &QPushButton::clicked, this, [this] {
        emit hearRequested(ui_->sentence->text().remove('[').remove(']').simplified());
    });
    connectGuarded(ui_->saveSentence, &QPushButton::clicked, this,
                   [this] { emit saveRequested(); });
}

SentencePage::~SentencePage() = default;

RecordingRow* SentencePage::recordingRow() const {
    return ui_->recordingRow;
}

void SentencePage::setForm(const SentenceForm& form) {
    ui_->sentence->setText(form.sentence);
    for (std::size_t k = 0; k < others_.size(); ++k)
        others_.at(k)->setText(form.others.at(k));
    ui_->recordingRow->setRecording(form.recording);
    emit changed();
}

SentenceForm SentencePage::form() const {
    SentenceForm form;
    form.sentence = ui_->sentence->text();
    for (std::size_t k = 0; k < others_.size(); ++k)
        form.others.at(k) = others_.at(k)->text().trimmed();
    form.recording = ui_->recordingRow->recording();
    return form;
}

void SentencePage::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ui_->retranslateUi(this);
        if (!saveText_.isEmpty())
            setSaveText(saveText_);
    }
    QWidget::changeEvent(event);
}

void SentencePage::setSaveText(const QString& text) {
    saveText_ = text;
    ui_->saveSentence->setText(text);
    ui_->saveSentence->setAccessibleName(QString(text).remove('&'));
}

void SentencePage::setRecording(const QString& file) {
    ui_->recordingRow->setRecording(file);
    emit changed();
}

void SentencePage::setNote(const QString& text) {
    ui_->sentenceNote->setText(text);
    ui_->sentenceNote->setVisible(!text.isEmpty());
}
