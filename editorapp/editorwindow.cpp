// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorapp/editorwindow.h"

#include "editor/errors.h"
#include "editor/incoming.h"
#include "editor/levellist.h"
#include "editor/library.h"
#include "editor/seed.h"
#include "editor/sentence.h"
#include "editorapp/asker.h"
#include "editorapp/cellgrid.h"
#include "editorapp/importdialog.h"
#include "editorapp/levelpreview.h"
#include "editorapp/picturepage.h"
#include "editorapp/recordingrow.h"
#include "editorapp/sentencepage.h"
#include "game/pictures.h"
#include "sound/recording.h"
#include "speech/speaker.h"
#include "tools/picture_library.h"
#include "ui/guardedconnect.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QScrollArea>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>

namespace {

QString fromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

QString lines(const std::vector<std::string>& texts) {
    QStringList list;
    for (const std::string& text : texts)
        list << QStringLiteral("• ") + fromUtf8(text);
    return list.join('\n');
}

// One change to the data folder on the undo stack. The core has already done
// it when the command is pushed, so the first redo does nothing.
class ChangeCommand : public QUndoCommand {
public:
    ChangeCommand(EditorWindow* window, editor::Change change)
        : QUndoCommand(fromUtf8(change.description())), window_(window),
          change_(std::move(change)) {}

    void undo() override {
        step([this] { window_->gameFolder().undo(change_); }, change_.levelBefore());
    }
    void redo() override {
        if (first_) {
            first_ = false;
            return;
        }
        step([this] { window_->gameFolder().redo(change_); }, change_.levelAfter());
    }

private:
    void step(const std::function<void()>& work, int select) {
        EditorWindow* window = window_;
        const bool done = rt::guarded(work);
        if (!done) {
            // The disk refused; the core left the levels as they were, which
            // the stack no longer matches, so the history goes.
            QUndoStack* stack = window->undoStack();
            QTimer::singleShot(0, stack, [stack] { stack->clear(); });
        }
        window->refresh(done ? select : 0);
    }

    EditorWindow* window_;
    editor::Change change_;
    bool first_ = true;
};

} // namespace

QString levelCount(int count) {
    return count == 1 ? EditorWindow::tr("1 level") : EditorWindow::tr("%1 levels").arg(count);
}

EditorWindow::EditorWindow(const Options& options, QWidget* parent)
    : QMainWindow(parent), options_(options), undo_(new QUndoStack(this)),
      levels_(new LevelListModel(this)), filter_(new LevelFilter(this)) {
    setObjectName(QStringLiteral("editorWindow"));
    if (options_.voices != nullptr)
        speaker_ = std::make_unique<speech::Speaker>(options_.voices);
    if (!options_.libraryFolder.isEmpty() &&
        QFileInfo::exists(options_.libraryFolder + QStringLiteral("/index.tsv"))) {
        rt::guarded([this] {
            library_ = std::make_unique<tools::PictureLibrary>(
                tools::PictureLibrary::load(options_.libraryFolder.toStdString()));
        });
    }
    filter_->setSourceModel(levels_);
    buildActions();
    buildLayout();
    newPictureLevel();
    updateActions();
    connectGuarded(undo_, &QUndoStack::indexChanged, this, [this] { updateActions(); });
}

EditorWindow::~EditorWindow() {
    // The commands hold changes of the folder that goes with the window.
    undo_->clear();
}

QString EditorWindow::defaultDataFolder() {
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (QDir::isAbsolutePath(dataHome))
        return dataHome + QStringLiteral("/quillory");
    return QDir::homePath() + QStringLiteral("/.local/share/quillory");
}

namespace {
QIcon themed(const char* name, QStyle::StandardPixmap fallback) {
    return QIcon::fromTheme(QString::fromLatin1(name),
                            QApplication::style()->standardIcon(fallback));
}
} // namespace

