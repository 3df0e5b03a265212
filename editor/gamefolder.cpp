// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/gamefolder.h"

#include "editor/errors.h"
#include "editor/progressmoves.h"
#include "editor/texts.h"
#include "game/glosses.h"
#include "game/newlevel.h"
#include "game/paths.h"
#include "runtime/errors.h"
#include "sound/recording.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace editor {

namespace detail {

// One rename that a change made: an exchange of two folders, or a move of
// one to a free name. Each is undone by its own inverse.
struct Step {
    bool exchange = false;
    std::string from;
    std::string to;
};

struct ChangeRecord {
    std::string description;
    int levelAfter = 0;
    int levelBefore = 0;
    std::vector<Step> steps;
    LevelRenumbering renumbering;
    std::vector<std::string> notes;
};

} // namespace detail

namespace {

constexpr const char* kWorkspacePrefix = ".quillory-editor-";

std::string systemText(int err) {
    return std::strerror(err);
}

// `sentence` is a QT_TRANSLATE_NOOP of the context "GameFolder", with %1 the
// path and %2 what the system says.
[[noreturn]] void failed(const char* sentence, const std::string& path, int err) {
    throw EditorError(
        filled(QCoreApplication::translate("GameFolder", sentence), path, systemText(err)));
}

std::string encoded(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

bool isFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        if (errno == ENOENT)
            return names;
        failed(QT_TRANSLATE_NOOP("GameFolder", "The folder %1 cannot be read: %2."), folder, errno);
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(dir);
    return names;
}

void renameTo(const std::string& from, const std::string& to) {
    int rc = ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
    if (rc != 0 && (errno == EINVAL || errno == ENOSYS)) {
        struct stat st {};
        if (::lstat(to.c_str(), &st) == 0)
            failed(QT_TRANSLATE_NOOP("GameFolder", "Cannot move a folder to %1: %2."), to, EEXIST);
        rc = std::rename(from.c_str(), to.c_str());
    }
    if (rc != 0)
        failed(QT_TRANSLATE_NOOP("GameFolder", "Cannot move a folder to %1: %2."), to, errno);
}

// Swaps two folders in one step, so the game sees the old one or the new
// one, never neither. A file system that cannot swap gets three renames.
void exchange(const std::string& a, const std::string& b) {
    if (::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0)
        return;
    const int err = errno;
    if (err != EINVAL && err != ENOSYS)
        failed(QT_TRANSLATE_NOOP("GameFolder", "Cannot put the new folder in place of %1: %2."), a,
               err);
    const std::string aside = b + ".swap";
    renameTo(a, aside);
    renameTo(b, a);
    renameTo(aside, b);
}

void doStep(const detail::Step& step) {
    if (step.exchange)
        exchange(step.from, step.to);
    else
        renameTo(step.from, step.to);
}

void undoStep(const detail::Step& step) {
    if (step.exchange)
        exchange(step.from, step.to);
    else
        renameTo(step.to, step.from);
}

void copyFile(const std::string& from, const std::string& to) {
    if (!QFile::copy(QFile::decodeName(from.c_str()), QFile::decodeName(to.c_str())))
        throw EditorError(
            filled(QCoreApplication::translate("GameFolder", "Cannot copy %1 to %2."), from, to));
}

// A copy of the tree at `from` as `to`, files hard-linked where the file
// system allows it: nothing ever writes into a level's files (a save
// replaces the whole folder), so the copies may share them, and a renumbering
// of hundreds of levels costs links, not copies.
void linkTree(const std::string& from, const std::string& to) {
    struct stat st {};
    if (::lstat(from.c_str(), &st) != 0)
        failed(QT_TRANSLATE_NOOP("GameFolder", "Cannot read %1: %2."), from, errno);
    if (S_ISDIR(st.st_mode)) {
        if (::mkdir(to.c_str(), st.st_mode & 07777) != 0)
            failed(QT_TRANSLATE_NOOP("GameFolder", "Cannot make the folder %1: %2."), to, errno);
        for (const auto& name : namesIn(from))
            linkTree(from + "/" + name, to + "/" + name);
        return;
    }
    if (::linkat(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), 0) == 0)
        return;
    if (S_ISLNK(st.st_mode)) {
        std::string target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(from.c_str(), target.data(), target.size());
        if (length < 0 ||
            ::symlink(target.substr(0, static_cast<std::size_t>(length)).c_str(), to.c_str()) != 0)
            failed(QT_TRANSLATE_NOOP("GameFolder", "Cannot copy the link %1: %2."), from, errno);
        return;
    }
    copyFile(from, to);
}

