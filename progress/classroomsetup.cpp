// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/classroomsetup.h"

#include "progress/database.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <sodium.h>

#include <algorithm>
#include <memory>

namespace progress {

namespace {

constexpr const char* kAction = QT_TRANSLATE_NOOP("Progress", "Setting up the classroom's server");

std::string action() {
    return QCoreApplication::translate("Progress", kAction).toStdString();
}

// The tables a seat writes its answers and their totals into, each keyed by
// the seat identifier.
const char* const kSeatTables[] = {"answers",      "level_results", "kind_results",
                                   "missed_words", "daily_time",    "practice"};

// What the seats' logins and the teacher's may do, table by table. A seat's
// answers are only ever added; their totals change, and a level leaves the
// schedule. The teacher reads every seat, and sets the teacher password once,
// as in the game: no login here changes or removes it.
struct Grant {
    const char* privileges;
    const char* tables;
    bool toSeats; // or to the teacher
};
constexpr Grant kGrants[] = {
    {"SELECT, INSERT", "answers", true},
    {"SELECT, INSERT, UPDATE", "level_results, kind_results, missed_words, daily_time, practice",
     true},
    {"DELETE", "practice", true},
    {"SELECT, INSERT, UPDATE", "seats", true},
    {"SELECT", "answers, level_results, kind_results, missed_words, daily_time, practice, seats",
     false},
    {"SELECT, INSERT", "teacher_password", false},
};

// A statement without values. PostgreSQL prepares only queries and changes
// of rows, so statements that define are sent as they are.
void execute(QSqlDatabase& db, const QString& sql) {
    QSqlQuery query(db);
    if (!query.exec(sql))
        throwDatabaseError(kAction, query.lastError());
}

// Role names and passwords cannot be bound into CREATE ROLE or GRANT, so the
// server puts them in: format() quotes %I as an identifier and %L as a
// literal. The statement templates are this file's own constants; names and
// passwords only ever arrive as bound values.
void defineHelper(QSqlDatabase& db) {
    execute(db, "CREATE FUNCTION pg_temp.quillory_setup(template text, a text, b text, c text)"
                " RETURNS void LANGUAGE plpgsql AS"
                " $body$ BEGIN EXECUTE format(template, a, b, c); END $body$");
}

void withNames(QSqlDatabase& db, const QString& sqlTemplate, const QString& a,
               const QString& b = QString(), const QString& c = QString()) {
    run(db, kAction, "SELECT pg_temp.quillory_setup(:template, :a, :b, :c)",
        {{":template", sqlTemplate}, {":a", a}, {":b", b}, {":c", c}});
}

bool roleExists(QSqlDatabase& db, const QString& role) {
    QSqlQuery query =
        run(db, kAction, "SELECT 1 FROM pg_roles WHERE rolname = :role", {{":role", role}});
    return query.next();
}

// The number the next seat login gets: one after the highest there is.
int nextSeatNumber(QSqlDatabase& db, const QString& seatPrefix) {
    QSqlQuery query =
        run(db, kAction, "SELECT rolname FROM pg_roles WHERE starts_with(rolname, :p)",
            {{":p", seatPrefix}});
    int highest = 0;
    while (query.next()) {
        bool ok = false;
        const int n = query.value(0).toString().mid(seatPrefix.size()).toInt(&ok);
        if (ok)
            highest = std::max(highest, n);
    }
    return highest + 1;
}

// 24 letters and digits from the system's random source: about 140 bits.
QString randomPassword() {
    if (sodium_init() < 0)
        throw DatabaseError(
            action(),
            QCoreApplication::translate("Progress", "the random number source could not be started")
                .toStdString());
    static constexpr char kAlphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
    QString password;
    for (int i = 0; i < 24; ++i)
        password += QLatin1Char(kAlphabet[randombytes_uniform(sizeof(kAlphabet) - 1)]);
    return password;
}

// HMAC-SHA-256 of `message` under `key`.
QByteArray hmac(const QByteArray& key, const QByteArray& message) {
    crypto_auth_hmacsha256_state state;
    crypto_auth_hmacsha256_init(&state, reinterpret_cast<const unsigned char*>(key.constData()),
                                static_cast<size_t>(key.size()));
    crypto_auth_hmacsha256_update(&state,
                                  reinterpret_cast<const unsigned char*>(message.constData()),
                                  static_cast<unsigned long long>(message.size()));
    QByteArray out(crypto_auth_hmacsha256_BYTES, Qt::Uninitialized);
    crypto_auth_hmacsha256_final(&state, reinterpret_cast<unsigned char*>(out.data()));
    sodium_memzero(&state, sizeof state);
    return out;
}

// The password as PostgreSQL keeps it for SCRAM-SHA-256 logins (RFC 5802 and
// 7677: a salted PBKDF2 key, of which only the client's key's hash and the
// server's key are kept), made here so that the password itself never
// reaches the server or its log. The passwords are letters and digits, which
// SASLprep leaves as they are.
QString passwordHash(const QString& password) {
    constexpr int kIterations = 4096;
    QByteArray salt(16, Qt::Uninitialized);
    randombytes_buf(salt.data(), static_cast<size_t>(salt.size()));
    QByteArray secret = password.toUtf8();
    // PBKDF2-HMAC-SHA-256, one block, as long as the hash.
    QByteArray u = hmac(secret, salt + QByteArray("\0\0\0\1", 4));
    QByteArray salted = u;
    for (int i = 1; i < kIterations; ++i) {
        u = hmac(secret, u);
        for (int k = 0; k < salted.size(); ++k)
            salted[k] = static_cast<char>(salted[k] ^ u[k]);
    }
    sodium_memzero(secret.data(), static_cast<size_t>(secret.size()));
    const QByteArray clientKey = hmac(salted, "Client Key");
    QByteArray storedKey(crypto_hash_sha256_BYTES, Qt::Uninitialized);
    crypto_hash_sha256(reinterpret_cast<unsigned char*>(storedKey.data()),
                       reinterpret_cast<const unsigned char*>(clientKey.constData()),
                       static_cast<unsigned long long>(clientKey.size()));
    const QByteArray serverKey = hmac(salted, "Server Key");
    sodium_memzero(salted.data(), static_cast<size_t>(salted.size()));
    return QStringLiteral("SCRAM-SHA-256$%1:%2$%3:%4")
        .arg(kIterations)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(storedKey.toBase64()),
             QString::fromLatin1(serverKey.toBase64()));
}

Login makeLogin(QSqlDatabase& db, const QString& role, const QString& group) {
    Login login{role, randomPassword()};
    const QString hash = passwordHash(login.password);
    if (group.isEmpty())
        withNames(db, "CREATE ROLE %I LOGIN PASSWORD %L", role, hash);
    else
        withNames(db, "CREATE ROLE %I LOGIN PASSWORD %L IN ROLE %I", role, hash, group);
    return login;
}

void setRules(QSqlDatabase& db, const QString& seats, const QString& teacher) {
    execute(db,
            "REVOKE ALL ON schema_version, schema_revision, answers, level_results, kind_results,"
            " missed_words, daily_time, practice, seats, teacher_password FROM PUBLIC");
    withNames(db, "GRANT USAGE ON SCHEMA public TO %I, %I", seats, teacher);
    withNames(db, "GRANT SELECT ON schema_version, schema_revision TO %I, %I", seats, teacher);
    for (const Grant& grant : kGrants)
        withNames(db, QStringLiteral("GRANT %1 ON %2 TO %I").arg(grant.privileges, grant.tables),
                  grant.toSeats ? seats : teacher);

    // The first login to send under a seat identifier owns it. Seats the
    // owner's login added before are given up, for each seat's own login to
    // take again.
    execute(db, "ALTER TABLE seats ALTER COLUMN login SET DEFAULT current_user");
    execute(db, "DELETE FROM seats WHERE login IS NULL OR login = current_user");

    for (const char* table : kSeatTables) {
        const QString on = QString::fromLatin1(table);
        execute(db, QStringLiteral("ALTER TABLE %1 ENABLE ROW LEVEL SECURITY").arg(on));
        execute(db, QStringLiteral("DROP POLICY IF EXISTS quillory_seat ON %1").arg(on));
        execute(db, QStringLiteral("DROP POLICY IF EXISTS quillory_teacher ON %1").arg(on));
        withNames(db,
                  QStringLiteral("CREATE POLICY quillory_seat ON %1 TO %I"
                                 " USING (seat IN (SELECT s.seat FROM seats s"
                                 " WHERE s.login = current_user))"
                                 " WITH CHECK (seat IN (SELECT s.seat FROM seats s"
                                 " WHERE s.login = current_user))")
                      .arg(on),
                  seats);
        withNames(
            db,
            QStringLiteral("CREATE POLICY quillory_teacher ON %1 FOR SELECT TO %I USING (true)")
                .arg(on),
            teacher);
    }
    execute(db, "ALTER TABLE seats ENABLE ROW LEVEL SECURITY");
    execute(db, "DROP POLICY IF EXISTS quillory_seat ON seats");
    execute(db, "DROP POLICY IF EXISTS quillory_teacher ON seats");
    withNames(db,
              "CREATE POLICY quillory_seat ON seats TO %I"
              " USING (login = current_user) WITH CHECK (login = current_user)",
              seats);
    withNames(db, "CREATE POLICY quillory_teacher ON seats FOR SELECT TO %I USING (true)", teacher);
    execute(db, "ALTER TABLE teacher_password ENABLE ROW LEVEL SECURITY");
    execute(db, "DROP POLICY IF EXISTS quillory_teacher ON teacher_password");
    withNames(db,
              "CREATE POLICY quillory_teacher ON teacher_password TO %I"
              " USING (true) WITH CHECK (true)",
              teacher);
}

// ':' and '\' are escaped in a password file's fields.
QString pgpassField(const QString& value) {
    QString escaped = value;
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char(':'), QLatin1String("\\:"));
    return escaped;
}

} // namespace