void EditorWindow::buildActions() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    openAction_ =
        file->addAction(themed("document-open", QStyle::SP_DirOpenIcon), tr("&Open game folder…"));
    openAction_->setShortcut(QKeySequence::Open);
    importAction_ = file->addAction(themed("document-import", QStyle::SP_FileDialogContentsView),
                                    tr("&Import levels…"));
    importAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    file->addSeparator();
    saveAction_ =
        file->addAction(themed("document-save", QStyle::SP_DialogSaveButton), tr("&Save level"));
    saveAction_->setShortcut(QKeySequence::Save);
    file->addSeparator();
    QAction* quit =
        file->addAction(themed("application-exit", QStyle::SP_DialogCloseButton), tr("&Quit"));
    quit->setShortcut(QKeySequence::Quit);

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    QAction* undo = undo_->createUndoAction(this, tr("&Undo"));
    undo->setIcon(themed("edit-undo", QStyle::SP_ArrowBack));
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = undo_->createRedoAction(this, tr("&Redo"));
    redo->setIcon(themed("edit-redo", QStyle::SP_ArrowForward));
    redo->setShortcuts({QKeySequence::Redo, QKeySequence(Qt::CTRL | Qt::Key_Y)});
    edit->addAction(undo);
    edit->addAction(redo);

    QMenu* level = menuBar()->addMenu(tr("&Level"));
    newPictureAction_ =
        level->addAction(themed("insert-image", QStyle::SP_FileIcon), tr("New &picture level"));
    newPictureAction_->setShortcut(QKeySequence::New);
    newSentenceAction_ = level->addAction(themed("insert-text", QStyle::SP_FileDialogDetailedView),
                                          tr("New &sentence level"));
    newSentenceAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    duplicateAction_ =
        level->addAction(themed("edit-copy", QStyle::SP_FileDialogNewFolder), tr("&Duplicate"));
    duplicateAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    deleteAction_ = level->addAction(themed("edit-delete", QStyle::SP_TrashIcon), tr("De&lete…"));
    deleteAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    level->addSeparator();
    upAction_ = level->addAction(themed("go-up", QStyle::SP_ArrowUp), tr("Move &up"));
    upAction_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Up));
    downAction_ = level->addAction(themed("go-down", QStyle::SP_ArrowDown), tr("Move do&wn"));
    downAction_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Down));

    QToolBar* tools = addToolBar(tr("Levels"));
    tools->setObjectName(QStringLiteral("toolbar"));
    tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tools->setMovable(false);
    for (QAction* action : {newPictureAction_, newSentenceAction_, duplicateAction_, deleteAction_,
                            upAction_, downAction_})
        tools->addAction(action);
    tools->addSeparator();
    tools->addAction(undo);
    tools->addAction(redo);
    tools->addSeparator();
    tools->addAction(importAction_);

    const auto named = [](QAction* action, const char* name) {
        action->setObjectName(QString::fromLatin1(name));
        action->setToolTip(action->text().remove('&').remove(QChar(0x2026)) + QStringLiteral(" (") +
                           action->shortcut().toString(QKeySequence::NativeText) +
                           QStringLiteral(")"));
    };
    named(openAction_, "openFolder");
    named(importAction_, "import");
    named(saveAction_, "saveLevel");
    named(newPictureAction_, "newPicture");
    named(newSentenceAction_, "newSentence");
    named(duplicateAction_, "duplicate");
    named(deleteAction_, "delete");
    named(upAction_, "moveUp");
    named(downAction_, "moveDown");
    undo->setObjectName(QStringLiteral("undo"));
    redo->setObjectName(QStringLiteral("redo"));

    connectGuarded(openAction_, &QAction::triggered, this, [this] {
        const QString chosen = options_.asker->folder(this, tr("Open a game folder"), folderPath_);
        if (!chosen.isEmpty() && leaveDraft())
            openFolder(chosen);
    });
    connectGuarded(importAction_, &QAction::triggered, this, [this] { openImport(); });
    connectGuarded(saveAction_, &QAction::triggered, this, [this] { save(); });
    connectGuarded(quit, &QAction::triggered, this, [this] { close(); });
    connectGuarded(newPictureAction_, &QAction::triggered, this, [this] {
        if (leaveDraft())
            newPictureLevel();
    });
    connectGuarded(newSentenceAction_, &QAction::triggered, this, [this] {
        if (leaveDraft())
            newSentenceLevel();
    });
    connectGuarded(duplicateAction_, &QAction::triggered, this, [this] { duplicateLevel(); });
    connectGuarded(deleteAction_, &QAction::triggered, this, [this] { deleteLevel(); });
    connectGuarded(upAction_, &QAction::triggered, this, [this] { moveLevel(-1); });
    connectGuarded(downAction_, &QAction::triggered, this, [this] { moveLevel(1); });
}