// A copy of the level folder `from` as `to` that shares no file with it: a
// level's pictures are ordinary files a person may open and save in place,
// so a duplicate must not change with its original. Links to files are
// copied as the files they lead to.
void copyLevelFolder(const std::string& from, const std::string& to) {
    struct stat st {};
    if (::stat(from.c_str(), &st) != 0)
        failed(QT_TRANSLATE_NOOP("GameFolder", "Cannot read %1: %2."), from, errno);
    if (::mkdir(to.c_str(), st.st_mode & 07777) != 0)
        failed(QT_TRANSLATE_NOOP("GameFolder", "Cannot make the folder %1: %2."), to, errno);
    for (const auto& name : namesIn(from)) {
        const std::string source = from + "/" + name;
        const std::string target = to + "/" + name;
        struct stat file {};
        if (::stat(source.c_str(), &file) == 0 && S_ISREG(file.st_mode))
            copyFile(source, target);
        else
            linkTree(source, target); // a folder or a link to none, as the level has it
    }
}

// How the user would recognise `name` in the levels folder, which holds no
// level the game sees.
// A clause, which a note goes on from; %1 is the name, %2 the link's target.
std::string strayWords(const std::string& levels, const std::string& name) {
    const std::optional<game::LevelLink> link = game::levelLink(name, levels);
    if (!link)
        return filled(QCoreApplication::translate(
                          "GameFolder", "GameData/Levels/%1 was a file, not a level folder"),
                      name);
    switch (link->kind) {
    case game::LevelLink::Kind::Loop:
        return filled(QCoreApplication::translate(
                          "GameFolder",
                          "GameData/Levels/%1 was the link %1 -> %2, which leads back to itself"),
                      name, link->target);
    case game::LevelLink::Kind::Nowhere:
        //: %3 is what the system says about the link's target.
        return filled(
            QCoreApplication::translate(
                "GameFolder", "GameData/Levels/%1 was the link %1 -> %2, which leads nowhere (%3)"),
            name, link->target, link->problem);
    case game::LevelLink::Kind::Inside:
    case game::LevelLink::Kind::Outside:
        break;
    }
    return filled(QCoreApplication::translate(
                      "GameFolder", "GameData/Levels/%1 was the link %1 -> %2, which leads to no "
                                    "folder"),
                  name, link->target);
}

std::string strayNote(const std::string& levels, const std::string& name) {
    //: %1 says what the name was ("GameData/Levels/3 was a file, not a level folder").
    return filled(QCoreApplication::translate(
                      "GameFolder", "%1; level %2 takes its place, and Undo brings it back."),
                  strayWords(levels, name), name);
}

void removeTree(const std::string& path) {
    QDir(QFile::decodeName(path.c_str())).removeRecursively();
}

// The whole sentence of an error, from why it happened.
using Refusal = std::function<std::string(const std::string& why)>;

// Runs `work`, turning the errors of the layers below into plain words.
template <typename Work> auto plainly(const Refusal& refusal, Work work) {
    try {
        return work();
    } catch (const EditorError&) {
        throw;
    } catch (const game::LevelRefused& e) {
        // The refusal has no full stop of its own.
        throw EditorError(refusal(std::string(e.what()) + "."));
    } catch (const rt::Exception& e) {
        throw EditorError(refusal(e.message()));
    }
}

Refusal answersCannotFollow() {
    return [](const std::string& why) {
        //: %1 says why, in whole sentences.
        return filled(
            QCoreApplication::translate("GameFolder", "The answers cannot follow their levels: %1"),
            why);
    };
}

