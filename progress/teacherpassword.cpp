// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/teacherpassword.h"

#include "progress/database.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include <sodium.h>

namespace progress {

namespace {

// Keeps one shared teacher password as a libsodium hash string in row 1 of teacher_password.
// Setting it hashes the password and inserts the row; checking reads the row back and lets
// libsodium compare. A missing row reads as an empty string, which counts as no password set.
// Setting and checking both start libsodium first and wipe their UTF-8 copy of the password once
// it has been used.
void initSodium() {
    // sodium_init returns 1 when the library is already started, so repeated calls pass and only a
    // negative result is a failure.
    if (sodium_init() < 0)
        throw rt::Exception(
            QCoreApplication::translate("Progress", "The password library could not be started")
                .toStdString());
}

QString storedHash(QSqlDatabase& db) {
    QSqlQuery query = run(db, QT_TRANSLATE_NOOP("Progress", "Reading the teacher password"),
                          "SELECT hash FROM teacher_password WHERE id = 1");
    return query.next() ? query.value(0).toString() : QString();
}

} // namespace

bool hasTeacherPassword(QSqlDatabase& db) {
    return !storedHash(db).isEmpty();
}

bool setTeacherPassword(QSqlDatabase& db, const QString& password) {
    if (password.isEmpty())
        return false;
    initSodium();
    QByteArray utf8 = password.toUtf8();
    char hash[crypto_pwhash_STRBYTES] = {};
    const int hashed =
        crypto_pwhash_str(hash, utf8.constData(), utf8.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE);
    // Wiped before the result is looked at, so the copy is also cleared on the path that throws.
    sodium_memzero(utf8.data(), utf8.size());
    if (hashed != 0)
        throw rt::Exception(
            QCoreApplication::translate("Progress",
                                        "The teacher password could not be stored (out of memory)")
                .toStdString());
    // The first seat to set it wins; the others' insert does nothing.
    const QSqlQuery insert = run(db, QT_TRANSLATE_NOOP("Progress", "Storing the teacher password"),
                                 "INSERT INTO teacher_password (id, hash) VALUES (1, :hash)"
                                 " ON CONFLICT (id) DO NOTHING",
                                 {{":hash", QString::fromLatin1(hash)}});
    // One row means this call stored its hash; zero means row 1 existed already and the new hash
    // was dropped.
    return insert.numRowsAffected() == 1;
}

bool checkTeacherPassword(QSqlDatabase& db, const QString& password) {
    const QByteArray hash = storedHash(db).toLatin1();
    if (hash.isEmpty())
        return false;
    initSodium();
    QByteArray utf8 = password.toUtf8();
    // The stored string carries its own salt and cost settings, so hashes made with other limits
    // still verify.
    const bool right =
        crypto_pwhash_str_verify(hash.constData(), utf8.constData(), utf8.size()) == 0;
    sodium_memzero(utf8.data(), utf8.size());
    return right;
}

} // namespace progress
