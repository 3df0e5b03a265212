// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/classroom_cli.h"

#include "tools/arguments.h"
#include "tools/levels_cli.h"

#include "progress/classroomsetup.h"
#include "progress/database.h"
#include "runtime/translate.h"

#include <QCoreApplication>
#include <QSqlDatabase>

namespace tools {

namespace {

using rt::translate;
using rt::withArgs;

// Turns the command line of classroom-setup into server settings, has the server set up, and
// prints what each computer and the teacher need to log in. The options are checked in full before
// the connection is opened, so a usage error leaves the server untouched. The passwords exist here
// only in the result of setUpClassroom, and the printing at the end is their one way out. The help
// text is merely marked for translation here and is looked up when it is printed, once the
// translation in use is known.
const char* const kHelp = QT_TRANSLATE_NOOP(
    "LevelsTool",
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
)");

// Reads a whole number between low and high, both included. The fallback is text and goes through
// the same check as a given value, so it must itself lie in the range.
int number(const Arguments& parsed, const std::string& name, const std::string& fallback, int low,
           int high) {
    const std::string text = option(parsed, name, fallback);
    try {
        std::size_t used = 0;
        const int value = std::stoi(text, &used);
        // std::stoi stops at the first character that does not fit: for "80x" it returns 80 with
        // used at 2, while the size is 3, so the text is refused.
        if (used == text.size() && value >= low && value <= high)
            return value;
    } catch (const std::logic_error&) {
    }
    //: %1 is a command-line option such as "--port", %2 and %3 numbers, %4 the value given.
    throw UsageError(
        withArgs(translate("LevelsTool", "%1 must be a number from %2 to %3, not '%4'"),
                 {name, std::to_string(low), std::to_string(high), text}));
}

// A value printed into a settings file as it stands: one line, no controls.
QString oneLine(const Arguments& parsed, const std::string& name) {
    // Throws when the option was not given, so host, database and user are all compulsory.
    QString value = QString::fromStdString(required(parsed, name));
    // A line break inside a value would start a new line in the printed password file or
    // progress.ini, and the rest of the value would be read as an entry of its own.
    for (const QChar c : value)
        if (c.category() == QChar::Other_Control)
            //: %1 is a command-line option such as "--host".
            throw UsageError(
                withArgs(translate("LevelsTool", "%1 must not hold control characters"), {name}));
    return value;
}

} // namespace

int classroomSetup(const std::vector<std::string>& args, std::ostream& out) {
    const Arguments parsed = parseArguments(
        args, {"--host", "--port", "--database", "--user", "--seats", "--sslmode", "--prefix"});
    // Comes before the required options are read, so that --help works without a host, database or
    // user. Unknown or repeated options have already been refused by then.
    if (parsed.help) {
        out << translate("LevelsTool", kHelp);
        return kOk;
    }
    if (!parsed.positional.empty())
        throw UsageError(
            translate("LevelsTool", "classroom-setup takes no arguments besides its options"));
    progress::ClassroomSettings server;
    server.host = oneLine(parsed, "--host");
    server.database = oneLine(parsed, "--database");
    server.user = oneLine(parsed, "--user");
    server.port = number(parsed, "--port", "5432", 1, 65535);
    // This value needs no check for control characters: it must equal one of the modes listed
    // below.
    server.sslmode = QString::fromStdString(option(parsed, "--sslmode", "prefer"));
    static const QStringList modes = {"disable", "allow",     "prefer",
                                      "require", "verify-ca", "verify-full"};
    if (!modes.contains(server.sslmode))
        //: %1 is a list of the modes, joined by ", ".
        throw UsageError(withArgs(translate("LevelsTool", "--sslmode must be one of %1"),
                                  {modes.join(", ").toStdString()}));
    // 0 is allowed, so a run can leave out new computers and still go through the rest of the
    // set-up.
    const int seats = number(parsed, "--seats", "3", 0, 500);
    // Looks for the option itself, not for an empty value, so an explicit empty --prefix is not
    // replaced by the name made from the database.
    const QString prefix = parsed.options.count("--prefix") != 0
                               ? QString::fromStdString(parsed.options.at("--prefix"))
                               : progress::rolePrefix(server.database);
    // rolePrefix serves as the check too: a prefix is good when rolePrefix gives it back
    // unchanged. A given prefix is refused rather than quietly altered, because the login names
    // printed later are built on it.
    if (prefix != progress::rolePrefix(prefix))
        throw UsageError(translate(
            "LevelsTool", "--prefix may hold only a-z, 0-9 and _, and must not start with _"));

    // Declared outside the block because the result is printed after the connection has gone.
    progress::ClassroomSetup made;
    {
        // The block ends the owner's connection before any output. If connecting or setting up
        // throws, the function leaves here and nothing has been printed.
        progress::Connection owner;
        owner.adopt(progress::openServer(server, progress::uniqueConnectionName("setup")));
        made = progress::setUpClassroom(owner.db(), prefix, seats);
    }
    // Counted apart: lupdate cannot read a cast in the call.
    const int logins = static_cast<int>(made.seats.size());
    //: %1:%2/%3 are the server's host, port and database; %n is how many logins were made.
    out << QCoreApplication::translate("LevelsTool",
                                       "The classroom's server %1:%2/%3 is set up: %n computer "
                                       "login(s) made now.",
                                       nullptr, logins)
               .arg(server.host, QString::number(server.port), server.database)
               .toStdString()
        << '\n'
        << translate("LevelsTool", "The passwords below are shown only this once.") << "\n\n";
    // The teacher's login is present only when this run made it. Otherwise there is no password to
    // show, and just the name of the role is printed.
    if (made.teacher)
        //: %1 is the teacher's login; the line of the password file follows.
        out << withArgs(translate("LevelsTool", "The teacher's password file (%1):"),
                        {made.teacherRole.toStdString()})
            << "\n  " << progress::pgpassLine(server, *made.teacher).toStdString() << "\n\n";
    else
        //: %1 is the teacher's login.
        out << withArgs(translate("LevelsTool",
                                  "The teacher's login %1 was made before; its password is "
                                  "unchanged."),
                        {made.teacherRole.toStdString()})
            << "\n\n";
    // Holds the logins made in this run, not those of earlier runs, whose passwords can't be shown
    // again. With --seats 0 there are none to print.
    for (const progress::Login& login : made.seats) {
        //: %1 is a computer's login; its settings follow.
        out << withArgs(translate("LevelsTool", "The computer of login %1:"),
                        {login.role.toStdString()})
            << "\n  "
            //: A heading: the line of PostgreSQL's password file follows.
            << translate("LevelsTool", "password file:") << "\n    "
            << progress::pgpassLine(server, login).toStdString()
            << "\n  GameData/Data/progress.ini:\n";
        // progress.ini is one text, split here so that each line can be indented under its
        // heading. Empty pieces, such as the one after a final line break, are left out. The
        // teacher's role is passed along because the computer's settings name it as well as the
        // computer's own login.
        for (const QString& line :
             progress::progressIni(server, login.role, made.teacherRole).split('\n'))
            if (!line.isEmpty())
                out << "    " << line.toStdString() << '\n';
        out << '\n';
    }
    // Printed last, since it applies once the logins above are in use: until then computers may
    // still depend on the owner's login.
    out << translate("LevelsTool",
                     "When every computer uses its own login, remove the owner's line from their\n"
                     "password files (or change the owner's password): the owner's login reaches\n"
                     "every computer's answers.\n");
    return kOk;
}

} // namespace tools
