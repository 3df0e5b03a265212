// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorapp/kindpage.h"

#include "editorapp/recordingrow.h"
#include "editorapp/wordpicture.h"
#include "ui/guardedconnect.h"
#include "ui_choicepage.h"
#include "ui_orderpage.h"
#include "ui_spellingpage.h"

#include <QButtonGroup>
#include <QEvent>

namespace {

// Shows drafts of spelling, word-order and reading levels on three pages and reads them back. The
// shared base handles the save button, the note, the recording and a change of language through
// virtual accessors, while each page maps its own widgets to and from its draft. A page's
// constructor runs setupUi() first and connectSave() last, because the base reaches the widgets
// through those accessors. Edits are announced with changed(), which setDraft() emits itself once
// all fields are filled. Texts cross to the editor's std::string as UTF-8.
QString fromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

std::string toUtf8(const QString& text) {
    return text.toStdString();
}

} // namespace

// The text is kept so that changeEvent() can put it back after the layout's texts are reloaded.
void KindPage::setSaveText(const QString& text) {
    saveText_ = text;
    saveButton()->setText(text);
    saveButton()->setAccessibleName(QString(text).remove('&'));
}

// An empty note hides the label, so it takes no room in the layout.
void KindPage::setNote(const QString& text) {
    noteLabel()->setText(text);
    noteLabel()->setVisible(!text.isEmpty());
}

// Emits changed() itself, whereas the pages' setDraft() fills the recording row directly and emits
// once at its end.
void KindPage::setRecording(const QString& file) {
    recordingRow()->setRecording(file);
    emit changed();
}

// This cannot move into the base constructor: the accessors are pure virtual there, and the
// widgets they return do not exist yet.
void KindPage::connectSave() {
    connectGuarded(saveButton(), &QPushButton::clicked, this, [this] { emit saveRequested(); });
    // A page without a picture returns null and gets no connection.
    if (WordPicture* picture = wordPicture())
        connectGuarded(picture, &WordPicture::changed, this, [this] { emit changed(); });
    setNote(QString());
}

void KindPage::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // Read before retranslate(), which can overwrite the label with the layout's text; the
        // note goes back in its old wording.
        const QString note = noteLabel()->text();
        retranslate();
        // The window's texts, which the layout's would replace.
        if (!saveText_.isEmpty())
            setSaveText(saveText_);
        setNote(note);
    }
    QWidget::changeEvent(event);
}

SpellingPage::SpellingPage(QWidget* parent)
    : KindPage(parent), ui_(std::make_unique<Ui::SpellingPage>()) {
    ui_->setupUi(this);
    // textEdited() fires for typing but not for setText(), so filling the fields in setDraft()
    // does not emit changed() for each of them.
    for (QLineEdit* edit : {ui_->spellingWord, ui_->extraLetters})
        connectGuarded(edit, &QLineEdit::textEdited, this, [this] { emit changed(); });
    // The library's pictures of the word, once it is typed.
    connectGuarded(ui_->spellingWord, &QLineEdit::editingFinished, this,
                   [this] { ui_->spellingPicture->suggest(ui_->spellingWord->text()); });
    // Only the spoken text is trimmed; draft() returns the word with its spaces, as typed.
    connectGuarded(ui_->hearSpelling, &QPushButton::clicked, this,
                   [this] { emit hearRequested(ui_->spellingWord->text().trimmed()); });
    connectSave();
}

SpellingPage::~SpellingPage() = default;

void SpellingPage::setDraft(const editor::PageDraft& draft) {
    // A draft of another kind makes std::get throw std::bad_variant_access before any widget is
    // touched.
    const auto& spelling = std::get<editor::SpellingDraft>(draft);
    ui_->spellingWord->setText(fromUtf8(spelling.word));
    ui_->extraLetters->setText(fromUtf8(spelling.extraLetters));
    ui_->spellingPicture->setFile(fromUtf8(spelling.picture));
    // Asked for by hand, because setText() does not fire editingFinished().
    ui_->spellingPicture->suggest(fromUtf8(spelling.word));
    ui_->spellingRecording->setRecording(fromUtf8(spelling.recording));
    emit changed();
}

editor::PageDraft SpellingPage::draft() const {
    // The values are matched by position, and all of them are strings, so a swapped pair would
    // still compile.
    return editor::SpellingDraft{
        toUtf8(ui_->spellingWord->text()), toUtf8(ui_->extraLetters->text()),
        toUtf8(ui_->spellingPicture->file()), toUtf8(ui_->spellingRecording->recording())};
}

RecordingRow* SpellingPage::recordingRow() const {
    return ui_->spellingRecording;
}

WordPicture* SpellingPage::wordPicture() const {
    return ui_->spellingPicture;
}

QPushButton* SpellingPage::saveButton() const {
    return ui_->saveSpelling;
}

QLabel* SpellingPage::noteLabel() const {
    return ui_->spellingNote;
}

void SpellingPage::retranslate() {
    ui_->retranslateUi(this);
}

OrderPage::OrderPage(QWidget* parent) : KindPage(parent), ui_(std::make_unique<Ui::OrderPage>()) {
    ui_->setupUi(this);
    connectGuarded(ui_->orderSentence, &QLineEdit::textEdited, this, [this] { emit changed(); });
    // simplified() also closes up inner gaps: "The  cat   sat" is heard as "The cat sat".
    connectGuarded(ui_->hearOrder, &QPushButton::clicked, this,
                   [this] { emit hearRequested(ui_->orderSentence->text().simplified()); });
    connectSave();
}

OrderPage::~OrderPage() = default;

