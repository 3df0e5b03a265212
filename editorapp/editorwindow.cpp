// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorapp/editorwindow.h"

#include "editor/errors.h"
#include "editorapp/asker.h"
#include "editorapp/cellgrid.h"
#include "editorapp/importdialog.h"
#include "editorapp/levelpreview.h"
#include "editorapp/recordingrow.h"
#include "editorapp/wordpicture.h"
#include "game/exercisekinds.h"
#include "game/languages.h"
#include "game/pictures.h"
#include "sound/recording.h"
#include "speech/speaker.h"
#include "tools/picture_library.h"
#include "ui/guardedconnect.h"
#include "ui_editorwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QImageReader>
#include <QMenu>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>

#include <algorithm>
#include <random>

namespace {

// Runs the editor's main window, a view over one editor::Document that holds the open folder, the
// levels, the undo history and the draft being edited. The document's signals fill the list, the
// page, the heading and the preview, while a page's changed signal sends its whole content back
// through takePageDraft. The flags loading_ and reselecting_ tell the window's own updates from
// the grown-up's, so that filling a page is no edit and moving the highlight is no choice.
// Choosing another level, starting a new one, opening a folder and closing go through leaveDraft
// first, and refusals are told through the Asker.
QString fromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

QString lines(const std::vector<std::string>& texts) {
    QStringList list;
    for (const std::string& text : texts)
        list << QStringLiteral("• ") + fromUtf8(text);
    return list.join('\n');
}

QIcon themed(const char* name, QStyle::StandardPixmap fallback) {
    return QIcon::fromTheme(QString::fromLatin1(name),
                            QApplication::style()->standardIcon(fallback));
}

// The last widget of `widget`'s own in the focus chain, `widget` itself when
// it has none there.
QWidget* lastInFocusChain(QWidget* widget) {
    // The focus chain is a ring, so the walk stops at the first widget that is not inside
    // `widget`, at the latest when it comes round to `widget` itself. Controls that stand later in
    // the chain, after a foreign widget, are not found.
    QWidget* last = widget;
    for (QWidget* next = widget->nextInFocusChain(); widget->isAncestorOf(next);
         next = next->nextInFocusChain())
        last = next;
    return last;
}

std::string toUtf8(const QString& text) {
    return text.toStdString();
}

// Each of the texts in `from` into `to`, converted; both hold as many.
template <typename To, typename From, typename Convert>
void convertEach(To& to, const From& from, Convert convert) {
    // Writes by position and does not grow `to`, which must already have room for every element of
    // `from`.
    std::transform(from.begin(), from.end(), to.begin(), convert);
}

// The pages hold what the grown-up sees; the document holds it as a draft.
// The page shows one language's meaning of the word (`glossLanguage`, none
// when empty); the draft keeps the level's others as they are.
PictureForm pictureForm(const editor::PictureDraft& draft, const QString& glossLanguage) {
    PictureForm form;
    form.word = fromUtf8(draft.word);
    form.answer = draft.answer;
    convertEach(form.files, draft.pictures, fromUtf8);
    form.recording = fromUtf8(draft.recording);
    // With no gloss language the form's gloss stays empty, and pictureDraft must then leave the
    // draft's glosses alone, which it does by the same test.
    if (!glossLanguage.isEmpty())
        form.gloss = fromUtf8(editor::draftGloss(draft, toUtf8(glossLanguage)));
    return form;
}

// `before` is the draft the page showed, whose glosses the form does not hold.
editor::PictureDraft pictureDraft(const PictureForm& form, const editor::PictureDraft& before,
                                  const QString& glossLanguage) {
    editor::PictureDraft draft;
    draft.word = toUtf8(form.word);
    draft.answer = form.answer;
    convertEach(draft.pictures, form.files, toUtf8);
    draft.recording = toUtf8(form.recording);
    // Copied before changeGloss, which then touches just the language on the page. A draft built
    // from the form alone would lose the level's meanings in the other languages.
    draft.glosses = before.glosses;
    draft.glossChanges = before.glossChanges;
    if (!glossLanguage.isEmpty())
        editor::changeGloss(draft, toUtf8(glossLanguage), toUtf8(form.gloss));
    return draft;
}

SentenceForm sentenceForm(const editor::TypedSentence& typed) {
    SentenceForm form{fromUtf8(typed.sentence), {}, fromUtf8(typed.recording)};
    convertEach(form.others, typed.others, fromUtf8);
    return form;
}

editor::TypedSentence typedSentence(const SentenceForm& form) {
    editor::TypedSentence typed;
    typed.sentence = toUtf8(form.sentence);
    convertEach(typed.others, form.others, toUtf8);
    typed.recording = toUtf8(form.recording);
    return typed;
}

// The pages in the layout's stack.
enum Page {
    PicturePageIndex,
    SentencePageIndex,
    UnreadablePageIndex,
    SpellingPageIndex,
    OrderPageIndex,
    ChoicePageIndex
};

// The page of each type of draft, in the order of editor::PageDraft.
constexpr std::array<int, std::variant_size_v<editor::PageDraft>> kPageOfDraft{
    PicturePageIndex, SentencePageIndex, SpellingPageIndex, OrderPageIndex, ChoicePageIndex};

// The preview's tiles lie as one shuffle of the game's, the same each time:
// an author sees a word's tiles move only when the word changes.
constexpr std::mt19937::result_type kPreviewShuffle = 7;

// Whether the grown-up has typed anything of a level of the further kinds:
// until then there is nothing to say about it.
bool hasText(const editor::LevelDraft& draft) {
    // A picture, a recording or the chosen right word does not count as text, so a level that has
    // just its picture so far gets no note about missing words.
    if (const auto* spelling = std::get_if<editor::SpellingDraft>(&draft))
        return !spelling->word.empty() || !spelling->extraLetters.empty();
    if (const auto* order = std::get_if<editor::OrderDraft>(&draft))
        return !order->sentence.empty();
    if (const auto* choice = std::get_if<editor::ChoiceDraft>(&draft))
        return !choice->word.empty() ||
               std::any_of(choice->words.begin(), choice->words.end(),
                           [](const std::string& word) { return !word.empty(); });
    return false;
}

// The level's picture for the preview, in its own shape and no larger than
// the preview draws it.
QImage wordPictureImage(const std::string& file) {
    if (file.empty())
        return {};
    QImageReader reader(fromUtf8(file));
    reader.setAutoTransform(true);
    reader.setDecideFormatFromContent(true);
    // A picture of 1200 by 900 is read at 300 by 225. One that already fits into 300 by 300 keeps
    // its own size, and the shape is kept in both cases, unlike in thumbnail.
    const QSize full = reader.size();
    const QSize most(300, 300);
    if (full.isValid() && (full.width() > most.width() || full.height() > most.height()))
        reader.setScaledSize(full.scaled(most, Qt::KeepAspectRatio));
    return reader.read();
}

QStringList texts(const std::vector<std::string>& items) {
    QStringList list;
    for (const std::string& item : items)
        list << fromUtf8(item);
    return list;
}

} // namespace