std::string joinedProblems(const std::vector<std::string>& problems) {
    std::string text;
    for (const auto& problem : problems)
        text += (text.empty() ? "" : " ") + problem;
    return text;
}

// The recording goes in as the one sound.* of the new folder, copied in its
// own format: a level written whole never keeps a second one beside it.
void writeRecording(const std::string& folder, const std::string& recording) {
    if (recording.empty())
        return;
    const std::optional<std::string> name = sound::recordingName(recording);
    if (!name)
        throw EditorError(
            filled(QCoreApplication::translate(
                       "GameFolder", "The recording %1 is not a WAV, FLAC, Ogg or MP3 file."),
                   recording));
    copyFile(recording, folder + "/" + *name);
}

// The level's glosses go with it, changed only where the grown-up changed a
// meaning.
void writeGlosses(const std::string& folder, const PictureDraft& picture) {
    const std::string bytes = glossesFileBytes(picture);
    if (bytes.empty())
        return;
    const std::string path = folder + "/" + game::kGlossesFile;
    QFile file(QFile::decodeName(path.c_str()));
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()) || !file.flush())
        throw EditorError(filled(QCoreApplication::translate("GameFolder", "Cannot write %1: %2."),
                                 path, file.errorString()));
}

void writeFile(const std::string& path, const std::string& bytes) {
    QFile file(QFile::decodeName(path.c_str()));
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()) || !file.flush())
        throw EditorError(filled(QCoreApplication::translate("GameFolder", "Cannot write %1: %2."),
                                 path, file.errorString()));
}

// The word's picture as the level's image1.png: a PNG as it is, any other
// picture as PNG; either way one the game's loader shows.
void writeWordPicture(const std::string& folder, const std::string& picture) {
    const std::string target = folder + "/image1.png";
    QFile source(QFile::decodeName(picture.c_str()));
    const bool png = source.open(QIODevice::ReadOnly) && game::hasPngSignature(source);
    source.close();
    if (png) {
        copyFile(picture, target);
    } else {
        QImageReader reader(QFile::decodeName(picture.c_str()));
        reader.setAutoTransform(true);
        const QImage image = reader.read();
        if (image.isNull() || !image.save(QFile::decodeName(target.c_str()), "PNG"))
            //: %1 is a picture file, %2 why it cannot be stored.
            throw EditorError(filled(
                QCoreApplication::translate("GameFolder", "The picture %1 cannot be stored: %2."),
                picture, reader.errorString()));
    }
    try {
        game::loadCellPicture(target, game::kCellSize);
    } catch (const rt::PictureError& e) {
        throw EditorError(filled(
            QCoreApplication::translate("GameFolder", "The picture %1 cannot be stored: %2."),
            picture, e.message()));
    }
}

// A level of the further kinds: the lines its reader takes back, its
// picture and its recording.
void writeKindDraft(const std::string& folder, const LevelDraft& draft) {
    const std::optional<game::KindLevel> level = kindLevelOf(draft);
    if (!level)
        throw EditorError(joinedProblems(kindTextProblems(draft)));
    std::vector<std::string> lines;
    try {
        lines = game::kindLevelLines(*level);
    } catch (const std::invalid_argument& e) {
        throw EditorError(std::string(e.what()) + ".");
    }
    writeFile(folder + "/datelevel.txt", game::levelFileBytes(lines));
    std::string recording;
    if (const auto* spelling = std::get_if<SpellingDraft>(&draft)) {
        writeWordPicture(folder, spelling->picture);
        recording = spelling->recording;
    } else if (const auto* choice = std::get_if<ChoiceDraft>(&draft)) {
        writeWordPicture(folder, choice->picture);
        recording = choice->recording;
    } else {
        recording = std::get<OrderDraft>(draft).recording;
    }
    writeRecording(folder, recording);
}