void EditorWindow::buildLayout() {
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->setChildrenCollapsible(false);
    setCentralWidget(splitter);

    // The levels, with their filters.
    auto* left = new QWidget(splitter);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(6, 6, 0, 6);
    auto* filters = new QHBoxLayout;
    filterWord_ = new QLineEdit(left);
    filterWord_->setObjectName(QStringLiteral("filterWord"));
    filterWord_->setAccessibleName(tr("Filter by word"));
    filterWord_->setPlaceholderText(tr("Filter by word (Ctrl+F)"));
    filterWord_->setClearButtonEnabled(true);
    filterProblems_ = new QComboBox(left);
    filterProblems_->setObjectName(QStringLiteral("filterProblems"));
    filterProblems_->setAccessibleName(tr("Filter by problem"));
    filterProblems_->addItems({tr("All levels"), tr("With problems"), tr("Without problems")});
    filters->addWidget(filterWord_, 1);
    filters->addWidget(filterProblems_);
    leftLayout->addLayout(filters);
    auto* find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, filterWord_,
            [this] { filterWord_->setFocus(Qt::ShortcutFocusReason); });

    list_ = new QTableView(left);
    list_->setObjectName(QStringLiteral("levels"));
    list_->setAccessibleName(tr("Levels"));
    list_->setModel(filter_);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setAlternatingRowColors(true);
    list_->setWordWrap(false);
    list_->setTabKeyNavigation(false);
    list_->verticalHeader()->hide();
    list_->verticalHeader()->setDefaultSectionSize(46);
    list_->horizontalHeader()->setSectionResizeMode(LevelListModel::Number,
                                                    QHeaderView::ResizeToContents);
    list_->horizontalHeader()->setSectionResizeMode(LevelListModel::Thumbnail, QHeaderView::Fixed);
    list_->horizontalHeader()->resizeSection(LevelListModel::Thumbnail, 56);
    list_->horizontalHeader()->setSectionResizeMode(LevelListModel::Type,
                                                    QHeaderView::ResizeToContents);
    list_->horizontalHeader()->setSectionResizeMode(LevelListModel::Text, QHeaderView::Stretch);
    list_->horizontalHeader()->setSectionResizeMode(LevelListModel::Problems,
                                                    QHeaderView::Interactive);
    list_->horizontalHeader()->resizeSection(LevelListModel::Problems, 120);
    list_->horizontalHeader()->setStretchLastSection(false);
    list_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    list_->setTextElideMode(Qt::ElideRight);
    list_->setIconSize(QSize(44, 40));
    leftLayout->addWidget(list_, 1);
    auto* deleteKey =
        new QShortcut(QKeySequence::Delete, list_, nullptr, nullptr, Qt::WidgetShortcut);
    connectGuarded(deleteKey, &QShortcut::activated, this, [this] { deleteLevel(); });

    // The level being made, and the game's view of it.
    auto* right = new QSplitter(Qt::Vertical, splitter);
    right->setObjectName(QStringLiteral("rightSplitter"));
    right->setChildrenCollapsible(false);
    auto* top = new QWidget(right);
    auto* topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(6, 6, 6, 0);
    auto* noticeRow = new QHBoxLayout;
    notice_ = new QLabel(top);
    notice_->setObjectName(QStringLiteral("notice"));
    notice_->setTextFormat(Qt::PlainText);
    notice_->setWordWrap(true);
    notice_->setStyleSheet(QStringLiteral("QLabel { background: #e3f3e5; color: #1d4d25; "
                                          "border: 1px solid #9fd0a7; border-radius: 4px; "
                                          "padding: 6px; }"));
    notice_->setFocusPolicy(Qt::TabFocus);
    noticeClose_ = new QToolButton(top);
    noticeClose_->setObjectName(QStringLiteral("noticeClose"));
    noticeClose_->setText(QStringLiteral("×"));
    noticeClose_->setAccessibleName(tr("Close the note"));
    noticeClose_->setAutoRaise(true);
    noticeRow->addWidget(notice_, 1);
    noticeRow->addWidget(noticeClose_);
    topLayout->addLayout(noticeRow);
    notice_->hide();
    noticeClose_->hide();
    connect(noticeClose_, &QToolButton::clicked, this, [this] {
        notice_->hide();
        noticeClose_->hide();
    });

    heading_ = new QLabel(top);
    heading_->setObjectName(QStringLiteral("heading"));
    heading_->setTextFormat(Qt::PlainText);
    QFont big = heading_->font();
    big.setPointSizeF(big.pointSizeF() * 1.35);
    big.setBold(true);
    heading_->setFont(big);
    topLayout->addWidget(heading_);

    pages_ = new QStackedWidget(top);
    pages_->setObjectName(QStringLiteral("pages"));
    picturePage_ = new PicturePage(pages_);
    sentencePage_ = new SentencePage(pages_);
    unreadable_ = new QLabel(pages_);
    unreadable_->setObjectName(QStringLiteral("unreadable"));
    unreadable_->setTextFormat(Qt::PlainText);
    unreadable_->setWordWrap(true);
    unreadable_->setAlignment(Qt::AlignCenter);
    for (QWidget* page : {static_cast<QWidget*>(picturePage_), static_cast<QWidget*>(sentencePage_),
                          static_cast<QWidget*>(unreadable_)}) {
        auto* scroll = new QScrollArea(pages_);
        scroll->setWidget(page);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        pages_->addWidget(scroll);
    }
    topLayout->addWidget(pages_, 1);

    auto* previewBox = new QWidget(right);
    auto* previewLayout = new QVBoxLayout(previewBox);
    previewLayout->setContentsMargins(6, 0, 6, 6);
    auto* previewTitle = new QLabel(tr("How the game shows it"), previewBox);
    previewTitle->setObjectName(QStringLiteral("previewTitle"));
    QFont bold = previewTitle->font();
    bold.setBold(true);
    previewTitle->setFont(bold);
    preview_ = new LevelPreview(previewBox);
    previewLayout->addWidget(previewTitle);
    previewLayout->addWidget(preview_, 1);
    right->setStretchFactor(0, 3);
    right->setStretchFactor(1, 2);
    right->setSizes({460, 260});
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 5);
    splitter->setSizes({420, 940});

    setTabOrder(filterWord_, filterProblems_);
    setTabOrder(filterProblems_, list_);

    picturePage_->takePicture = [this](const QString& file, QString* refusal) {
        return takePicture(file, refusal);
    };
    picturePage_->choosePictureFiles = [this] { return options_.asker->pictureFiles(this); };
    picturePage_->setLibrary(library_.get());
    connectGuarded(picturePage_, &PicturePage::changed, this, [this] {
        modified_ = modified_ || !loading_;
        updatePreview();
    });
    connectGuarded(picturePage_, &PicturePage::hearRequested, this,
                   [this](const QString& word) { hear(word); });
    connectGuarded(picturePage_, &PicturePage::fillRequested, this, [this] { fillFromLibrary(); });
    connectGuarded(picturePage_, &PicturePage::saveRequested, this, [this] { save(); });
    connectGuarded(picturePage_, &PicturePage::refused, this,
                   [this](const QString& text) { options_.asker->tell(this, text); });
    connectGuarded(sentencePage_, &SentencePage::changed, this, [this] {
        modified_ = modified_ || !loading_;
        updatePreview();
    });
    connectGuarded(sentencePage_, &SentencePage::hearRequested, this,
                   [this](const QString& text) { hear(text); });
    connectGuarded(sentencePage_, &SentencePage::saveRequested, this, [this] { save(); });
    for (RecordingRow* row : {picturePage_->recordingRow(), sentencePage_->recordingRow()}) {
        connectGuarded(row, &RecordingRow::addRequested, this, [this] { addRecording(); });
        connectGuarded(row, &RecordingRow::playRequested, this, [this] { playRecording(); });
        connectGuarded(row, &RecordingRow::removeRequested, this, [this] { removeRecording(); });
    }
    connectGuarded(filterWord_, &QLineEdit::textChanged, this, [this](const QString& text) {
        refilter([this, &text] { filter_->setWord(text); });
    });
    connectGuarded(filterProblems_, &QComboBox::currentIndexChanged, this, [this](int index) {
        refilter(
            [this, index] { filter_->setProblems(static_cast<LevelFilter::Problems>(index)); });
    });
    connectGuarded(list_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                   [this](const QModelIndex& current) { chooseRow(current); });
}

