// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/seat.h"

#include "runtime/guard.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QUuid>
#include <QtGlobal>

namespace progress {

namespace {

// The system's identifier of this installation, or nothing when it cannot be
// read (then a copied seat file cannot be told from this computer's own).
QString machineId(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("%s cannot be read (%s): a seat identifier copied from another computer will "
                 "not be noticed",
                 qUtf8Printable(path), qUtf8Printable(file.errorString()));
        return {};
    }
    return QString::fromLatin1(file.readLine(256)).trimmed();
}

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

bool write(const QString& path, const QString& id, const QString& machine) {
    QSaveFile file(path);
    const QByteArray text = "id=" + id.toLatin1() + "\nmachine=" + machine.toLatin1() + "\n";
    if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit())
        return true;
    //: %1 is a file's path, %2 the system's reason.
    rt::report(QCoreApplication::translate(
                   "Progress", "This computer's seat identifier could not be kept in %1 (%2). Its "
                               "answers are recorded under a new identifier each time the game "
                               "starts.")
                   .arg(shown(path), file.errorString())
                   .toStdString());
    return false;
}

} // namespace

SeatIdentity seatIdentity(const QString& dataDir, const QString& label,
                          const QString& machineIdPath) {
    const QString path = dataDir + QLatin1Char('/') + QLatin1String(kSeatFile);
    const QString machine = machineId(machineIdPath);
    QString id;
    QString keptMachine;
    QFile file(path);
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly)) {
            //: %1 is a file's path, %2 the system's reason.
            rt::report(QCoreApplication::translate(
                           "Progress", "This computer's seat identifier in %1 cannot be read "
                                       "(%2). A new one is made: the answers recorded before stay "
                                       "in the answers database but no longer show as this "
                                       "computer's.")
                           .arg(shown(path), file.errorString())
                           .toStdString());
        } else {
            for (const QByteArray& line : file.readAll().split('\n')) {
                if (line.startsWith("id="))
                    id = QString::fromLatin1(line.mid(3)).trimmed();
                else if (line.startsWith("machine="))
                    keptMachine = QString::fromLatin1(line.mid(8)).trimmed();
            }
            if (QUuid::fromString(id).isNull()) {
                //: %1 is a file's path.
                rt::report(QCoreApplication::translate(
                               "Progress", "This computer's seat identifier in %1 is damaged. A "
                                           "new one is made: the answers recorded before stay in "
                                           "the answers database but no longer show as this "
                                           "computer's.")
                               .arg(shown(path))
                               .toStdString());
                id.clear();
            }
        }
    }
    // A file made beside another machine's identifier came with a copied
    // disk: that identifier is the other computer's.
    const bool copied = !keptMachine.isEmpty() && !machine.isEmpty() && keptMachine != machine;
    if (!id.isEmpty() && !copied) {
        // Made where the machine could not be told; it is known now.
        if (keptMachine.isEmpty() && !machine.isEmpty())
            write(path, id, machine);
        return {id, label};
    }
    id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    write(path, id, machine);
    return {id, label};
}

} // namespace progress