EditorWindow::EditorWindow(const Options& options, QWidget* parent)
    : QMainWindow(parent), ui_(std::make_unique<Ui::EditorWindow>()), options_(options),
      document_(std::make_unique<editor::Document>(QRandomGenerator::global()->generate())),
      levels_(new LevelListModel(this)), filter_(new LevelFilter(this)) {
    ui_->setupUi(this);
    // Without voices speaker_ stays null, and hear and playRecording then do nothing.
    if (options_.voices != nullptr)
        speaker_ = std::make_unique<speech::Speaker>(options_.voices);
    // The library is optional: without its index.tsv library_ stays null, and fillFromLibrary
    // tells the grown-up that it is not installed.
    if (!options_.libraryFolder.isEmpty() &&
        QFileInfo::exists(options_.libraryFolder + QStringLiteral("/index.tsv"))) {
        rt::guarded([this] {
            library_ = std::make_unique<tools::PictureLibrary>(
                tools::PictureLibrary::load(options_.libraryFolder.toStdString()));
        });
    }
    filter_->setSourceModel(levels_);
    buildActions();
    // Comes after the library is loaded, because buildLayout hands the pages library_.get() once;
    // a library loaded later would not reach them.
    buildLayout();
    picturePage()->setGlossLanguage(glossLanguage());
    // Connected before the first level is made, so that what the document signals about that level
    // reaches the page, the heading and the preview.
    connectDocument();
    newPictureLevel();
    updateActions();
    connectGuarded(document_->undoStack(), &QUndoStack::indexChanged, this,
                   [this] { updateActions(); });
}

// Clearing can make the stack signal changes to its texts and its index, and the handlers use ui_
// and the undo and redo actions. They are still there now, but not once the members and the child
// objects are being destroyed.
EditorWindow::~EditorWindow() {
    // The history goes while the window that shows it is whole.
    document_->undoStack()->clear();
}

QString EditorWindow::defaultDataFolder() {
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    // An unset variable reads as an empty string, which is not absolute, so it leads to the folder
    // under the home directory just as a relative path does.
    if (QDir::isAbsolutePath(dataHome))
        return dataHome + QStringLiteral("/quillory");
    return QDir::homePath() + QStringLiteral("/.local/share/quillory");
}

PicturePage* EditorWindow::picturePage() const {
    return ui_->picturePage;
}

SentencePage* EditorWindow::sentencePage() const {
    return ui_->sentencePage;
}

SpellingPage* EditorWindow::spellingPage() const {
    return ui_->spellingPage;
}

OrderPage* EditorWindow::orderPage() const {
    return ui_->orderPage;
}

ChoicePage* EditorWindow::choicePage() const {
    return ui_->choicePage;
}

// Null means a picture or a sentence level. Callers test for the picture first and take what is
// left after this call for a sentence, so a new type of draft needs its case here.
KindPage* EditorWindow::kindPage() const {
    const editor::PageDraft& draft = document_->draft();
    if (std::holds_alternative<editor::SpellingDraft>(draft))
        return spellingPage();
    if (std::holds_alternative<editor::OrderDraft>(draft))
        return orderPage();
    if (std::holds_alternative<editor::ChoiceDraft>(draft))
        return choicePage();
    return nullptr;
}

LevelPreview* EditorWindow::preview() const {
    return ui_->preview;
}