void EditorWindow::chooseRow(const QModelIndex& current) {
    if (!current.isValid() || reselecting_)
        return;
    const int n = current.data(LevelListModel::kNumberRole).toInt();
    if (n == editing_)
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
        change();
    }
    highlightEditedLevel();
}

void EditorWindow::highlightEditedLevel() {
    const int row = levels_->rowOf(editing_);
    const QModelIndex shown =
        row < 0 ? QModelIndex()
                : filter_->mapFromSource(levels_->index(row, LevelListModel::Number));
    reselecting_ = true;
    const auto restore = qScopeGuard([this] { reselecting_ = false; });
    if (shown.isValid()) {
        list_->setCurrentIndex(shown);
        list_->scrollTo(shown);
    } else {
        list_->selectionModel()->clear();
    }
}

bool EditorWindow::openFolder(const QString& folder) {
    const QString path = QDir(folder).absolutePath();
    // Seeding and checking a few hundred levels takes a moment.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    try {
        if (!QDir().mkpath(path))
            throw editor::EditorError(tr("The folder %1 cannot be made.")
                                          .arg(QDir::toNativeSeparators(path))
                                          .toStdString());
        const editor::SeedOutcome seeded =
            editor::seedDataFolder(path.toStdString(), options_.starterPack.toStdString());
        // The history belongs to the folder open before.
        undo_->clear();
        gameFolder_.reset();
        if (!QDir::setCurrent(path))
            throw editor::EditorError(tr("The folder %1 cannot be opened.")
                                          .arg(QDir::toNativeSeparators(path))
                                          .toStdString());
        gameFolder_ = std::make_unique<editor::GameFolder>();
        folderPath_ = path;
        setWindowTitle(tr("Quillory Level Editor - %1").arg(QDir::toNativeSeparators(path)));
        refresh();
        if (seeded == editor::SeedOutcome::Seeded)
            showNotice(tr("This folder had no levels yet, so it now has the starter levels."));
        else if (!linkFindings_.isEmpty())
            showNotice(linkFindings_.join(QLatin1Char(' ')));
        else
            notice_->hide();
        noticeClose_->setVisible(!notice_->isHidden());
        if (levels_->rowCount() > 0)
            selectRow(levels_->levels().front().number);
        else
            newPictureLevel();
        return true;
    } catch (const std::exception& error) {
        restore.dismiss();
        QApplication::restoreOverrideCursor();
        options_.asker->tell(this, QString::fromStdString(error.what()));
        if (!gameFolder_ && !folderPath_.isEmpty() && QDir::setCurrent(folderPath_))
            gameFolder_ = std::make_unique<editor::GameFolder>();
        return false;
    }
}