ClassroomSetup setUpClassroom(QSqlDatabase& owner, const QString& prefix, int seats) {
    if (owner.driverName() != QLatin1String("QPSQL"))
        throw DatabaseError(action(), QCoreApplication::translate(
                                          "Progress", "a classroom's server is a PostgreSQL server")
                                          .toStdString());
    if (prefix.isEmpty() || prefix != rolePrefix(prefix))
        throw DatabaseError(action(),
                            QCoreApplication::translate(
                                "Progress", "the role names' prefix may hold only a-z, 0-9 and _")
                                .toStdString());
    // A migration is a transaction of its own, and keeps every answer.
    migrate(owner, QString());
    Transaction transaction(owner);
    defineHelper(owner);

    ClassroomSetup made;
    const QString group = prefix + QStringLiteral("_seats");
    made.teacherRole = prefix + QStringLiteral("_teacher");
    if (!roleExists(owner, group))
        withNames(owner, "CREATE ROLE %I NOLOGIN", group);
    if (!roleExists(owner, made.teacherRole))
        made.teacher = makeLogin(owner, made.teacherRole, QString());
    const QString seatPrefix = prefix + QStringLiteral("_seat_");
    const int first = nextSeatNumber(owner, seatPrefix);
    for (int n = first; n < first + seats; ++n)
        made.seats.push_back(makeLogin(
            owner, seatPrefix + QString::number(n).rightJustified(2, QLatin1Char('0')), group));
    setRules(owner, group, made.teacherRole);
    execute(owner, "DROP FUNCTION pg_temp.quillory_setup(text, text, text, text)");
    transaction.commit();
    return made;
}

QString rolePrefix(const QString& database) {
    QString prefix;
    for (const QChar c : database.toLower()) {
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
            (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_'))
            prefix += c;
        else if (!prefix.endsWith(QLatin1Char('_')))
            prefix += QLatin1Char('_');
    }
    // A role name may be 63 bytes; room is left for "_teacher" and a number.
    prefix = prefix.left(40);
    while (prefix.startsWith(QLatin1Char('_')))
        prefix.remove(0, 1);
    return prefix.isEmpty() ? QStringLiteral("quillory") : prefix;
}

QString pgpassLine(const ClassroomSettings& server, const Login& login) {
    return QStringList{pgpassField(server.host), QString::number(server.port),
                       pgpassField(server.database), pgpassField(login.role),
                       pgpassField(login.password)}
        .join(QLatin1Char(':'));
}

QString progressIni(const ClassroomSettings& server, const QString& seatRole,
                    const QString& teacherRole) {
    return QStringLiteral("[classroom]\nhost=%1\nport=%2\ndatabase=%3\nuser=%4\nteacher=%5\n"
                          "sslmode=%6\n")
        .arg(server.host)
        .arg(server.port)
        .arg(server.database, seatRole, teacherRole, server.sslmode);
}

} // namespace progress