void EditorWindow::buildActions() {
    Ui::EditorWindow& ui = *ui_;
    // The desktop's own keys for these; the layout holds the others.
    ui.openFolder->setShortcut(QKeySequence::Open);
    ui.saveLevel->setShortcut(QKeySequence::Save);
    ui.quit->setShortcut(QKeySequence::Quit);
    ui.newPicture->setShortcut(QKeySequence::New);
    // "delete" is a C++ keyword, which uic cannot name a member.
    ui.deleteLevel->setObjectName(QStringLiteral("delete"));

    // Made here rather than by the stack, whose actions join their word and
    // the step's name by a space that no translation could move.
    QUndoStack* history = document_->undoStack();
    auto* undo = new QAction(this);
    undo_ = undo;
    undo->setObjectName(QStringLiteral("undo"));
    undo->setShortcut(QKeySequence::Undo);
    // The stack's signals report changes alone, so the first state has to be asked for.
    undo->setEnabled(history->canUndo());
    connectGuarded(undo, &QAction::triggered, history, [history] { history->undo(); });
    connectGuarded(history, &QUndoStack::canUndoChanged, undo,
                   [undo](bool can) { undo->setEnabled(can); });
    connectGuarded(history, &QUndoStack::undoTextChanged, this, [this] { showHistorySteps(); });
    auto* redo = new QAction(this);
    redo_ = redo;
    redo->setObjectName(QStringLiteral("redo"));
    redo->setEnabled(history->canRedo());
    connectGuarded(redo, &QAction::triggered, history, [history] { history->redo(); });
    connectGuarded(history, &QUndoStack::canRedoChanged, redo,
                   [redo](bool can) { redo->setEnabled(can); });
    connectGuarded(history, &QUndoStack::redoTextChanged, this, [this] { showHistorySteps(); });
    // Called once both actions exist, since it writes the texts of both; the signals connected
    // above call it again whenever a step's name changes.
    showHistorySteps();
    // The desktop's own redo key, with Ctrl+Y beside it on every desktop.
    redo->setShortcuts({QKeySequence::Redo, QKeySequence(Qt::CTRL | Qt::Key_Y)});
    ui.editMenu->addAction(undo);
    ui.editMenu->addAction(redo);
    // Each call inserts just before the import button, so the toolbar reads undo, redo, separator,
    // import.
    ui.toolbar->insertAction(ui.import, undo);
    ui.toolbar->insertAction(ui.import, redo);
    ui.toolbar->insertSeparator(ui.import);

    // The desktop's icon where its theme has one, else the style's own.
    const struct {
        QAction* action;
        const char* theme;
        QStyle::StandardPixmap fallback;
    } icons[] = {
        {ui.openFolder, "document-open", QStyle::SP_DirOpenIcon},
        {ui.import, "document-import", QStyle::SP_FileDialogContentsView},
        {ui.saveLevel, "document-save", QStyle::SP_DialogSaveButton},
        {ui.quit, "application-exit", QStyle::SP_DialogCloseButton},
        {undo, "edit-undo", QStyle::SP_ArrowBack},
        {redo, "edit-redo", QStyle::SP_ArrowForward},
        {ui.newPicture, "insert-image", QStyle::SP_FileIcon},
        {ui.newSentence, "insert-text", QStyle::SP_FileDialogDetailedView},
        {ui.newSpelling, "tools-check-spelling", QStyle::SP_FileIcon},
        {ui.newOrder, "view-sort-ascending", QStyle::SP_FileIcon},
        {ui.newChoice, "format-justify-fill", QStyle::SP_FileIcon},
        {ui.duplicate, "edit-copy", QStyle::SP_FileDialogNewFolder},
        {ui.deleteLevel, "edit-delete", QStyle::SP_TrashIcon},
        {ui.moveUp, "go-up", QStyle::SP_ArrowUp},
        {ui.moveDown, "go-down", QStyle::SP_ArrowDown},
    };
    for (const auto& icon : icons)
        icon.action->setIcon(themed(icon.theme, icon.fallback));

    // The folder is chosen first and the question about unsaved changes comes second, so that
    // cancelling the folder dialog costs nothing and asks nothing.
    connectGuarded(ui.openFolder, &QAction::triggered, this, [this] {
        const QString chosen =
            options_.asker->folder(this, tr("Open a game folder"), document_->folder());
        if (!chosen.isEmpty() && leaveDraft())
            openFolder(chosen);
    });
    connectGuarded(ui.import, &QAction::triggered, this, [this] { openImport(); });
    connectGuarded(ui.saveLevel, &QAction::triggered, this, [this] { save(); });
    // Goes through close, so that closeEvent asks about unsaved changes here too.
    connectGuarded(ui.quit, &QAction::triggered, this, [this] { close(); });
    connectGuarded(ui.newPicture, &QAction::triggered, this, [this] {
        if (leaveDraft())
            newPictureLevel();
    });
    connectGuarded(ui.newSentence, &QAction::triggered, this, [this] {
        if (leaveDraft())
            newSentenceLevel();
    });
    // Each action is paired with the method that starts its level, so one loop can fill the menu
    // and put the same leaveDraft question before all three.
    const std::pair<QAction*, void (EditorWindow::*)()> kinds[] = {
        {ui.newSpelling, &EditorWindow::newSpellingLevel},
        {ui.newOrder, &EditorWindow::newOrderLevel},
        {ui.newChoice, &EditorWindow::newChoiceLevel},
    };
    // The toolbar has room for one more button: the further kinds share it.
    auto* otherKinds = new QToolButton(ui.toolbar);
    otherKinds->setObjectName(QStringLiteral("newOtherKind"));
    otherKinds->setPopupMode(QToolButton::InstantPopup);
    otherKinds->setToolButtonStyle(ui.toolbar->toolButtonStyle());
    otherKinds->setIcon(themed("document-new", QStyle::SP_FileIcon));
    auto* kindMenu = new QMenu(otherKinds);
    for (const auto& [action, start] : kinds) {
        kindMenu->addAction(action);
        // `start` is a structured binding, which a lambda cannot capture by its bare name before
        // C++20; the copy also outlives the loop.
        connectGuarded(action, &QAction::triggered, this, [this, start = start] {
            if (leaveDraft())
                (this->*start)();
        });
    }
    otherKinds->setMenu(kindMenu);
    ui.toolbar->insertWidget(ui.duplicate, otherKinds);
    // Comes after the button for the other kinds is in the toolbar, because the tips find that
    // button by its object name and give it its text as well.
    showActionTips();
    connectGuarded(ui.duplicate, &QAction::triggered, this, [this] { duplicateLevel(); });
    connectGuarded(ui.deleteLevel, &QAction::triggered, this, [this] { deleteLevel(); });
    connectGuarded(ui.moveUp, &QAction::triggered, this, [this] { moveLevel(-1); });
    connectGuarded(ui.moveDown, &QAction::triggered, this, [this] { moveLevel(1); });
}

void EditorWindow::showActionTips() {
    Ui::EditorWindow& ui = *ui_;
    // The tip names the key as this desktop writes it.
    for (QAction* action : {ui.openFolder, ui.import, ui.saveLevel, ui.newPicture, ui.newSentence,
                            ui.duplicate, ui.deleteLevel, ui.moveUp, ui.moveDown})
        //: A toolbar button's tip: %1 is what the button does, %2 its key.
        action->setToolTip(
            tr("%1 (%2)").arg(action->text().remove('&').remove(QChar(0x2026)),
                              action->shortcut().toString(QKeySequence::NativeText)));
    if (auto* otherKinds = findChild<QToolButton*>(QStringLiteral("newOtherKind"))) {
        //: The toolbar button whose menu makes a spelling, word order or reading level.
        otherKinds->setText(tr("Other kinds"));
        const QString name = tr("New level of another kind");
        otherKinds->setToolTip(name);
        otherKinds->setAccessibleName(name);
    }
}

void EditorWindow::showHistorySteps() {
    const QUndoStack* history = document_->undoStack();
    // The stack hands back an empty text when there is no step to take back; the action then reads
    // plain "Undo", without a trailing space.
    const QString undone = history->undoText();
    const QString redone = history->redoText();
    //: %1 is the step that Undo takes back, such as "Save level 4".
    undo_->setText(undone.isEmpty() ? tr("&Undo") : tr("&Undo %1").arg(undone));
    //: %1 is the step that Redo does again, such as "Save level 4".
    redo_->setText(redone.isEmpty() ? tr("&Redo") : tr("&Redo %1").arg(redone));
}

void EditorWindow::showWindowTitle() {
    // Until a folder is open, the title from the layout stays.
    if (document_->folder().isEmpty())
        return;
    //: %1 is the game folder that is open.
    setWindowTitle(
        tr("Quillory Level Editor - %1").arg(QDir::toNativeSeparators(document_->folder())));
}

void EditorWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ui_->retranslateUi(this);
        // The layout's own texts are back; then the ones made here.
        showActionTips();
        showHistorySteps();
        showWindowTitle();
        levels_->retranslate();
        // The levels' problems and the reasons were written in the language
        // they were read in: read again (the list follows).
        document_->retranslate();
        // The list was filled anew, so the edited level is marked in it again.
        highlightEditedLevel();
        // The gloss field follows the computer's language, with the level's
        // meaning in it.
        if (picturePage()->glossLanguage() != glossLanguage()) {
            // The language changes before the draft is shown again. In the other order the page
            // would hold the meaning in the old language, and the next edit would store it under
            // the new one.
            picturePage()->setGlossLanguage(glossLanguage());
            if (document_->isReadable() && document_->isPicture())
                showDraft();
        }
        showPage();
        if (noticeText_ && !ui_->notice->isHidden()) {
            // The function is called again rather than its old text kept, so the notice comes back
            // in the new language.
            const QString notice = noticeText_();
            ui_->notice->setText(notice);
            ui_->notice->setAccessibleName(notice);
        }
        // The message here is a finished text in the old language, so it is taken away instead of
        // translated.
        statusBar()->clearMessage();
    }
    QMainWindow::changeEvent(event);
}

