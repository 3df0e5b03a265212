// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/document.h"

#include "editor/errors.h"
#include "editor/incoming.h"
#include "editor/library.h"
#include "editor/sentence.h"
#include "runtime/guard.h"
#include "tools/picture_library.h"

#include <QDir>
#include <QTimer>
#include <QUndoStack>

namespace editor {

namespace {

// Trimmed as a line edit's text is, by Qt's idea of white space.
std::string trimmed(const std::string& text) {
    // The text goes through QString because its trimming knows Unicode white space such as a
    // no-break space, which a byte-wise trim of UTF-8 would miss.
    return QString::fromStdString(text).trimmed().toStdString();
}

QString nativePath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

} // namespace

// One change to the data folder on the undo stack. The core has already done
// it when the command is pushed, so the first redo does nothing.
class Document::Command : public QUndoCommand {
public:
    // The base class is initialised first, so the description is read from `change` before the
    // last initialiser moves it into change_.
    Command(Document* document, Change change)
        : QUndoCommand(QString::fromStdString(change.description())), document_(document),
          change_(std::move(change)) {}

    void undo() override {
        step([this] { document_->gameFolder().undo(change_); }, change_.levelBefore());
    }
    void redo() override {
        if (first_) {
            first_ = false;
            return;
        }
        step([this] { document_->gameFolder().redo(change_); }, change_.levelAfter());
    }

private:
    // `work` changes the folder and `select` is the level to show afterwards. The page is reloaded
    // on failure too, so it shows what the folder really holds.
    void step(const std::function<void()>& work, int select) {
        Document* document = document_;
        const bool done = rt::guarded(work);
        if (!done) {
            // The disk refused; the core left the levels as they were, which
            // the stack no longer matches, so the history goes.
            QUndoStack* stack = document->undoStack();
            // This runs inside the stack's own undo() or redo(), and clearing there would delete
            // the command still being executed. The timer waits for the event loop, and with the
            // stack as its context it never fires once the stack is gone.
            QTimer::singleShot(0, stack, [stack] { stack->clear(); });
        }
        document->reload(done ? select : 0);
    }