void EditorWindow::refresh(int select) {
    const int keep = select != 0 ? select : editing_;
    std::vector<LevelEntry> entries;
    nextNumber_ = 1;
    linkFindings_.clear();
    if (gameFolder_) {
        const editor::LevelOverview overview = editor::listLevels();
        nextNumber_ = overview.nextNumber;
        for (const game::LevelFinding& finding : overview.otherFindings)
            if (finding.link)
                linkFindings_ << tr("In GameData/Levels, %1.").arg(fromUtf8(finding.reason));
        for (const editor::LevelSummary& summary : overview.levels) {
            LevelEntry entry;
            entry.number = summary.number;
            entry.picture = summary.type == game::ExerciseType::Picture;
            entry.typeName = summary.type == game::ExerciseType::Picture    ? tr("Picture")
                             : summary.type == game::ExerciseType::Sentence ? tr("Sentence")
                                                                            : tr("Unknown");
            entry.text = fromUtf8(summary.text);
            entry.thumbnailFile = fromUtf8(summary.answerPicture);
            for (const std::string& problem : summary.problems)
                entry.problems << fromUtf8(problem);
            entries.push_back(std::move(entry));
        }
    }
    levels_->setLevels(std::move(entries));
    if (keep != 0 && levels_->rowOf(keep) >= 0) {
        // Read again: an undo may have changed the level under the page.
        editing_ = -1;
        selectRow(keep);
    } else if (editing_ != 0) {
        // The level went (an undone save): what the page holds stays, as a
        // new level that is not saved yet.
        editing_ = 0;
        readable_ = true;
    }
    showPage();
    updateActions();
}

void EditorWindow::selectRow(int n) {
    if (levels_->rowOf(n) < 0)
        return;
    // A level the filter hides is edited all the same; the list just cannot
    // show it.
    editLevel(n);
    highlightEditedLevel();
}