void writeDraft(const std::string& folder, const LevelDraft& draft) {
    if (!std::holds_alternative<PictureDraft>(draft) &&
        !std::holds_alternative<SentenceDraft>(draft)) {
        writeKindDraft(folder, draft);
        return;
    }
    if (const auto* picture = std::get_if<PictureDraft>(&draft)) {
        game::NewPictureLevel level;
        level.word = picture->word;
        level.answer = picture->answer;
        level.pictures = picture->pictures;
        game::writePictureLevelFiles(folder, level);
        writeRecording(folder, picture->recording);
        writeGlosses(folder, *picture);
        return;
    }
    const auto& sentence = std::get<SentenceDraft>(draft);
    game::NewSentenceLevel level;
    level.say = sentence.say;
    level.answer = sentence.answer;
    level.before = sentence.before;
    level.after = sentence.after;
    level.words = sentence.words;
    game::writeSentenceLevelFiles(folder, level);
    writeRecording(folder, sentence.recording);
}

} // namespace

Change::Change(std::shared_ptr<detail::ChangeRecord> record) : record_(std::move(record)) {}

const std::vector<std::string>& Change::notes() const {
    return record_->notes;
}

const std::string& Change::description() const {
    return record_->description;
}
int Change::levelAfter() const {
    return record_->levelAfter;
}
int Change::levelBefore() const {
    return record_->levelBefore;
}

struct GameFolder::Private {
    // Absolute, so a change of the working directory cannot redirect undo.
    std::string root;
    std::string gameData;
    std::string levels;
    std::string database;
    std::string workspace;
    int lockFd = -1;
    int nextId = 0;

    // Removes what killed editors left: a live editor holds a lock on its
    // hidden folder for as long as it runs, and the system lets go of the
    // lock of a process that dies.
    void clearLeftovers() const {
        std::vector<std::string> names;
        try {
            names = namesIn(gameData);
        } catch (const EditorError&) {
            return;
        }
        for (const auto& name : names) {
            if (name.rfind(kWorkspacePrefix, 0) != 0)
                continue;
            const std::string folder = gameData + "/" + name;
            const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (fd < 0)
                continue;
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
                removeTree(folder);
            ::close(fd);
        }
    }