void OrderPage::setDraft(const editor::PageDraft& draft) {
    const auto& order = std::get<editor::OrderDraft>(draft);
    ui_->orderSentence->setText(fromUtf8(order.sentence));
    ui_->orderRecording->setRecording(fromUtf8(order.recording));
    emit changed();
}

editor::PageDraft OrderPage::draft() const {
    return editor::OrderDraft{toUtf8(ui_->orderSentence->text()),
                              toUtf8(ui_->orderRecording->recording())};
}

RecordingRow* OrderPage::recordingRow() const {
    return ui_->orderRecording;
}

QPushButton* OrderPage::saveButton() const {
    return ui_->saveOrder;
}

QLabel* OrderPage::noteLabel() const {
    return ui_->orderNote;
}

void OrderPage::retranslate() {
    ui_->retranslateUi(this);
}

ChoicePage::ChoicePage(QWidget* parent)
    : KindPage(parent), ui_(std::make_unique<Ui::ChoicePage>()),
      rightGroup_(new QButtonGroup(this)) {
    ui_->setupUi(this);
    words_ = {ui_->choiceWord_1, ui_->choiceWord_2, ui_->choiceWord_3, ui_->choiceWord_4};
    rights_ = {ui_->choiceRight_1, ui_->choiceRight_2, ui_->choiceRight_3, ui_->choiceRight_4};
    for (std::size_t k = 0; k < rights_.size(); ++k) {
        // The id is the index in words_ and rights_, which lets markRight(), followWord() and
        // draft() go from a button to its word.
        rightGroup_->addButton(rights_.at(k), int(k));
        // clicked() does not fire for setChecked(), so loading a draft never fills in a word
        // through markRight().
        connectGuarded(rights_.at(k), &QRadioButton::clicked, this,
                       [this, k] { markRight(int(k)); });
        connectGuarded(words_.at(k), &QLineEdit::textEdited, this, [this] { emit changed(); });
    }
    connectGuarded(ui_->choiceWord, &QLineEdit::textEdited, this,
                   [this](const QString& text) { followWord(text); });
    connectGuarded(ui_->choiceWord, &QLineEdit::editingFinished, this,
                   [this] { ui_->choicePicture->suggest(ui_->choiceWord->text()); });
    connectGuarded(ui_->hearChoice, &QPushButton::clicked, this,
                   [this] { emit hearRequested(ui_->choiceWord->text().trimmed()); });
    connectSave();
}

ChoicePage::~ChoicePage() = default;

void ChoicePage::setDraft(const editor::PageDraft& draft) {
    const auto& choice = std::get<editor::ChoiceDraft>(draft);
    // setText() does not run followWord(), so word_ is set here; otherwise the first edit would be
    // compared with the previous draft's word.
    word_ = fromUtf8(choice.word);
    ui_->choiceWord->setText(word_);
    for (std::size_t k = 0; k < words_.size(); ++k)
        words_.at(k)->setText(fromUtf8(choice.words.at(k)));
    // None checked while no word is marked, which an exclusive group cannot show.
    rightGroup_->setExclusive(false);
    // choice.right counts from 1, so 3 checks index 2, and 0 matches no button and clears them
    // all.
    for (std::size_t k = 0; k < rights_.size(); ++k)
        rights_.at(k)->setChecked(int(k) + 1 == choice.right);
    // Switched back on only after the loop, since an exclusive group does not let its checked
    // button be unchecked.
    rightGroup_->setExclusive(true);
    ui_->choicePicture->setFile(fromUtf8(choice.picture));
    ui_->choicePicture->suggest(word_);
    ui_->choiceRecording->setRecording(fromUtf8(choice.recording));
    emit changed();
}

editor::PageDraft ChoicePage::draft() const {
    editor::ChoiceDraft draft;
    draft.word = toUtf8(ui_->choiceWord->text());
    // checkedId() is -1 when nothing is checked, which gives 0 for no right word; id 2 gives 3.
    draft.right = rightGroup_->checkedId() + 1;
    for (std::size_t k = 0; k < words_.size(); ++k)
        draft.words.at(k) = toUtf8(words_.at(k)->text());
    draft.picture = toUtf8(ui_->choicePicture->file());
    draft.recording = toUtf8(ui_->choiceRecording->recording());
    return draft;
}

void ChoicePage::markRight(int index) {
    // An empty place marked right takes the word; a typed one stays as it is.
    QLineEdit* right = words_.at(std::size_t(index));
    if (right->text().trimmed().isEmpty())
        right->setText(ui_->choiceWord->text().trimmed());
    emit changed();
}

// If the word and the right choice both read "cat", typing an "s" turns both into "cats"; a right
// choice of "kitten" stays. Spaces at the ends are ignored in the comparison.
void ChoicePage::followWord(const QString& word) {
    const int right = rightGroup_->checkedId();
    if (right >= 0) {
        QLineEdit* edit = words_.at(std::size_t(right));
        const QString shown = edit->text().trimmed();
        if (shown.isEmpty() || shown == word_.trimmed())
            edit->setText(word.trimmed());
    }
    // Updated even when no word is marked, so the next edit is compared with the text just before
    // it.
    word_ = word;
    emit changed();
}

RecordingRow* ChoicePage::recordingRow() const {
    return ui_->choiceRecording;
}

WordPicture* ChoicePage::wordPicture() const {
    return ui_->choicePicture;
}

QPushButton* ChoicePage::saveButton() const {
    return ui_->saveChoice;
}

QLabel* ChoicePage::noteLabel() const {
    return ui_->choiceNote;
}

void ChoicePage::retranslate() {
    ui_->retranslateUi(this);
}