void EditorWindow::editLevel(int n) {
    if (n == editing_)
        return;
    editing_ = n;
    readable_ = true;
    try {
        const editor::LevelDraft draft = editor::loadDraft(n);
        if (const auto* picture = std::get_if<editor::PictureDraft>(&draft)) {
            editingPicture_ = true;
            PictureForm form;
            form.word = fromUtf8(picture->word);
            form.answer = picture->answer;
            for (std::size_t k = 0; k < form.files.size(); ++k)
                form.files.at(k) = fromUtf8(picture->pictures.at(k));
            form.recording = fromUtf8(picture->recording);
            setPictureForm(form);
        } else {
            const auto& sentence = std::get<editor::SentenceDraft>(draft);
            editingPicture_ = false;
            sentenceAnswerSlot_ = sentence.answer > 0 ? sentence.answer : 1;
            SentenceForm form;
            form.sentence = fromUtf8(editor::bracketedText(sentence));
            const std::vector<std::string> others = editor::otherWords(sentence);
            for (std::size_t k = 0; k < form.others.size() && k < others.size(); ++k)
                form.others.at(k) = fromUtf8(others.at(k));
            form.recording = fromUtf8(sentence.recording);
            setSentenceForm(form);
        }
        showPage();
    } catch (const editor::EditorError& error) {
        readable_ = false;
        unreadable_->setText(tr("Level %1 cannot be edited here: %2").arg(n).arg(error.what()));
        showPage();
    }
    updateActions();
}

void EditorWindow::newPictureLevel() {
    editing_ = 0;
    readable_ = true;
    editingPicture_ = true;
    list_->clearSelection();
    list_->setCurrentIndex(QModelIndex());
    setPictureForm(PictureForm());
    showPage();
    updateActions();
}

void EditorWindow::newSentenceLevel() {
    editing_ = 0;
    readable_ = true;
    editingPicture_ = false;
    // The right word lands anywhere among the eight, as in the starter levels.
    sentenceAnswerSlot_ = int(QRandomGenerator::global()->bounded(1, 9));
    list_->clearSelection();
    list_->setCurrentIndex(QModelIndex());
    setSentenceForm(SentenceForm());
    showPage();
    updateActions();
}

void EditorWindow::setPictureForm(const PictureForm& form) {
    loading_ = true;
    picturePage_->setForm(form);
    loading_ = false;
    modified_ = false;
}

void EditorWindow::setSentenceForm(const SentenceForm& form) {
    loading_ = true;
    sentencePage_->setForm(form);
    loading_ = false;
    modified_ = false;
}

bool EditorWindow::leaveDraft() {
    if (!modified_)
        return true;
    const QString what = editing_ > 0 ? tr("Level %1 has changes that are not saved.").arg(editing_)
                                      : tr("The new level is not saved.");
    if (!options_.asker->confirm(this, what, tr("Leave them, and lose them?"),
                                 tr("Leave without saving")))
        return false;
    modified_ = false;
    return true;
}

void EditorWindow::closeEvent(QCloseEvent* event) {
    if (leaveDraft())
        event->accept();
    else
        event->ignore();
}

void EditorWindow::showPage() {
    if (!readable_) {
        pages_->setCurrentIndex(2);
        heading_->setText(tr("Level %1").arg(editing_));
        preview_->showNothing();
        return;
    }
    pages_->setCurrentIndex(editingPicture_ ? 0 : 1);
    const QString kind = editingPicture_ ? tr("picture level") : tr("sentence level");
    if (editing_ == 0) {
        heading_->setText(tr("New %1, to be level %2").arg(kind).arg(nextNumber_));
        const QString save = tr("&Save as level %1").arg(nextNumber_);
        picturePage_->setSaveText(save);
        sentencePage_->setSaveText(save);
    } else {
        heading_->setText(tr("Level %1, a %2").arg(editing_).arg(kind));
        const QString save = tr("&Save level %1").arg(editing_);
        picturePage_->setSaveText(save);
        sentencePage_->setSaveText(save);
    }
    updatePreview();
}

std::optional<editor::LevelDraft> EditorWindow::currentDraft(QString* why) const {
    if (editingPicture_) {
        const PictureForm& form = picturePage_->form();
        editor::PictureDraft draft;
        draft.word = form.word.trimmed().toStdString();
        draft.answer = form.answer;
        for (std::size_t k = 0; k < form.files.size(); ++k)
            draft.pictures.at(k) = form.files.at(k).toStdString();
        draft.recording = form.recording.toStdString();
        return draft;
    }
    const SentenceForm form = sentencePage_->form();
    std::vector<std::string> others;
    for (const QString& word : form.others) {
        if (!word.isEmpty())
            others.push_back(word.toStdString());
    }
    try {
        editor::SentenceDraft draft = editor::sentenceDraft(form.sentence.trimmed().toStdString(),
                                                            others, sentenceAnswerSlot_);
        draft.recording = form.recording.toStdString();
        return draft;
    } catch (const editor::EditorError& error) {
        if (why != nullptr)
            *why = QString::fromStdString(error.what());
        return std::nullopt;
    }
}