void EditorWindow::buildLayout() {
    Ui::EditorWindow& ui = *ui_;
    auto* find = new QShortcut(QKeySequence::Find, this);
    connectGuarded(find, &QShortcut::activated, ui.filterWord,
                   [this] { ui_->filterWord->setFocus(Qt::ShortcutFocusReason); });

    // The list's columns come with its model.
    QTableView* list = ui.levels;
    // Set before the selection is connected at the end of this method: the view makes its
    // selection model for this model, and another setModel would leave that connection on the old
    // one.
    list->setModel(filter_);
    QHeaderView* header = list->horizontalHeader();
    header->setSectionResizeMode(LevelListModel::Number, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(LevelListModel::Thumbnail, QHeaderView::Fixed);
    header->resizeSection(LevelListModel::Thumbnail, 56);
    header->setSectionResizeMode(LevelListModel::Type, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(LevelListModel::Text, QHeaderView::Stretch);
    header->setSectionResizeMode(LevelListModel::Problems, QHeaderView::Interactive);
    header->resizeSection(LevelListModel::Problems, 120);
    // The key works just while the list itself has the focus, so that Delete in a text field or in
    // a picture cell keeps its own meaning.
    auto* deleteKey =
        new QShortcut(QKeySequence::Delete, list, nullptr, nullptr, Qt::WidgetShortcut);
    connectGuarded(deleteKey, &QShortcut::activated, this, [this] { deleteLevel(); });

    // The splitter measured the filter's choices while building the layout,
    // before they had their words, and a combo box keeps its first measure
    // until its style changes: as if it had, so that it measures its words.
    QEvent restyled(QEvent::StyleChange);
    QApplication::sendEvent(ui.filterProblems, &restyled);

    // Tab reaches the controls of every page before the scroll areas around
    // them, which the layout makes first.
    QWidget* previous = lastInFocusChain(ui.choiceScroll);
    for (QWidget* scroll : {ui.pictureScroll, ui.sentenceScroll, ui.unreadableScroll,
                            ui.spellingScroll, ui.orderScroll, ui.choiceScroll}) {
        setTabOrder(previous, scroll);
        previous = scroll;
    }

    // The heading stands out by a size relative to the desktop's font.
    QFont big = ui.heading->font();
    big.setPointSizeF(big.pointSizeF() * 1.35);
    ui.heading->setFont(big);
    ui.rightSplitter->setSizes({460, 260});
    ui.splitter->setSizes({420, 940});

    connectGuarded(ui.noticeClose, &QToolButton::clicked, this, [this] {
        ui_->notice->hide();
        ui_->noticeClose->hide();
    });

    PicturePage* picture = ui.picturePage;
    // A function instead of a signal, because the page needs an answer: the path of the picture to
    // use, or an empty one with the reason in `refusal`.
    picture->takePicture = [this](const QString& file, QString* refusal) {
        return takePicture(file, refusal);
    };
    picture->choosePictureFiles = [this] { return options_.asker->pictureFiles(this); };
    // The page gets a plain pointer, null when no library was loaded; the window stays the owner.
    picture->setLibrary(library_.get());
    connectGuarded(picture, &PicturePage::changed, this, [this] { takePageDraft(); });
    connectGuarded(picture, &PicturePage::hearRequested, this,
                   [this](const QString& word) { hear(word); });
    connectGuarded(picture, &PicturePage::fillRequested, this, [this] { fillFromLibrary(); });
    connectGuarded(picture, &PicturePage::saveRequested, this, [this] { save(); });
    connectGuarded(picture, &PicturePage::refused, this,
                   [this](const QString& text) { options_.asker->tell(this, text); });
    SentencePage* sentence = ui.sentencePage;
    connectGuarded(sentence, &SentencePage::changed, this, [this] { takePageDraft(); });
    connectGuarded(sentence, &SentencePage::hearRequested, this,
                   [this](const QString& text) { hear(text); });
    connectGuarded(sentence, &SentencePage::saveRequested, this, [this] { save(); });
    // Each of the five pages has a recording row. They are collected here so that the add, play
    // and remove buttons are connected in one place; the handlers find the right page from the
    // draft's type.
    std::vector<RecordingRow*> rows{picture->recordingRow(), sentence->recordingRow()};
    for (KindPage* page :
         {static_cast<KindPage*>(ui.spellingPage), static_cast<KindPage*>(ui.orderPage),
          static_cast<KindPage*>(ui.choicePage)}) {
        connectGuarded(page, &KindPage::changed, this, [this] { takePageDraft(); });
        connectGuarded(page, &KindPage::hearRequested, this,
                       [this](const QString& text) { hear(text); });
        connectGuarded(page, &KindPage::saveRequested, this, [this] { save(); });
        rows.push_back(page->recordingRow());
        // Null on a page whose kind of level has no picture of its own.
        if (WordPicture* word = page->wordPicture()) {
            word->takePicture = [this](const QString& file, QString* refusal) {
                return takePicture(file, refusal);
            };
            word->choosePictureFiles = [this] { return options_.asker->pictureFiles(this); };
            word->setLibrary(library_.get());
            connectGuarded(word, &WordPicture::refused, this,
                           [this](const QString& text) { options_.asker->tell(this, text); });
        }
    }
    for (RecordingRow* row : rows) {
        connectGuarded(row, &RecordingRow::addRequested, this, [this] { addRecording(); });
        connectGuarded(row, &RecordingRow::playRequested, this, [this] { playRecording(); });
        connectGuarded(row, &RecordingRow::removeRequested, this, [this] { removeRecording(); });
    }
    connectGuarded(ui.filterWord, &QLineEdit::textChanged, this, [this](const QString& text) {
        // The text is captured by reference, which holds because refilter calls the function
        // before it returns.
        refilter([this, &text] { filter_->setWord(text); });
    });
    connectGuarded(ui.filterProblems, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The index is taken as the enum's value, so the entries of the combo box must stand in
        // the order of LevelFilter::Problems.
        refilter(
            [this, index] { filter_->setProblems(static_cast<LevelFilter::Problems>(index)); });
    });
    connectGuarded(list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                   [this](const QModelIndex& current) { chooseRow(current); });
}

// A replaced draft refills the page, but an edited one updates the preview alone: refilling the
// page at each keystroke would write over the field that is being typed in.
void EditorWindow::connectDocument() {
    editor::Document* document = document_.get();
    connectGuarded(document, &editor::Document::folderOpened, this, [this] { showWindowTitle(); });
    connectGuarded(document, &editor::Document::levelsChanged, this, [this] { showLevels(); });
    connectGuarded(document, &editor::Document::draftReplaced, this, [this] { showDraft(); });
    connectGuarded(document, &editor::Document::levelChanged, this, [this] {
        highlightEditedLevel();
        showPage();
        updateActions();
    });
    connectGuarded(document, &editor::Document::draftEdited, this, [this] { updatePreview(); });
}

void EditorWindow::showLevels() {
    std::vector<LevelEntry> entries;
    for (const editor::LevelSummary& summary : document_->levels()) {
        LevelEntry entry;
        entry.number = summary.number;
        // These are the types with a picture to show in the list. A sentence and an unknown level
        // have none.
        entry.picture = summary.type == game::ExerciseType::Picture ||
                        summary.type == game::ExerciseType::Spelling ||
                        summary.type == game::ExerciseType::Choice;
        switch (summary.type) {
        case game::ExerciseType::Picture:
            entry.typeName = tr("Picture");
            break;
        case game::ExerciseType::Sentence:
            entry.typeName = tr("Sentence");
            break;
        case game::ExerciseType::Spelling:
            //: A level's type in the list: the child builds a word from its letters.
            entry.typeName = tr("Spelling");
            break;
        case game::ExerciseType::Order:
            //: A level's type in the list: the child puts a sentence's words in order.
            entry.typeName = tr("Word order");
            break;
        case game::ExerciseType::Choice:
            //: A level's type in the list: the child reads four words and chooses the one
            //: the picture shows.
            entry.typeName = tr("Reading");
            break;
        case game::ExerciseType::Other:
            entry.typeName = tr("Unknown");
            break;
        }
        entry.text = fromUtf8(summary.text);
        entry.thumbnailFile = fromUtf8(summary.answerPicture);
        for (const std::string& problem : summary.problems)
            entry.problems << fromUtf8(problem);
        entries.push_back(std::move(entry));
    }
    levels_->setLevels(std::move(entries));
    // Whether a level can move up or down depends on its place and on how many there are, so the
    // buttons follow each change of the list.
    updateActions();
}

void EditorWindow::showDraft() {
    // A copy: the page hands back what it shows, which becomes the draft.
    const editor::PageDraft draft = document_->draft();
    {
        // Setting a form can make the page signal a change, which lands in takePageDraft; the flag
        // tells it that nobody typed. The guard clears the flag even when filling the page throws.
        loading_ = true;
        const auto restore = qScopeGuard([this] { loading_ = false; });
        if (const auto* picture = std::get_if<editor::PictureDraft>(&draft))
            picturePage()->setForm(pictureForm(*picture, glossLanguage()));
        else if (KindPage* page = kindPage())
            page->setDraft(draft);
        else
            sentencePage()->setForm(sentenceForm(std::get<editor::TypedSentence>(draft)));
    }
    // Runs after the page has had its say, so the preview shows the draft as it was settled.
    updatePreview();
}

// Reads the whole page at each change instead of the one field that changed. The present draft is
// still needed for a picture level, because the form holds one gloss and the draft may hold
// several.
void EditorWindow::takePageDraft() {
    editor::PageDraft draft;
    if (document_->isPicture())
        draft = pictureDraft(picturePage()->form(),
                             std::get<editor::PictureDraft>(document_->draft()), glossLanguage());
    else if (const KindPage* page = kindPage())
        draft = page->draft();
    else
        draft = typedSentence(sentencePage()->form());
    // While showDraft fills the page, what comes back is the same level in the page's own form, so
    // it is settled and not treated as the grown-up's change.
    if (loading_)
        document_->settleDraft(std::move(draft));
    else
        document_->changeDraft(std::move(draft));
}

// Asked anew at each call, so a change of language is noticed. Empty means that there is no gloss
// to edit: for English, and when no language function was given.
QString EditorWindow::glossLanguage() const {
    const QString language = options_.glossLanguage ? options_.glossLanguage() : QString();
    return language == game::kEnglish ? QString() : language;
}

void EditorWindow::chooseRow(const QModelIndex& current) {
    // An invalid index comes when the list loses its current row, and with reselecting_ set the
    // window moved the row itself. Neither is a choice.
    if (!current.isValid() || reselecting_)
        return;
    // The level's number travels with the row, because under a filter the row says nothing about
    // it: the first row shown may be level 12.
    const int n = current.data(LevelListModel::kNumberRole).toInt();
    // The level is already on the page, perhaps with changes, so it is neither asked about nor
    // read again.
    if (n == document_->level())
        return;
    if (!leaveDraft()) {
        // Back to the level whose changes stay on the page, now and once the
        // view has finished the click that chose another row.
        highlightEditedLevel();
        QTimer::singleShot(0, this, [this] { rt::guarded([this] { highlightEditedLevel(); }); });
        return;
    }
    editLevel(n);
}

void EditorWindow::refilter(const std::function<void()>& change) {
    // Rows that the filter hides or brings back move the list's current row;
    // that is not a choice, so the page keeps its level.
    {
        reselecting_ = true;
        const auto restore = qScopeGuard([this] { reselecting_ = false; });
        // Must do its work before it returns, while the flag is set; a filter changed later would
        // look like a choice and could ask about unsaved changes.
        change();
    }
    highlightEditedLevel();
}

void EditorWindow::highlightEditedLevel() {
    QTableView* list = ui_->levels;
    // A new level has no row in the model, and a level hidden by the filter has none in the view.
    // Both end with nothing selected, while the page keeps its level.
    const int row = levels_->rowOf(document_->level());
    const QModelIndex shown =
        row < 0 ? QModelIndex()
                : filter_->mapFromSource(levels_->index(row, LevelListModel::Number));
    // The guard sets the flag to false, not back to its earlier value. That is why refilter calls
    // this after its own block has ended: inside it, the rest of the change would run unprotected.
    reselecting_ = true;
    const auto restore = qScopeGuard([this] { reselecting_ = false; });
    if (shown.isValid()) {
        list->setCurrentIndex(shown);
        list->scrollTo(shown);
    } else {
        list->selectionModel()->clear();
    }
}

bool EditorWindow::openFolder(const QString& folder) {
    // Seeding and checking a few hundred levels takes a moment.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    try {
        // A folder that was just seeded gets the notice about the starter levels, even if there
        // are link findings too; one notice is shown at a time.
        const editor::SeedOutcome seeded =
            document_->open(folder, options_.starterPack.toStdString());
        if (seeded == editor::SeedOutcome::Seeded)
            showNotice([] {
                return tr("This folder had no levels yet, so it now has the starter levels.");
            });
        else if (!document_->linkFindings().empty())
            showNotice([this] {
                // The findings are read from the document each time the notice is worded, so a
                // retranslated notice takes them in the new language.
                QStringList links;
                for (const std::string& finding : document_->linkFindings())
                    //: %1 says what is wrong there, as a clause.
                    links << tr("In GameData/Levels, %1.").arg(fromUtf8(finding));
                return links.join(QLatin1Char(' '));
            });
        else
            ui_->notice->hide();
        // The close button is shown exactly when the notice is. isHidden is asked because
        // isVisible is false for as long as the window itself is not on the screen.
        ui_->noticeClose->setVisible(!ui_->notice->isHidden());
        return true;
    } catch (const std::exception& error) {
        // The normal cursor comes back before the message box opens, which would otherwise wait
        // for an answer under the wait cursor. The guard is dismissed so that the cursor is not
        // restored a second time.
        restore.dismiss();
        QApplication::restoreOverrideCursor();
        options_.asker->tell(this, QString::fromStdString(error.what()));
        return false;
    }
}

