// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/classroom_cli.h"

#include "tools/arguments.h"
#include "tools/levels_cli.h"

#include "progress/classroomsetup.h"
#include "progress/database.h"

#include <QSqlDatabase>

namespace tools {

namespace {

const char* const kHelp =
    R"(Usage: quillory-levels classroom-setup --host HOST --database NAME --user OWNER
         [--port PORT] [--seats N] [--sslmode MODE] [--prefix PREFIX]

Sets up a classroom's PostgreSQL server so that each computer reaches only its
own answers. Run it once, as the owner of the database (OWNER, whose password
comes from OWNER's own password file, ~/.pgpass or PGPASSFILE); OWNER must be
allowed to make roles. It keeps every answer already on the server, and
computers that still log in as OWNER go on working until they are moved over.

It makes:
  - N logins for computers (3 unless given), PREFIX_seat_01, PREFIX_seat_02, ...
    numbered on from those made before, so running it again adds computers;
  - the teacher's login PREFIX_teacher, the first time only; the "Whole class"
    view logs in with it;
  - the rules, which the server enforces: a computer's login reads and writes
    only its own answers, the teacher's reads every computer's, and no
    computer's login reads or changes the teacher password.

PREFIX is made of the database's name unless given. For each login it prints
the line of PostgreSQL's password file and, for a computer, its progress.ini.
The passwords are shown only this once and kept nowhere else: put each line
in the password file of the account that plays on that computer (readable by
that account only, mode 0600), the teacher's in the teacher's own, and each
progress.ini in that computer's GameData/Data.

Exit status: 0 when the server was set up, 1 when it refused (nothing is
changed then), 2 on a usage error.
)";

int number(const Arguments& parsed, const std::string& name, const std::string& fallback, int low,
           int high) {
    const std::string text = option(parsed, name, fallback);
    try {
        std::size_t used = 0;
        const int value = std::stoi(text, &used);
        if (used == text.size() && value >= low && value <= high)
            return value;
    } catch (const std::logic_error&) {
    }
    throw UsageError(name + " must be a number from " + std::to_string(low) + " to " +
                     std::to_string(high) + ", not '" + text + "'");
}

// A value printed into a settings file as it stands: one line, no controls.
QString oneLine(const Arguments& parsed, const std::string& name) {
    QString value = QString::fromStdString(required(parsed, name));
    for (const QChar c : value)
        if (c.category() == QChar::Other_Control)
            throw UsageError(name + " must not hold control characters");
    return value;
}

} // namespace

int classroomSetup(const std::vector<std::string>& args, std::ostream& out) {
    const Arguments parsed = parseArguments(
        args, {"--host", "--port", "--database", "--user", "--seats", "--sslmode", "--prefix"});
    if (parsed.help) {
        out << kHelp;
        return kOk;
    }
    if (!parsed.positional.empty())
        throw UsageError("classroom-setup takes no arguments besides its options");
    progress::ClassroomSettings server;
    server.host = oneLine(parsed, "--host");
    server.database = oneLine(parsed, "--database");
    server.user = oneLine(parsed, "--user");
    server.port = number(parsed, "--port", "5432", 1, 65535);
    server.sslmode = QString::fromStdString(option(parsed, "--sslmode", "prefer"));
    static const QStringList modes = {"disable", "allow",     "prefer",
                                      "require", "verify-ca", "verify-full"};
    if (!modes.contains(server.sslmode))
        throw UsageError("--sslmode must be one of " + modes.join(", ").toStdString());
    const int seats = number(parsed, "--seats", "3", 0, 500);
    const QString prefix = parsed.options.count("--prefix") != 0
                               ? QString::fromStdString(parsed.options.at("--prefix"))
                               : progress::rolePrefix(server.database);
    if (prefix != progress::rolePrefix(prefix))
        throw UsageError("--prefix may hold only a-z, 0-9 and _, and must not start with _");

    progress::ClassroomSetup made;
    {
        progress::Connection owner;
        owner.adopt(progress::openServer(server, progress::uniqueConnectionName("setup")));
        made = progress::setUpClassroom(owner.db(), prefix, seats);
    }
    out << "The classroom's server " << server.host.toStdString() << ':' << server.port << '/'
        << server.database.toStdString() << " is set up: " << made.seats.size()
        << " computer login(s) made now.\n"
        << "The passwords below are shown only this once.\n\n";
    if (made.teacher)
        out << "The teacher's password file (" << made.teacherRole.toStdString() << "):\n  "
            << progress::pgpassLine(server, *made.teacher).toStdString() << "\n\n";
    else
        out << "The teacher's login " << made.teacherRole.toStdString()
            << " was made before; its password is unchanged.\n\n";
    for (const progress::Login& login : made.seats) {
        out << "The computer of login " << login.role.toStdString() << ":\n"
            << "  password file:\n    " << progress::pgpassLine(server, login).toStdString()
            << "\n  GameData/Data/progress.ini:\n";
        for (const QString& line :
             progress::progressIni(server, login.role, made.teacherRole).split('\n'))
            if (!line.isEmpty())
                out << "    " << line.toStdString() << '\n';
        out << '\n';
    }
    out << "When every computer uses its own login, remove the owner's line from their\n"
           "password files (or change the owner's password): the owner's login reaches\n"
           "every computer's answers.\n";
    return kOk;
}

} // namespace tools
