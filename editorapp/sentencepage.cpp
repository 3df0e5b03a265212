// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorapp/sentencepage.h"

#include "editorapp/recordingrow.h"
#include "ui/guardedconnect.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

SentencePage::SentencePage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("sentencePage"));
    auto* page = new QVBoxLayout(this);

    auto* sentenceLabel = new QLabel(tr("Se&ntence, with the missing word in brackets:"), this);
    page->addWidget(sentenceLabel);
    auto* row = new QHBoxLayout;
    sentence_ = new QLineEdit(this);
    sentence_->setObjectName(QStringLiteral("sentence"));
    sentence_->setAccessibleName(tr("Sentence, with the missing word in brackets"));
    sentence_->setPlaceholderText(tr("The cat is [on] the mat."));
    sentenceLabel->setBuddy(sentence_);
    hear_ = new QPushButton(tr("&Hear it"), this);
    hear_->setObjectName(QStringLiteral("hearSentence"));
    hear_->setAccessibleName(tr("Hear it"));
    hear_->setIcon(QIcon::fromTheme(QStringLiteral("audio-volume-high")));
    row->addWidget(sentence_, 1);
    row->addWidget(hear_);
    page->addLayout(row);
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("sentenceNote"));
    note_->setTextFormat(Qt::PlainText);
    note_->setWordWrap(true);
    page->addWidget(note_);

    auto* othersBox = new QGroupBox(tr("The seven other words"), this);
    auto* grid = new QGridLayout(othersBox);
    for (std::size_t k = 0; k < others_.size(); ++k) {
        auto* edit = new QLineEdit(othersBox);
        edit->setObjectName(QStringLiteral("other_%1").arg(k + 1));
        edit->setAccessibleName(tr("Other word %1").arg(k + 1));
        edit->setMaxLength(60);
        auto* label = new QLabel(tr("&%1").arg(k + 1), othersBox);
        label->setBuddy(edit);
        grid->addWidget(label, int(k % 4), int(k / 4) * 2);
        grid->addWidget(edit, int(k % 4), int(k / 4) * 2 + 1);
        others_.at(k) = edit;
        connectGuarded(edit, &QLineEdit::textEdited, this, [this] { emit changed(); });
    }
    page->addWidget(othersBox);
    recording_ = new RecordingRow(this);
    page->addWidget(recording_);

    save_ = new QPushButton(tr("&Save level"), this);
    save_->setObjectName(QStringLiteral("saveSentence"));
    save_->setDefault(true);
    save_->setIcon(QIcon::fromTheme(QStringLiteral("document-save")));
    page->addWidget(save_, 0, Qt::AlignRight);
    page->addStretch();

    QWidget* previous = hear_;
    setTabOrder(sentence_, hear_);
    for (QLineEdit* edit : others_) {
        setTabOrder(previous, edit);
        previous = edit;
    }
    setTabOrder(previous, recording_->addButton());
    setTabOrder(recording_->removeButton(), save_);

    connectGuarded(sentence_, &QLineEdit::textEdited, this, [this] { emit changed(); });
    connectGuarded(hear_, &QPushButton::clicked, this, [this] {
        emit hearRequested(sentence_->text().remove('[').remove(']').simplified());
    });
    connectGuarded(save_, &QPushButton::clicked, this, [this] { emit saveRequested(); });
}

void SentencePage::setForm(const SentenceForm& form) {
    sentence_->setText(form.sentence);
    for (std::size_t k = 0; k < others_.size(); ++k)
        others_.at(k)->setText(form.others.at(k));
    recording_->setRecording(form.recording);
    emit changed();
}

SentenceForm SentencePage::form() const {
    SentenceForm form;
    form.sentence = sentence_->text();
    for (std::size_t k = 0; k < others_.size(); ++k)
        form.others.at(k) = others_.at(k)->text().trimmed();
    form.recording = recording_->recording();
    return form;
}

void SentencePage::setSaveText(const QString& text) {
    save_->setText(text);
    save_->setAccessibleName(QString(text).remove('&'));
}

void SentencePage::setRecording(const QString& file) {
    recording_->setRecording(file);
    emit changed();
}

void SentencePage::setNote(const QString& text) {
    note_->setText(text);
    note_->setVisible(!text.isEmpty());
}
