// SPDX-License-Identifier: GPL-3.0-or-later
// A school's set-up of its classroom server, run once by the owner of the
// database (`quillory-levels classroom-setup`): a login for each seat and
// one for the teacher, and rules the server itself enforces. A seat reads and
// writes only the answers of its own seat identifier, the first it sends
// under; the teacher's login reads every seat; no seat's login reads or
// changes the teacher password's hash. Answers already on the server are
// kept, and the owner's login goes on working for seats that still use it.
#pragma once

#include "progress/classroom.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>
#include <vector>

namespace progress {

// A login made by the set-up, with the password it was given. The password
// is nowhere else: the server keeps only its salted hash.
struct Login {
    QString role;
    QString password;
};

struct ClassroomSetup {
    // The seat logins made by this run, in order.
    std::vector<Login> seats;
    // The teacher's login, when this run made it.
    std::optional<Login> teacher;
    // Its name, whether made now or before.
    QString teacherRole;
};

// Sets up the database `owner` is connected to, in one transaction: brings
// its schema up to date keeping every answer, makes `seats` more seat logins
// named `<prefix>_seat_<n>` (numbered on from those there are), a group
// `<prefix>_seats` they belong to and, unless it is there, the teacher's login
// `<prefix>_teacher`; then the rules. Running it again adds seats. `owner`
// must own the tables (or create them, on an empty database) and may make
// roles. Raises DatabaseError when the server refuses, having changed
// nothing but, where it was needed, the schema's migration.
ClassroomSetup setUpClassroom(QSqlDatabase& owner, const QString& prefix, int seats);

// Role names from a database's: lower-case letters, digits and '_', so that
// two classrooms on one server have logins of their own.
QString rolePrefix(const QString& database);

// The line of PostgreSQL's password file (~/.pgpass, or PGPASSFILE) that
// gives `login` its password on `server`.
QString pgpassLine(const ClassroomSettings& server, const Login& login);

// The [classroom] group of a seat's progress.ini for `seatRole`.
QString progressIni(const ClassroomSettings& server, const QString& seatRole,
                    const QString& teacherRole);

} // namespace progress
