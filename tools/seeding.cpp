// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/seeding.h"

#include "runtime/translate.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>

namespace tools {

namespace {

std::string text(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// Copies the tree under `from` into the existing folder `to`, following
// links: the installed levels link their pictures into the picture library,
// and the player's copy needs the pictures themselves.
void copyTree(const QString& from, const QString& to) {
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
    const QDir source(from);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        const QString target = to + "/" + source.relativeFilePath(path);
        if (info.isDir()) {
            if (!QDir().mkpath(target))
                //: %1 is a folder.
                throw SeedError(rt::withArgs(
                    rt::translate("LevelsTool", "cannot make the folder %1"), {text(target)}));
        } else if (!QFile::copy(path, target)) {
            //: %1 and %2 are files.
            throw SeedError(rt::withArgs(rt::translate("LevelsTool", "cannot copy %1 to %2"),
                                         {text(path), text(target)}));
        }
    }
}

} // namespace

std::string defaultPackFolder() {
    const QString bin = QCoreApplication::applicationDirPath();
    for (const QString& candidate : {bin + "/../share/quillory", bin + "/../game-data"})
        if (QFileInfo(candidate + "/GameData/Levels").isDir())
            return QDir::cleanPath(candidate).toStdString();
    return QDir::cleanPath(bin + "/../share/quillory").toStdString();
}

SeedOutcome seedDataFolder(const std::string& dataFolder, const std::string& packGameData) {
    // Absolute: the copy names each file by its place under the pack.
    const QString data = QFileInfo(QFile::decodeName(dataFolder.c_str())).absoluteFilePath();
    const QString pack = QFileInfo(QFile::decodeName(packGameData.c_str())).absoluteFilePath();
    if (!QDir().mkpath(data))
        //: %1 is a folder.
        throw SeedError(
            rt::withArgs(rt::translate("LevelsTool", "cannot make the folder %1"), {dataFolder}));
    const QString gameData = data + "/GameData";
    if (QFileInfo(gameData + "/Levels").isDir())
        return SeedOutcome::AlreadyThere;
    if (!QFileInfo(pack).isDir())
        return SeedOutcome::NoStarterPack;
    if (!QDir().mkpath(gameData))
        //: %1 is a folder.
        throw SeedError(rt::withArgs(rt::translate("LevelsTool", "cannot make the folder %1"),
                                     {text(gameData)}));

    QTemporaryDir staging(gameData + "/.seeding.XXXXXX");
    if (!staging.isValid())
        //: %1 is a folder, %2 the system's reason.
        throw SeedError(rt::withArgs(rt::translate("LevelsTool", "cannot make a folder in %1: %2"),
                                     {text(gameData), staging.errorString().toStdString()}));
    copyTree(pack, staging.path());
    for (const QString& name :
         QDir(staging.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        const QByteArray from = QFile::encodeName(staging.path() + "/" + name);
        const QByteArray to = QFile::encodeName(gameData + "/" + name);
        // No-replace: what the player has already (tokens, purchases) stays.
        int rc =
            ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE);
        if (rc != 0 && (errno == EINVAL || errno == ENOSYS)) {
            // A file system without no-replace renames: look first, then rename.
            if (QFileInfo::exists(gameData + "/" + name))
                continue;
            rc = std::rename(from.constData(), to.constData());
        }
        const int err = rc == 0 ? 0 : errno;
        if (err != 0 && err != EEXIST && err != ENOTEMPTY)
            //: %1 is a file or folder, %2 a folder, %3 the system's reason.
            throw SeedError(rt::withArgs(rt::translate("LevelsTool", "cannot move %1 into %2: %3"),
                                         {name.toStdString(), text(gameData), std::strerror(err)}));
    }
    return SeedOutcome::Seeded;
}

} // namespace tools
