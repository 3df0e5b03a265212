// SPDX-License-Identifier: GPL-3.0-or-later
// Making a sentence level: the sentence with the missing word in brackets
// ("The cat is [on] the mat."), then the seven other words the child may
// choose from.
#pragma once

#include <QWidget>

#include <array>
#include <memory>

class QLineEdit;
class RecordingRow;

namespace Ui {
class SentencePage;
}

struct SentenceForm {
    QString sentence;
    std::array<QString, 7> others;
    // The recording file; empty when the game's voice says the sentence.
    QString recording;
};

class SentencePage : public QWidget {
    Q_OBJECT
public:
    explicit SentencePage(QWidget* parent = nullptr);
    ~SentencePage() override;

    void setForm(const SentenceForm& form);
    SentenceForm form() const;
    void setSaveText(const QString& text);
    // What is wrong with the sentence as typed, shown under it; empty for nothing.
    void setNote(const QString& text);
    RecordingRow* recordingRow() const;
    // Changes the form's recording, as the grown-up's change.
    void setRecording(const QString& file);

signals:
    void changed();
    void hearRequested(const QString& sentence);
    void saveRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::SentencePage> ui_;
    std::array<QLineEdit*, 7> others_{};
    // The window's words for the save button, which the layout's would
    // replace at a change of language.
    QString saveText_;
};