// Does not ask about unsaved changes, and neither do the methods below that start a new level:
// whoever calls them has to get a yes from leaveDraft first.
void EditorWindow::editLevel(int n) {
    document_->openLevel(n);
}

void EditorWindow::newPictureLevel() {
    document_->newPictureLevel();
}

void EditorWindow::newSentenceLevel() {
    document_->newSentenceLevel();
}

void EditorWindow::newSpellingLevel() {
    document_->newSpellingLevel();
}

void EditorWindow::newOrderLevel() {
    document_->newOrderLevel();
}

void EditorWindow::newChoiceLevel() {
    document_->newChoiceLevel();
}

// True means that the caller may go on: either nothing was changed, or the grown-up agreed to lose
// it. On false the draft is untouched and the caller must stop.
bool EditorWindow::leaveDraft() {
    if (!document_->isModified())
        return true;
    const int level = document_->level();
    const QString what = level > 0 ? tr("Level %1 has changes that are not saved.").arg(level)
                                   : tr("The new level is not saved.");
    if (!options_.asker->confirm(this, what, tr("Leave them, and lose them?"),
                                 tr("Leave without saving")))
        return false;
    // Done here, so the step that follows finds a document without changes and the question is not
    // put twice.
    document_->discardChanges();
    return true;
}