    std::string ensureWorkspace() {
        if (!workspace.empty())
            return workspace;
        if (!isFolder(gameData) && ::mkdir(gameData.c_str(), 0755) != 0)
            failed(QT_TRANSLATE_NOOP("GameFolder", "The folder %1 cannot be written: %2."),
                   gameData, errno);
        // Another editor starting at this moment may take the new folder for
        // a dead one's between its making and its locking: then make another.
        for (int attempt = 0; attempt < 3; ++attempt) {
            std::string folder = gameData + "/" + kWorkspacePrefix + "XXXXXX";
            if (::mkdtemp(folder.data()) == nullptr)
                failed(QT_TRANSLATE_NOOP("GameFolder", "The folder %1 cannot be written: %2."),
                       gameData, errno);
            const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
                const int err = errno;
                if (fd >= 0)
                    ::close(fd);
                failed(QT_TRANSLATE_NOOP("GameFolder", "The folder %1 cannot be written: %2."),
                       gameData, err);
            }
            struct stat held {};
            struct stat named {};
            if (::fstat(fd, &held) == 0 && ::stat(folder.c_str(), &named) == 0 &&
                held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
                lockFd = fd;
                workspace = folder;
                return workspace;
            }
            ::close(fd);
        }
        throw EditorError(
            filled(QCoreApplication::translate("GameFolder",
                                               "The folder %1 cannot be written: its hidden work "
                                               "folder keeps disappearing."),
                   gameData));
    }

    // A new empty folder in the workspace.
    std::string newFolder(const std::string& kind) {
        std::string folder = ensureWorkspace() + "/" + kind + "-" + std::to_string(++nextId);
        if (::mkdir(folder.c_str(), 0755) != 0)
            failed(QT_TRANSLATE_NOOP("GameFolder", "Cannot make a folder in %1: %2."), workspace,
                   errno);
        return folder;
    }

    std::string levelPath(int n) const { return levels + "/" + std::to_string(n); }

    // The level numbers the game sees, ascending.
    std::vector<int> levelNumbers() const {
        std::vector<int> numbers;
        for (const auto& name : namesIn(levels)) {
            const auto n = game::levelNumber(name);
            if (n && isFolder(levels + "/" + name))
                numbers.push_back(*n);
        }
        std::sort(numbers.begin(), numbers.end());
        return numbers;
    }

    int nextNumber() const {
        const auto numbers = levelNumbers();
        return numbers.empty() ? 1 : numbers.back() + 1;
    }

    void ensureLevels() const {
        if (!isFolder(levels) && ::mkdir(levels.c_str(), 0755) != 0)
            failed(QT_TRANSLATE_NOOP("GameFolder", "The folder %1 cannot be made: %2."), levels,
                   errno);
    }

    // The draft written into a new folder of the workspace, refused whole
    // when the game would refuse it.
    std::string stage(const LevelDraft& draft, const Refusal& cannotSave) {
        const auto problems = draftProblems(draft);
        if (!problems.empty())
            throw EditorError(cannotSave(joinedProblems(problems)));
        std::string folder = newFolder("level");
        try {
            plainly(cannotSave, [&] {
                writeDraft(folder, draft);
                return 0;
            });
        } catch (...) {
            removeTree(folder);
            throw;
        }
        return folder;
    }

    // Does the renames of a change with its renumbering of the store, all or
    // nothing: the store's transaction stays open across the renames and
    // commits last; a failed commit puts the folders back.
    void run(detail::ChangeRecord& record, bool forward) {
        // Only a renumbering opens the store: a save leaves it alone, even a broken one.
        std::unique_ptr<ProgressRenumbering> store;
        if (!record.renumbering.empty())
            plainly(answersCannotFollow(), [&] {
                store = std::make_unique<ProgressRenumbering>(QFile::decodeName(database.c_str()));
                if (forward)
                    store->apply(record.renumbering);
                else
                    store->revert(record.renumbering);
                return 0;
            });
        std::size_t done = 0;
        const std::size_t count = record.steps.size();
        const auto stepAt = [&](std::size_t i) -> const detail::Step& {
            return record.steps[forward ? i : count - 1 - i];
        };
        const auto takeBack = [&] {
            while (done > 0) {
                --done;
                try {
                    (forward ? undoStep : doStep)(stepAt(done));
                } catch (const EditorError&) {
                    // Nothing more can be done; the error that stopped the change is reported.
                }
            }
        };
        try {
            for (; done < count; ++done)
                (forward ? doStep : undoStep)(stepAt(done));
            if (store)
                plainly(answersCannotFollow(), [&] {
                    store->commit();
                    return 0;
                });
        } catch (...) {
            takeBack();
            throw;
        }
    }

    // A new Levels folder built beside the old one, where each kept level
    // has its new number and `added` come in, exchanged with the old one.
    Change renumber(std::map<int, int> numbering,
                    const std::vector<std::pair<int, std::string>>& added, std::vector<int> deleted,
                    std::string description, int after, int before) {
        ensureLevels();
        auto record = std::make_shared<detail::ChangeRecord>();
        record->description = std::move(description);
        record->levelAfter = after;
        record->levelBefore = before;
        const std::string tree = newFolder("levels");
        std::set<int> taken;
        for (const auto& [from, to] : numbering)
            taken.insert(to);
        for (const auto& [n, folder] : added)
            taken.insert(n);
        for (const auto& name : namesIn(levels)) {
            const auto n = game::levelNumber(name);
            std::string target = name;
            if (n && isFolder(levels + "/" + name)) {
                const auto it = numbering.find(*n);
                if (it == numbering.end())
                    continue; // deleted: it stays in the old folder, for undo
                target = std::to_string(it->second);
            } else if (n && taken.count(*n) != 0) {
                // No level, where a level goes: it stays in the old folder, for undo.
                record->notes.push_back(strayNote(levels, name));
                continue;
            }
            linkTree(levels + "/" + name, tree + "/" + target);
        }
        for (const auto& [n, folder] : added)
            renameTo(folder, tree + "/" + std::to_string(n));
        struct stat st {};
        if (::stat(levels.c_str(), &st) == 0)
            ::chmod(tree.c_str(), st.st_mode & 07777);

        for (const auto& [from, to] : numbering)
            if (from != to)
                record->renumbering.moved[from] = to;
        record->renumbering.deleted = std::move(deleted);
        record->steps.push_back({true, levels, tree});
        run(*record, true);
        return Change(record);
    }

    void requireLevel(int n) const {
        if (n < 1 || !isFolder(levelPath(n)))
            throw EditorError(
                filled(QCoreApplication::translate("GameFolder", "There is no level %1."), n));
    }
};