    Document* document_;
    Change change_;
    bool first_ = true;
};

Document::Document(std::uint32_t seed, QObject* parent)
    : QObject(parent), random_(seed), undo_(new QUndoStack(this)) {}

// The stack is a child object, deleted only in ~QObject, after gameFolder_ and the other members
// are destroyed. Clearing it here lets the commands go while the folder still exists.
Document::~Document() {
    // The commands hold changes of the folder that goes with the document.
    undo_->clear();
}

// For work that cannot go on without a folder. save(), duplicateLevel(), moveLevel() and
// deleteLevel() test gameFolder_ themselves and return an empty result instead.
GameFolder& Document::gameFolder() {
    if (!gameFolder_)
        throw EditorError(tr("Open a game folder first.").toStdString());
    return *gameFolder_;
}

SeedOutcome Document::open(const QString& folder, const std::string& starterPack) {
    // Made absolute before setCurrent() below, since a relative path would mean another place once
    // the working directory has changed.
    const QString path = QDir(folder).absolutePath();
    SeedOutcome seeded = SeedOutcome::AlreadyThere;
    try {
        if (!QDir().mkpath(path))
            throw EditorError(
                tr("The folder %1 cannot be made.").arg(nativePath(path)).toStdString());
        // Making and seeding the folder come before the old one is let go, so a failure in either
        // leaves the old folder, its history and the page untouched.
        seeded = seedDataFolder(path.toStdString(), starterPack);
        // The history belongs to the folder open before.
        undo_->clear();
        gameFolder_.reset();
        if (!QDir::setCurrent(path))
            throw EditorError(
                tr("The folder %1 cannot be opened.").arg(nativePath(path)).toStdString());
        // GameFolder is given no path, so the working directory must already be the new folder
        // here.
        gameFolder_ = std::make_unique<GameFolder>();
        // Set last: until then folder_ names the folder open before, which the handler below needs
        // to go back to.
        folder_ = path;
    } catch (...) {
        // gameFolder_ is null here when the failure came after the reset, or when no folder was
        // open. A former folder is then opened again, but its undo history stays cleared.
        if (!gameFolder_ && !folder_.isEmpty() && QDir::setCurrent(folder_))
            gameFolder_ = std::make_unique<GameFolder>();
        throw;
    }
    emit folderOpened();
    modified_ = false;
    readLevels();
    if (!levels_.empty())
        load(levels_.front().number);
    else
        newPictureLevel();
    return seeded;
}

// Places and numbers can differ: with levels 1, 2 and 5, number 5 is at place 2 and number 3 gives
// -1.
int Document::indexOf(int number) const {
    for (std::size_t k = 0; k < levels_.size(); ++k) {
        if (levels_[k].number == number)
            return static_cast<int>(k);
    }
    return -1;
}

// Everything is reset first, so without a folder the list is empty and the next number is 1. The
// page's level and draft are not touched; reload() sees to those.
void Document::readLevels() {
    levels_.clear();
    nextNumber_ = 1;
    linkFindings_.clear();
    if (gameFolder_) {
        LevelOverview overview = listLevels();
        nextNumber_ = overview.nextNumber;
        for (const game::LevelFinding& finding : overview.otherFindings) {
            if (finding.link)
                linkFindings_.push_back(finding.reason);
        }
        levels_ = std::move(overview.levels);
    }
    emit levelsChanged();
}

void Document::reload(int select) {
    const int keep = select != 0 ? select : level_;
    readLevels();
    // load() replaces the draft, clears modified_ and emits levelChanged itself, hence the early
    // return. Unsaved changes on the page do not survive this path.
    if (keep != 0 && indexOf(keep) >= 0) {
        load(keep);
        return;
    }
    if (level_ != 0) {
        // The level went (an undone save): what the page holds stays, as a
        // new level that is not saved yet.
        level_ = 0;
        readable_ = true;
    }
    // A new level's number may have moved.
    emit levelChanged();
}

// Findings are held as finished text, so a new language needs them made again rather than
// translated in place.
void Document::retranslate() {
    forgetCheckedLevels();
    readLevels();
    if (readable_ || level_ == 0)
        return;
    try {
        // Read only for the error it raises, whose text is now in the new language. The draft it
        // may return is dropped, so the page stays as it is.
        loadDraft(level_);
    } catch (const EditorError& error) {
        unreadableReason_ = error.what();
    }
}

// Works on copies, so the page keeps the spaces as typed while the level gets trimmed text.
std::optional<LevelDraft> Document::levelDraft(std::string* why) const {
    if (const auto* picture = std::get_if<PictureDraft>(&draft_)) {
        PictureDraft draft = *picture;
        draft.word = trimmed(draft.word);
        return draft;
    }
    if (const auto* spelling = std::get_if<SpellingDraft>(&draft_)) {
        SpellingDraft draft = *spelling;
        draft.word = trimmed(draft.word);
        draft.extraLetters = trimmed(draft.extraLetters);
        return draft;
    }
    if (const auto* order = std::get_if<OrderDraft>(&draft_)) {
        OrderDraft draft = *order;
        draft.sentence = trimmed(draft.sentence);
        return draft;
    }
    if (const auto* choice = std::get_if<ChoiceDraft>(&draft_)) {
        ChoiceDraft draft = *choice;
        draft.word = trimmed(draft.word);
        for (std::string& word : draft.words)
            word = trimmed(word);
        return draft;
    }
    // The only kind left. A new kind in PageDraft needs its own branch above, or this std::get
    // throws.
    const auto& typed = std::get<TypedSentence>(draft_);
    std::vector<std::string> others;
    for (const std::string& word : typed.others) {
        if (!word.empty())
            others.push_back(word);
    }
    try {
        SentenceDraft draft = sentenceDraft(trimmed(typed.sentence), others, sentenceAnswerSlot_);
        draft.recording = typed.recording;
        return draft;
    } catch (const EditorError& error) {
        if (why != nullptr)
            *why = error.what();
        return std::nullopt;
    }
}

void Document::openLevel(int n) {
    // Reading the same level again would drop the page's changes. It also means an unreadable
    // level is not retried here; reload() does that.
    if (n != level_)
        load(n);
}

// level_ changes before the read, so a level that cannot be read is still the current one and can
// be moved or deleted. On failure draft_ and modified_ keep their values and draftReplaced is not
// emitted.
void Document::load(int n) {
    level_ = n;
    readable_ = true;
    unreadableReason_.clear();
    try {
        const LevelDraft draft = loadDraft(n);
        if (const auto* picture = std::get_if<PictureDraft>(&draft)) {
            draft_ = *picture;
        } else if (const auto* spelling = std::get_if<SpellingDraft>(&draft)) {
            draft_ = *spelling;
        } else if (const auto* order = std::get_if<OrderDraft>(&draft)) {
            draft_ = *order;
        } else if (const auto* choice = std::get_if<ChoiceDraft>(&draft)) {
            draft_ = *choice;
        } else {
            const auto& sentence = std::get<SentenceDraft>(draft);
            // A draft without a right word's place falls back to slot 1, so a later save has a
            // valid slot.
            sentenceAnswerSlot_ = sentence.answer > 0 ? sentence.answer : 1;
            TypedSentence typed;
            typed.sentence = bracketedText(sentence);
            const std::vector<std::string> words = otherWords(sentence);
            // Bounded both ways: missing words leave their fields empty, and words beyond the
            // fields are left out.
            for (std::size_t k = 0; k < typed.others.size() && k < words.size(); ++k)
                typed.others.at(k) = words.at(k);
            typed.recording = sentence.recording;
            draft_ = typed;
        }
        modified_ = false;
    } catch (const EditorError& error) {
        // The page keeps what it held; the window says why it cannot show
        // this level.
        readable_ = false;
        unreadableReason_ = error.what();
        emit levelChanged();
        return;
    }
    emit draftReplaced();
    emit levelChanged();
}

void Document::newPictureLevel() {
    startNew(PictureDraft());
}

void Document::newSentenceLevel() {
    // The upper bound of bounded() is exclusive, hence the + 1: with eight options it draws from 1
    // to 8. The slot is set before startNew(), whose signals may lead a listener to ask for
    // levelDraft().
    sentenceAnswerSlot_ = int(random_.bounded(1, kWordOptions + 1));
    startNew(TypedSentence());
}

void Document::newSpellingLevel() {
    startNew(SpellingDraft());
}

void Document::newOrderLevel() {
    startNew(OrderDraft());
}

void Document::newChoiceLevel() {
    ChoiceDraft draft;
    draft.right = int(random_.bounded(1, int(game::kChoiceCount) + 1));
    startNew(draft);
}

// Number 0 makes save() take nextNumber_. An untouched new level counts as unmodified, so leaving
// it loses nothing.
void Document::startNew(PageDraft draft) {
    level_ = 0;
    readable_ = true;
    unreadableReason_.clear();
    draft_ = std::move(draft);
    modified_ = false;
    emit draftReplaced();
    emit levelChanged();
}

void Document::changeDraft(PageDraft draft) {
    draft_ = std::move(draft);
    modified_ = true;
    emit draftEdited();
}

// Unlike changeDraft(), this emits nothing and leaves modified_ alone.
void Document::settleDraft(PageDraft draft) {
    draft_ = std::move(draft);
}

// Call it only after the folder has made the change: push() calls redo() at once, and the
// command's first redo is skipped. The stack owns the command, which holds its own copy of the
// change.
Change Document::record(const Change& change) {
    undo_->push(new Command(this, change));
    reload(change.levelAfter());
    return change;
}

SaveOutcome Document::save() {
    SaveOutcome outcome;
    if (!gameFolder_)
        return outcome;
    const std::optional<LevelDraft> draft = levelDraft(&outcome.notALevel);
    if (!draft)
        return outcome;
    outcome.problems = draftProblems(*draft);
    if (!outcome.problems.empty())
        return outcome;
    const int number = level_ != 0 ? level_ : nextNumber_;
    // A new level refuses to overwrite, in case its number has been taken on disk since the levels
    // were last read.
    const Change change = gameFolder_->saveLevel(
        number, *draft, level_ != 0 ? Overwrite::Replace : Overwrite::Refuse);
    // Reached only when saveLevel() did not throw, so a failed save leaves the draft modified and
    // under its old number.
    level_ = number;
    modified_ = false;
    outcome.change = record(change);
    return outcome;
}

std::optional<Change> Document::duplicateLevel() {
    const int n = level_;
    if (!gameFolder_ || indexOf(n) < 0)
        return std::nullopt;
    // The folder gets only the number, so the copy is of the level as saved, without unsaved
    // changes on the page.
    return record(gameFolder_->duplicateLevel(n, n + 1));
}

std::optional<Change> Document::moveLevel(int by) {
    const int n = level_;
    const int index = indexOf(n);
    if (!gameFolder_ || index < 0)
        return std::nullopt;
    // Moves by place in the list, not by number: with levels 1, 2 and 5, moving level 2 by 1 goes
    // from place 1 to place 2, so the target number is 5.
    const int target = index + by;
    if (target < 0 || target >= int(levels_.size()))
        return std::nullopt;
    return record(gameFolder_->moveLevel(n, levels_.at(std::size_t(target)).number));
}

std::optional<Change> Document::deleteLevel() {
    const int n = level_;
    if (!gameFolder_ || indexOf(n) < 0)
        return std::nullopt;
    return record(gameFolder_->deleteLevel(n));
}

Change Document::insertLevels(int at, const std::vector<LevelDraft>& drafts) {
    return record(gameFolder().insertLevels(at, drafts));
}

void Document::fillFromLibrary(const tools::PictureLibrary& library) {
    const std::optional<LevelDraft> draft = levelDraft();
    if (!draft || !std::holds_alternative<PictureDraft>(*draft))
        return;
    auto filled = std::get<PictureDraft>(*draft);
    // The qualifier is needed, as the plain name would find this member function. It fills a copy,
    // so an error leaves draft_ as it was.
    editor::fillFromLibrary(library, filled, std::string(), random_.generate());
    // The word stays as typed.
    auto& page = std::get<PictureDraft>(draft_);
    page.answer = filled.answer;
    page.pictures = filled.pictures;
    modified_ = true;
    emit draftReplaced();
}

std::string Document::takePicture(const std::string& file, const tools::PictureLibrary* library) {
    // A library picture is returned before gameFolder() is called, so it needs no open folder; any
    // other file does.
    if (library != nullptr && libraryPictureAt(*library, file) != nullptr)
        return file;
    return editor::takePicture(file, gameFolder().incomingFolder()).file;
}

ImportOptions Document::importOptions(const tools::PictureLibrary* library) {
    ImportOptions options;
    options.library = library;
    options.incomingFolder = gameFolder().incomingFolder();
    // Each call draws a new number, so repeated imports get different seeds, yet the same document
    // seed and order of calls repeat them.
    options.seed = random_.generate();
    return options;
}

} // namespace editor