void EditorWindow::closeEvent(QCloseEvent* event) {
    if (leaveDraft())
        event->accept();
    else
        event->ignore();
}

void EditorWindow::showPage() {
    const editor::Document& document = *document_;
    Ui::EditorWindow& ui = *ui_;
    const int level = document.level();
    // Handled before the draft is looked at, since a level that cannot be read has no draft to
    // choose a page or a heading by.
    if (!document.isReadable()) {
        //: %2 says why, in whole sentences.
        ui.unreadable->setText(
            tr("Level %1 cannot be edited here: %2")
                .arg(QString::number(level), fromUtf8(document.unreadableReason())));
        ui.pages->setCurrentIndex(UnreadablePageIndex);
        ui.heading->setText(tr("Level %1").arg(level));
        preview()->showNothing();
        return;
    }
    // The draft's position in editor::PageDraft chooses the page and the heading: a spelling draft
    // has index 2, which kPageOfDraft turns into page 3. A new type needs an entry in that table,
    // where a missing one would read as 0, the picture page, and in both heading lists below.
    const std::size_t type = document.draft().index();
    ui.pages->setCurrentIndex(kPageOfDraft.at(type));
    QString save;
    // Level 0 is a new one without a number yet. If the next number is 8, its button reads "Save
    // as level 8"; an existing level 3 gets "Save level 3".
    if (level == 0) {
        const int next = document.nextNumber();
        const QString heading[] = {
            tr("New picture level, to be level %1"),  tr("New sentence level, to be level %1"),
            tr("New spelling level, to be level %1"), tr("New word order level, to be level %1"),
            tr("New reading level, to be level %1"),
        };
        ui.heading->setText(heading[type].arg(next));
        save = tr("&Save as level %1").arg(next);
    } else {
        const QString heading[] = {
            tr("Level %1, a picture level"),  tr("Level %1, a sentence level"),
            tr("Level %1, a spelling level"), tr("Level %1, a word order level"),
            tr("Level %1, a reading level"),
        };
        ui.heading->setText(heading[type].arg(level));
        save = tr("&Save level %1").arg(level);
    }
    // Every page gets the text, not just the one in front, so that none of them can come up with
    // an older level's number.
    picturePage()->setSaveText(save);
    sentencePage()->setSaveText(save);
    for (KindPage* page :
         {static_cast<KindPage*>(spellingPage()), static_cast<KindPage*>(orderPage()),
          static_cast<KindPage*>(choicePage())})
        page->setSaveText(save);
    updatePreview();
}

void EditorWindow::updatePreview() {
    const editor::Document& document = *document_;
    if (!document.isReadable())
        return;
    if (const auto* picture = std::get_if<editor::PictureDraft>(&document.draft())) {
        // The fifteen files are read again at each update, also when just the word changed, so the
        // preview does not depend on what the page has loaded.
        std::array<QImage, 15> cells;
        for (std::size_t k = 0; k < cells.size(); ++k)
            cells.at(k) = thumbnail(fromUtf8(picture->pictures.at(k)), game::kCellSize);
        preview()->showPictures(cells, picture->answer);
        return;
    }
    if (KindPage* page = kindPage()) {
        showKind(page);
        return;
    }
    const auto& typed = std::get<editor::TypedSentence>(document.draft());
    std::string why;
    // Empty while what is typed does not make a level yet; `why` then says what is missing.
    const std::optional<editor::LevelDraft> draft = document.levelDraft(&why);
    std::array<QString, 8> words;
    if (!draft) {
        // An empty sentence is a page just begun, so it gets no reason. Once something is typed,
        // the reason appears under it.
        sentencePage()->setNote(fromUtf8(typed.sentence).trimmed().isEmpty() ? QString()
                                                                             : fromUtf8(why));
        for (std::size_t k = 0; k < typed.others.size(); ++k)
            words.at(k) = fromUtf8(typed.others.at(k));
        // The sentence cannot be split around its gap yet, so it is shown whole as the part
        // before, with the typed words as they are; places without a typed word stay empty.
        preview()->showSentence(fromUtf8(typed.sentence), QString(), words);
        return;
    }
    // Takes away a reason left from an earlier state of the sentence.
    sentencePage()->setNote(QString());
    const auto& sentence = std::get<editor::SentenceDraft>(*draft);
    for (std::size_t k = 0; k < words.size(); ++k)
        words.at(k) = fromUtf8(sentence.words.at(k));
    preview()->showSentence(fromUtf8(sentence.before), fromUtf8(sentence.after), words);
}

