// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher password: set once, kept only as a salted slow hash (Argon2id
// from libsodium) in the database the classroom's seats share.
#pragma once

#include <QSqlDatabase>
#include <QString>

namespace progress {

bool hasTeacherPassword(QSqlDatabase& db);
// Sets the password when none is set yet and returns true; false, changing
// nothing, when one is set already (so a child cannot replace it) or when the
// password is empty.
bool setTeacherPassword(QSqlDatabase& db, const QString& password);
// True when a password is set and this is it.
bool checkTeacherPassword(QSqlDatabase& db, const QString& password);

} // namespace progress