GameFolder::GameFolder() : d_(std::make_unique<Private>()) {
    d_->root = encoded(QDir::currentPath());
    d_->gameData = d_->root + "/" + std::string(game::kGameData).substr(2);
    d_->levels = d_->root + "/" + std::string(game::kLevels).substr(2);
    d_->database = d_->root + "/" + std::string(game::kData).substr(2) + "/progress.sqlite";
    d_->clearLeftovers();
}

GameFolder::~GameFolder() {
    if (!d_->workspace.empty())
        removeTree(d_->workspace);
    if (d_->lockFd >= 0)
        ::close(d_->lockFd);
}

std::string GameFolder::incomingFolder() {
    std::string folder = d_->ensureWorkspace() + "/incoming";
    if (!isFolder(folder) && ::mkdir(folder.c_str(), 0755) != 0)
        failed(QT_TRANSLATE_NOOP("GameFolder", "Cannot make a folder in %1: %2."), d_->workspace,
               errno);
    return folder;
}

Change GameFolder::saveLevel(int n, const LevelDraft& draft, Overwrite overwrite) {
    const bool exists = n >= 1 && isFolder(d_->levelPath(n));
    if (!exists) {
        const int next = d_->nextNumber();
        if (n < 1 || n > next)
            throw EditorError(
                filled(QCoreApplication::translate(
                           "GameFolder", "Level %1 would leave a gap after level %2 that players "
                                         "cannot cross; the next level is %3."),
                       n, next - 1, next));
    } else if (overwrite == Overwrite::Refuse) {
        throw EditorError(
            filled(QCoreApplication::translate("GameFolder", "Level %1 exists already; say that it "
                                                             "may be replaced, or choose another "
                                                             "number."),
                   n));
    }
    const std::string staged = d_->stage(draft, [n](const std::string& why) {
        //: %2 says why, in whole sentences.
        return filled(QCoreApplication::translate("GameFolder", "Level %1 cannot be saved: %2"), n,
                      why);
    });
    auto record = std::make_shared<detail::ChangeRecord>();
    //: An undo step: Edit > Undo Save level 4.
    record->description =
        exists ? filled(QCoreApplication::translate("GameFolder", "Save level %1"), n)
               //: An undo step: Edit > Undo New level 4.
               : filled(QCoreApplication::translate("GameFolder", "New level %1"), n);
    record->levelAfter = n;
    record->levelBefore = exists ? n : 0;
    // A name that holds no level, where the new level goes, is exchanged
    // with it as an old level would be: undo brings it back.
    struct stat st {};
    const bool stray = !exists && ::lstat(d_->levelPath(n).c_str(), &st) == 0;
    if (stray)
        record->notes.push_back(strayNote(d_->levels, std::to_string(n)));
    const bool swap = exists || stray;
    try {
        d_->ensureLevels();
        record->steps.push_back(
            {swap, swap ? d_->levelPath(n) : staged, swap ? staged : d_->levelPath(n)});
        d_->run(*record, true);
    } catch (...) {
        removeTree(staged);
        throw;
    }
    return Change(record);
}