void EditorWindow::showKind(KindPage* page) {
    const std::optional<editor::LevelDraft> draft = document_->levelDraft();
    if (!draft)
        return;
    QStringList problems;
    // A page that was just opened would otherwise start with a list of complaints. Once there is
    // text, the problems are joined into one note, and an empty list clears it.
    if (hasText(*draft))
        problems = texts(editor::kindTextProblems(*draft));
    page->setNote(problems.join(QLatin1Char(' ')));

    // The tiles as a child first finds them, once the level is one the game
    // plays; until then, as typed.
    const std::optional<game::KindLevel> level = editor::kindLevelOf(*draft);
    // Made anew at each call on purpose: a generator kept between calls would go on from where it
    // stopped and shuffle the same word differently at each update.
    std::mt19937 random(kPreviewShuffle);
    if (const auto* spelling = std::get_if<editor::SpellingDraft>(&*draft)) {
        const QString word = fromUtf8(spelling->word);
        // Empty tiles force the first draw. The word is searched for within the joined tiles
        // because extra letters lie among them: for "cat" with an extra s, the tiles s, c, a, t
        // still spell it and are drawn again. The limit of 20 is for a word like "aa", which every
        // shuffle spells.
        QStringList tiles;
        if (level) {
            // A shuffle that happens to spell the word would look like none.
            for (int draw = 0;
                 draw < 20 && (tiles.isEmpty() || tiles.join(QString()).contains(word)); ++draw)
                tiles = texts(game::spellingTiles(std::get<game::SpellingLevel>(*level), random));
        } else {
            // Each letter is a tile in the order typed, the extra ones at the end, and blanks get
            // none: "ab" with the extras "x y" gives a, b, x, y.
            for (const QChar letter : word + fromUtf8(spelling->extraLetters))
                if (!letter.isSpace())
                    tiles << QString(letter);
        }
        preview()->showSpelling(wordPictureImage(spelling->picture), int(word.size()), tiles);
    } else if (const auto* order = std::get_if<editor::OrderDraft>(&*draft)) {
        // Before the level is playable, the words stand in the order typed; repeated blanks make
        // no empty tiles.
        preview()->showOrder(
            level ? texts(game::orderTiles(std::get<game::OrderLevel>(*level), random))
                  : fromUtf8(order->sentence).split(QLatin1Char(' '), Qt::SkipEmptyParts));
    } else if (const auto* choice = std::get_if<editor::ChoiceDraft>(&*draft)) {
        std::array<QString, 4> words;
        convertEach(words, choice->words, fromUtf8);
        preview()->showChoice(wordPictureImage(choice->picture), words, choice->right);
    }
}

void EditorWindow::updateActions() {
    const editor::Document& document = *document_;
    Ui::EditorWindow& ui = *ui_;
    const bool open = document.isOpen();
    // The place in the document's whole list, not in the filtered view, so moving up or down
    // counts levels that the filter hides. It is negative for a level that is not in the list.
    const int row = document.indexOf(document.level());
    ui.saveLevel->setEnabled(open && document.isReadable());
    ui.import->setEnabled(open);
    ui.newPicture->setEnabled(open);
    ui.newSentence->setEnabled(open);
    for (QAction* kind : {ui.newSpelling, ui.newOrder, ui.newChoice})
        kind->setEnabled(open);
    ui.duplicate->setEnabled(open && row >= 0);
    ui.deleteLevel->setEnabled(open && row >= 0);
    ui.moveUp->setEnabled(open && row > 0);
    // Of five levels the last has row 4, and 4 + 1 is not less than 5, so it cannot move down.
    ui.moveDown->setEnabled(open && row >= 0 && row + 1 < int(document.levels().size()));
}

// The function is kept and called again after a change of language, so it must hold copies of its
// values and not references to a caller's locals.
void EditorWindow::showNotice(std::function<QString()> text) {
    noticeText_ = std::move(text);
    const QString shown = noticeText_();
    ui_->notice->setText(shown);
    ui_->notice->setAccessibleName(shown);
    ui_->notice->show();
    ui_->noticeClose->show();
    // The status bar drops the message after ten seconds, while the notice itself stays until it
    // is closed or replaced.
    statusBar()->showMessage(shown, 10000);
}

QString EditorWindow::notice() const {
    const QLabel* shown = ui_->notice;
    // A child of a window that is not shown yet is not visible, though nobody hid it. Asking
    // isHidden as well lets the notice be read before the window is on the screen.
    return shown->isVisible() || !shown->isHidden() ? shown->text() : QString();
}

void EditorWindow::showChange(const editor::Change& change,
                              const std::function<QString()>& notice) {
    // With nothing to say, an earlier notice is left standing rather than replaced by an empty
    // one.
    if (!notice && change.notes().empty())
        return;
    // Copied out as finished text, because the notice outlives `change`. After a change of
    // language `notice` is worded anew, while these notes stay as they were.
    QStringList notes;
    for (const std::string& note : change.notes())
        notes << fromUtf8(note);
    showNotice([notice, notes] {
        QStringList text;
        if (notice)
            text << notice();
        text << notes;
        return text.join(QLatin1Char(' '));
    });
}

void EditorWindow::save() {
    if (!document_->isOpen())
        return;
    try {
        // Three results are told apart: a change means that the level was written, problems mean
        // that it is a level the game would refuse, and otherwise the page does not hold a level
        // yet and notALevel says why.
        const editor::SaveOutcome outcome = document_->save();
        if (outcome.change) {
            showChange(*outcome.change, [level = outcome.change->levelAfter()] {
                return tr("Level %1 is saved. A game that is running shows it after a press "
                          "on its reload icon.")
                    .arg(level);
            });
        } else if (!outcome.problems.empty()) {
            // The game would refuse it, so it is not written; the page keeps
            // everything typed so far.
            //: %1 lists the problems, one a line.
            options_.asker->tell(this, tr("The game would refuse this level, so it was not "
                                          "saved:\n%1")
                                           .arg(lines(outcome.problems)));
        } else {
            //: %1 says why, in whole sentences.
            options_.asker->tell(
                this, tr("The level was not saved: %1").arg(fromUtf8(outcome.notALevel)));
        }
    } catch (const editor::EditorError& error) {
        // A failure of the editor's own kind is told and the draft stays on the page. Other
        // exceptions are not caught here and go on to the caller.
        options_.asker->tell(this, QString::fromStdString(error.what()));
    }
}