void EditorWindow::updatePreview() {
    if (!readable_)
        return;
    if (editingPicture_) {
        const PictureForm& form = picturePage_->form();
        std::array<QImage, 15> cells;
        for (std::size_t k = 0; k < cells.size(); ++k)
            cells.at(k) = thumbnail(form.files.at(k), game::kCellSize);
        preview_->showPictures(cells, form.answer);
        return;
    }
    QString why;
    const std::optional<editor::LevelDraft> draft = currentDraft(&why);
    const SentenceForm form = sentencePage_->form();
    if (!draft) {
        sentencePage_->setNote(form.sentence.trimmed().isEmpty() ? QString() : why);
        std::array<QString, 8> words;
        std::copy(form.others.begin(), form.others.end(), words.begin());
        preview_->showSentence(form.sentence, QString(), words);
        return;
    }
    sentencePage_->setNote(QString());
    const auto& sentence = std::get<editor::SentenceDraft>(*draft);
    std::array<QString, 8> words;
    for (std::size_t k = 0; k < words.size(); ++k)
        words.at(k) = fromUtf8(sentence.words.at(k));
    preview_->showSentence(fromUtf8(sentence.before), fromUtf8(sentence.after), words);
}

void EditorWindow::updateActions() {
    const bool open = gameFolder_ != nullptr;
    const int selected = editing_;
    const int row = levels_->rowOf(selected);
    saveAction_->setEnabled(open && readable_);
    importAction_->setEnabled(open);
    newPictureAction_->setEnabled(open);
    newSentenceAction_->setEnabled(open);
    duplicateAction_->setEnabled(open && row >= 0);
    deleteAction_->setEnabled(open && row >= 0);
    upAction_->setEnabled(open && row > 0);
    downAction_->setEnabled(open && row >= 0 && row + 1 < levels_->rowCount());
}

void EditorWindow::showNotice(const QString& text) {
    notice_->setText(text);
    notice_->setAccessibleName(text);
    notice_->show();
    noticeClose_->show();
    statusBar()->showMessage(text, 10000);
}

QString EditorWindow::notice() const {
    return notice_->isVisible() || !notice_->isHidden() ? notice_->text() : QString();
}

void EditorWindow::pushChange(const editor::Change& change, const QString& notice) {
    undo_->push(new ChangeCommand(this, change));
    refresh(change.levelAfter());
    QStringList text;
    if (!notice.isEmpty())
        text << notice;
    for (const std::string& note : change.notes())
        text << fromUtf8(note);
    if (!text.isEmpty())
        showNotice(text.join(QLatin1Char(' ')));
}

void EditorWindow::save() {
    if (!gameFolder_)
        return;
    QString why;
    const std::optional<editor::LevelDraft> draft = currentDraft(&why);
    if (!draft) {
        options_.asker->tell(this, tr("The level was not saved: %1").arg(why));
        return;
    }
    const std::vector<std::string> problems = editor::draftProblems(*draft);
    if (!problems.empty()) {
        // The game would refuse it, so it is not written; the page keeps
        // everything typed so far.
        options_.asker->tell(this, tr("The game would refuse this level, so it was not "
                                      "saved:\n%1")
                                       .arg(lines(problems)));
        return;
    }
    const int number = editing_ != 0 ? editing_ : nextNumber_;
    try {
        const editor::Change change = gameFolder_->saveLevel(
            number, *draft, editing_ != 0 ? editor::Overwrite::Replace : editor::Overwrite::Refuse);
        editing_ = number;
        modified_ = false;
        pushChange(change, tr("Level %1 is saved. A game that is running shows it after a press "
                              "on its reload icon.")
                               .arg(number));
    } catch (const editor::EditorError& error) {
        options_.asker->tell(this, QString::fromStdString(error.what()));
    }
}

void EditorWindow::duplicateLevel() {
    const int n = editing_;
    if (!gameFolder_ || levels_->rowOf(n) < 0)
        return;
    pushChange(gameFolder_->duplicateLevel(n, n + 1),
               tr("Level %1 is a copy of level %2.").arg(n + 1).arg(n));
}

