// SPDX-License-Identifier: GPL-3.0-or-later
// The pages of the three further kinds: a spelling level (the word, its
// extra letters, its picture), a word-order level (the sentence) and a
// reading level (the word, the four words the child chooses from, the
// picture). Each shows a draft of its kind as typed, what the game would
// refuse in it, the level's recording and the save button; the window does
// the rest, as for the other two pages.
#pragma once

#include "editor/document.h"

#include <QWidget>

#include <array>
#include <memory>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class RecordingRow;
class WordPicture;

namespace Ui {
class SpellingPage;
class OrderPage;
class ChoicePage;
} // namespace Ui

class KindPage : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // A draft of the page's own kind, shown as it is.
    virtual void setDraft(const editor::PageDraft& draft) = 0;
    // What the page holds, as typed.
    virtual editor::PageDraft draft() const = 0;
    virtual RecordingRow* recordingRow() const = 0;
    // None on a word-order page, whose level has no picture.
    virtual WordPicture* wordPicture() const { return nullptr; }

    // "Save level 7", "Save as level 12".
    void setSaveText(const QString& text);
    // What the game would refuse in the level as typed; empty for nothing.
    void setNote(const QString& text);
    // Changes the recording, as the grown-up's change.
    void setRecording(const QString& file);

signals:
    void changed();
    void hearRequested(const QString& text);
    void saveRequested();

protected:
    virtual QPushButton* saveButton() const = 0;
    virtual QLabel* noteLabel() const = 0;
    // The layout's texts again, in the language of the moment.
    virtual void retranslate() = 0;
    void changeEvent(QEvent* event) override;
    // Connects the save button; the pages call it once their layout is up.
    void connectSave();

private:
    // The window's words for the save button, which the layout's would
    // replace at a change of language.
    QString saveText_;
};

class SpellingPage : public KindPage {
    Q_OBJECT
public:
    explicit SpellingPage(QWidget* parent = nullptr);
    ~SpellingPage() override;

    void setDraft(const editor::PageDraft& draft) override;
    editor::PageDraft draft() const override;
    RecordingRow* recordingRow() const override;
    WordPicture* wordPicture() const override;

protected:
    QPushButton* saveButton() const override;
    QLabel* noteLabel() const override;
    void retranslate() override;

private:
    std::unique_ptr<Ui::SpellingPage> ui_;
};

class OrderPage : public KindPage {
    Q_OBJECT
public:
    explicit OrderPage(QWidget* parent = nullptr);
    ~OrderPage() override;

    void setDraft(const editor::PageDraft& draft) override;
    editor::PageDraft draft() const override;
    RecordingRow* recordingRow() const override;

protected:
    QPushButton* saveButton() const override;
    QLabel* noteLabel() const override;
    void retranslate() override;

private:
    std::unique_ptr<Ui::OrderPage> ui_;
};

class ChoicePage : public KindPage {
    Q_OBJECT
public:
    explicit ChoicePage(QWidget* parent = nullptr);
    ~ChoicePage() override;

    void setDraft(const editor::PageDraft& draft) override;
    editor::PageDraft draft() const override;
    RecordingRow* recordingRow() const override;
    WordPicture* wordPicture() const override;

protected:
    QPushButton* saveButton() const override;
    QLabel* noteLabel() const override;
    void retranslate() override;

private:
    // Word `index` (0-3) is the right one.
    void markRight(int index);
    // The word was edited: the right word that read as it reads as it now.
    void followWord(const QString& word);

    std::unique_ptr<Ui::ChoicePage> ui_;
    std::array<QLineEdit*, 4> words_{};
    std::array<QRadioButton*, 4> rights_{};
    QButtonGroup* rightGroup_;
    // The word as it read before the last edit.
    QString word_;
};