void EditorWindow::duplicateLevel() {
    // Read before the call, since the document may be at the copy afterwards. The copy of level 4
    // is level 5.
    const int n = document_->level();
    if (const std::optional<editor::Change> change = document_->duplicateLevel())
        showChange(*change,
                   [n] { return tr("Level %1 is a copy of level %2.").arg(n + 1).arg(n); });
}

void EditorWindow::deleteLevel() {
    const editor::Document& document = *document_;
    const int n = document.level();
    const int index = document.indexOf(n);
    // The list's Delete key calls this directly, whatever the state of the delete action, so the
    // conditions are checked again here. A new level has no index and nothing to delete.
    if (!document.isOpen() || index < 0)
        return;
    // Kept as text so that number and title go into the sentence in one pass: a title that itself
    // holds "%1" then stays as it was typed.
    const QString number = QString::number(n);
    // Copied before the deletion, because the notice still needs the title when the level is gone
    // from the document's list.
    const QString title = fromUtf8(document.levels().at(std::size_t(index)).text);
    //: %2 is the level's word or sentence.
    const QString question = title.isEmpty() ? tr("Delete level %1?").arg(number)
                                             : tr("Delete level %1 (%2)?").arg(number, title);
    if (!options_.asker->confirm(
            this, question, tr("The levels after it move down one place. Undo brings it back."),
            //: The button that deletes the level.
            tr("Delete level %1").arg(n)))
        return;
    const auto deleted = [number, title] {
        //: %2 is the level's word or sentence.
        return title.isEmpty() ? tr("Level %1 is deleted.").arg(number)
                               : tr("Level %1 (%2) is deleted.").arg(number, title);
    };
    if (const std::optional<editor::Change> change = document_->deleteLevel())
        showChange(*change, deleted);
}

// `by` is -1 for one place up and 1 for one place down. No change comes back when the level cannot
// move.
void EditorWindow::moveLevel(int by) {
    if (const std::optional<editor::Change> change = document_->moveLevel(by)) {
        // Without a notice of its own, a move says something just when the change carries notes.
        showChange(*change);
        // The focus goes to the list, so the keyboard can go on from the moved level.
        ui_->levels->setFocus();
    }
}

void EditorWindow::fillFromLibrary() {
    if (!library_) {
        options_.asker->tell(this, tr("The picture library is not installed."));
        return;
    }
    try {
        document_->fillFromLibrary(*library_);
    } catch (const editor::EditorError& error) {
        options_.asker->tell(this, QString::fromStdString(error.what()));
    }
}

// An empty result means that the file was refused and `refusal` holds the reason, so `refusal`
// must not be null. The library may be null here.
QString EditorWindow::takePicture(const QString& file, QString* refusal) {
    try {
        return fromUtf8(document_->takePicture(file.toStdString(), library_.get()));
    } catch (const editor::EditorError& error) {
        *refusal = QString::fromStdString(error.what());
        return {};
    }
}

QString EditorWindow::pageRecording() const {
    // Works for any type of draft with a `recording` member; a new type without one would not
    // compile here.
    return std::visit([](const auto& draft) { return fromUtf8(draft.recording); },
                      document_->draft());
}

// Puts the file on the page and not straight into the document, because takePageDraft builds the
// draft from the page and would bring back the old recording at the next change.
void EditorWindow::setPageRecording(const QString& file) {
    if (document_->isPicture())
        picturePage()->setRecording(file);
    else if (KindPage* page = kindPage())
        page->setRecording(file);
    else
        sentencePage()->setRecording(file);
}

void EditorWindow::addRecording() {
    if (!document_->isOpen() || !document_->isReadable())
        return;
    const QString file = options_.asker->recordingFile(this);
    // The dialog was cancelled; the recording the level has stays.
    if (file.isEmpty())
        return;
    // The game's own check: a file it would pass over for the voice is no
    // recording of the level.
    const std::string problem = editor::recordingProblem(file.toStdString());
    if (!problem.empty()) {
        //: %1 is the file's name, %2 why, as a clause.
        options_.asker->tell(this, tr("%1 was not added as the recording: %2.")
                                       .arg(QFileInfo(file).fileName(), fromUtf8(problem)));
        return;
    }
    setPageRecording(file);
    // Saves the whole page, so other changes not yet saved go with the recording. If the level is
    // refused, the file stays on the page for the next save.
    save();
}

void EditorWindow::removeRecording() {
    // Without a recording there is nothing to take away, and the page's other changes are not
    // saved as a side effect.
    if (!document_->isOpen() || !document_->isReadable() || pageRecording().isEmpty())
        return;
    setPageRecording(QString());
    save();
}

void EditorWindow::playRecording() {
    const QString file = pageRecording();
    if (file.isEmpty() || !speaker_)
        return;
    const sound::Decoded decoded = sound::decodeRecording(file.toStdString());
    // A file that was fine when it was added may be gone or changed since, so a failed decoding is
    // told with its reason instead of staying silent.
    if (!decoded.pcm) {
        //: %1 says why, as a clause.
        options_.asker->tell(
            this, tr("The recording cannot be played: %1.").arg(fromUtf8(decoded.problem)));
        return;
    }
    speaker_->play(*decoded.pcm);
}

void EditorWindow::hear(const QString& text) {
    if (text.isEmpty() || !speaker_)
        return;
    speaker_->say(text.toStdString());
}

void EditorWindow::openImport() {
    if (!document_->isOpen())
        return;
    // Made at the first import and used again later. The connection is made along with it, once;
    // made at each opening, it would insert the same levels several times.
    if (import_ == nullptr) {
        import_ = new ImportDialog(options_.asker, this);
        connectGuarded(import_, &ImportDialog::importRequested, this,
                       [this](int at, const std::vector<editor::LevelDraft>& drafts) {
                           const editor::Change change = document_->insertLevels(at, drafts);
                           // Count and place are captured by value, because the notice may be
                           // worded again long after the drafts are gone.
                           const int count = int(drafts.size());
                           showChange(change, [count, at] {
                               return count == 1
                                          ? tr("1 level imported from level %1 on. A game that "
                                               "is running shows them after a press on its "
                                               "reload icon.")
                                                .arg(at)
                                          : tr("%1 levels imported from level %2 on. A game that "
                                               "is running shows them after a press on its "
                                               "reload icon.")
                                                .arg(count)
                                                .arg(at);
                           });
                       });
    }
    // Given afresh at each opening, since the levels may have changed since the last import. The
    // place offered is the number that a new level would get, so the import goes to the end by
    // default.
    import_->start(document_->importOptions(library_.get()), document_->nextNumber());
}