Change GameFolder::insertLevels(int at, const std::vector<LevelDraft>& drafts) {
    const std::vector<int> numbers = d_->levelNumbers();
    const int next = numbers.empty() ? 1 : numbers.back() + 1;
    if (at < 1 || at > next)
        throw EditorError(
            filled(QCoreApplication::translate(
                       "GameFolder", "New levels can go from level 1 to level %1, not at %2."),
                   next, at));
    if (drafts.empty())
        throw EditorError(
            filled(QCoreApplication::translate("GameFolder", "There are no levels to add.")));
    const int count = static_cast<int>(drafts.size());
    if (static_cast<long long>(next) - 1 + count > INT_MAX)
        throw EditorError(filled(QCoreApplication::translate(
            "GameFolder", "So many levels would pass the largest level number.")));
    std::vector<std::pair<int, std::string>> added;
    try {
        for (int i = 0; i < count; ++i) {
            const Refusal cannotSave = [count, i](const std::string& why) {
                if (count == 1)
                    //: %1 says why, in whole sentences.
                    return filled(
                        QCoreApplication::translate("GameFolder", "The level cannot be saved: %1"),
                        why);
                //: %1 is the level's place among those being added; %2 says why.
                return filled(
                    QCoreApplication::translate("GameFolder", "New level %1 cannot be saved: %2"),
                    i + 1, why);
            };
            added.emplace_back(at + i, d_->stage(drafts[static_cast<std::size_t>(i)], cannotSave));
        }
    } catch (...) {
        for (const auto& [n, folder] : added)
            removeTree(folder);
        throw;
    }
    std::map<int, int> numbering;
    for (int n : numbers)
        numbering[n] = n >= at ? n + count : n;
    const std::string description =
        count == 1 ? filled(QCoreApplication::translate("GameFolder", "New level %1"), at)
                   //: An undo step; never fewer than two levels.
                   : filled(QCoreApplication::translate("GameFolder", "Add %1 levels"), count);
    return d_->renumber(numbering, added, {}, description, at, at > 1 ? at - 1 : 0);
}

Change GameFolder::duplicateLevel(int n, int at) {
    d_->requireLevel(n);
    const std::vector<int> numbers = d_->levelNumbers();
    const int next = numbers.back() + 1;
    if (at < 1 || at > next)
        throw EditorError(filled(
            QCoreApplication::translate("GameFolder", "The copy can go from level 1 to level %1."),
            next));
    const std::string copy = d_->newFolder("copy");
    removeTree(copy);
    copyLevelFolder(d_->levelPath(n), copy);
    std::map<int, int> numbering;
    for (int k : numbers)
        numbering[k] = k >= at ? k + 1 : k;
    return d_->renumber(
        numbering, {{at, copy}}, {},
        //: An undo step.
        filled(QCoreApplication::translate("GameFolder", "Duplicate level %1 as level %2"), n, at),
        at, n);
}

Change GameFolder::deleteLevel(int n) {
    d_->requireLevel(n);
    std::map<int, int> numbering;
    bool nextStays = false;
    for (int k : d_->levelNumbers()) {
        if (k != n)
            numbering[k] = k > n ? k - 1 : k;
        nextStays = nextStays || k == n + 1;
    }
    std::string title;
    try {
        title = draftTitle(loadDraft(n));
    } catch (const EditorError&) {
        // A level the editor cannot read is named by its number alone.
    }
    // The level that takes its place, else the one before it.
    const int after = nextStays ? n : n - 1;
    const std::string description =
        title.empty()
            //: An undo step.
            ? filled(QCoreApplication::translate("GameFolder", "Delete level %1"), n)
            //: An undo step; %2 is the level's word or sentence.
            : filled(QCoreApplication::translate("GameFolder", "Delete level %1 (%2)"), n, title);
    return d_->renumber(numbering, {}, {n}, description, after, n);
}

Change GameFolder::moveLevel(int from, int to) {
    d_->requireLevel(from);
    d_->requireLevel(to);
    std::map<int, int> numbering;
    for (int k : d_->levelNumbers()) {
        int target = k;
        if (k == from)
            target = to;
        else if (from < to && k > from && k <= to)
            target = k - 1;
        else if (to < from && k >= to && k < from)
            target = k + 1;
        numbering[k] = target;
    }
    return d_->renumber(
        numbering, {}, {},
        //: An undo step.
        filled(QCoreApplication::translate("GameFolder", "Move level %1 to %2"), from, to), to,
        from);
}

void GameFolder::undo(const Change& change) {
    d_->run(*change.record_, false);
}

void GameFolder::redo(const Change& change) {
    d_->run(*change.record_, true);
}

} // namespace editor