void EditorWindow::deleteLevel() {
    const int n = editing_;
    const int row = levels_->rowOf(n);
    if (!gameFolder_ || row < 0)
        return;
    const LevelEntry& level = levels_->levels().at(std::size_t(row));
    const QString title =
        level.text.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(level.text);
    if (!options_.asker->confirm(
            this, tr("Delete level %1%2?").arg(n).arg(title),
            tr("The levels after it move down one place. Undo brings it back."),
            tr("Delete level %1").arg(n)))
        return;
    pushChange(gameFolder_->deleteLevel(n), tr("Level %1%2 is deleted.").arg(n).arg(title));
}

void EditorWindow::moveLevel(int by) {
    const int n = editing_;
    const int row = levels_->rowOf(n);
    if (!gameFolder_ || row < 0)
        return;
    const int targetRow = row + by;
    if (targetRow < 0 || targetRow >= levels_->rowCount())
        return;
    const int to = levels_->levels().at(std::size_t(targetRow)).number;
    pushChange(gameFolder_->moveLevel(n, to));
    list_->setFocus();
}

void EditorWindow::fillFromLibrary() {
    if (!library_) {
        options_.asker->tell(this, tr("The picture library is not installed."));
        return;
    }
    QString why;
    const std::optional<editor::LevelDraft> draft = currentDraft(&why);
    if (!draft || !std::holds_alternative<editor::PictureDraft>(*draft))
        return;
    auto picture = std::get<editor::PictureDraft>(*draft);
    try {
        editor::fillFromLibrary(*library_, picture, std::string(),
                                QRandomGenerator::global()->generate());
    } catch (const editor::EditorError& error) {
        options_.asker->tell(this, QString::fromStdString(error.what()));
        return;
    }
    PictureForm form = picturePage_->form();
    form.answer = picture.answer;
    for (std::size_t k = 0; k < form.files.size(); ++k)
        form.files.at(k) = fromUtf8(picture.pictures.at(k));
    picturePage_->setForm(form);
}

QString EditorWindow::takePicture(const QString& file, QString* refusal) {
    if (library_ && editor::libraryPictureAt(*library_, file.toStdString()) != nullptr)
        return file;
    try {
        if (!gameFolder_)
            throw editor::EditorError(tr("Open a game folder first.").toStdString());
        return fromUtf8(
            editor::takePicture(file.toStdString(), gameFolder_->incomingFolder()).file);
    } catch (const editor::EditorError& error) {
        *refusal = QString::fromStdString(error.what());
        return {};
    }
}

QString EditorWindow::pageRecording() const {
    return editingPicture_ ? picturePage_->form().recording : sentencePage_->form().recording;
}

void EditorWindow::setPageRecording(const QString& file) {
    if (editingPicture_)
        picturePage_->setRecording(file);
    else
        sentencePage_->setRecording(file);
}

void EditorWindow::addRecording() {
    if (!gameFolder_ || !readable_)
        return;
    const QString file = options_.asker->recordingFile(this);
    if (file.isEmpty())
        return;
    // The game's own check: a file it would pass over for the voice is no
    // recording of the level.
    const std::string problem = editor::recordingProblem(file.toStdString());
    if (!problem.empty()) {
        options_.asker->tell(this, tr("%1 was not added as the recording: %2.")
                                       .arg(QFileInfo(file).fileName(), fromUtf8(problem)));
        return;
    }
    setPageRecording(file);
    save();
}

void EditorWindow::removeRecording() {
    if (!gameFolder_ || !readable_ || pageRecording().isEmpty())
        return;
    setPageRecording(QString());
    save();
}

void EditorWindow::playRecording() {
    const QString file = pageRecording();
    if (file.isEmpty() || !speaker_)
        return;
    const sound::Decoded decoded = sound::decodeRecording(file.toStdString());
    if (!decoded.pcm) {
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
    if (!gameFolder_)
        return;
    if (import_ == nullptr) {
        import_ = new ImportDialog(options_.asker, this);
        connectGuarded(
            import_, &ImportDialog::importRequested, this,
            [this](int at, const std::vector<editor::LevelDraft>& drafts) {
                const editor::Change change = gameFolder_->insertLevels(at, drafts);
                pushChange(change, tr("%1 imported from level %2 on. A game that is running shows "
                                      "them after a press on its reload icon.")
                                       .arg(levelCount(int(drafts.size())))
                                       .arg(at));
            });
    }
    editor::ImportOptions importOptions;
    importOptions.library = library_.get();
    importOptions.incomingFolder = gameFolder_->incomingFolder();
    importOptions.seed = QRandomGenerator::global()->generate();
    import_->start(importOptions, nextNumber_);
}
