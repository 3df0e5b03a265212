// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/players.h"

#include "game/paths.h"
#include "runtime/convert.h"
#include "runtime/textfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <algorithm>
#include <limits>
#include <optional>

namespace game {

namespace {

// Turns the roster text file into a checked list of players and back, and cleans the names that go
// into it. Loading takes the next-number line first, then one player per line, dropping lines that
// do not parse, repeated numbers and players past the limit. Names typed and names read go through
// the same cleaning, so neither can break the saved format. Adding, renaming and removing change
// memory only; nothing reaches the disk until the roster is saved. Folder deletion and the shown
// names work from their arguments alone, without consulting the roster.
constexpr std::string_view kNextPrefix = "Next number: ";
// A player's line is short; a longer one (edited by hand) is kept in part
// and its name cut when it is cleaned.
constexpr std::size_t kLineKeep = 1024;

// Unicode files its line and paragraph separators under categories of their own, so testing for
// Other_Control alone would let them through.
bool isControl(QChar c) {
    const QChar::Category category = c.category();
    return category == QChar::Other_Control || category == QChar::Separator_Line ||
           category == QChar::Separator_Paragraph;
}

// A positive number as the game writes one: digits, no sign, no leading zero.
std::optional<int> positiveNumber(const std::string& text) {
    return levelNumber(text);
}

int validPicture(int picture) {
    return picture >= 1 && picture <= kPlayerPictureCount ? picture : 1;
}

std::optional<Player> parsePlayer(const std::string& line) {
    const auto firstTab = line.find('\t');
    if (firstTab == std::string::npos)
        return std::nullopt;
    // Only the first two tabs split the line. A later one belongs to the name, where cleaning
    // makes it a space: 3<TAB>5<TAB>Ben<TAB>Lee gives "Ben Lee".
    const auto secondTab = line.find('\t', firstTab + 1);
    if (secondTab == std::string::npos)
        return std::nullopt;
    const std::optional<int> number = positiveNumber(line.substr(0, firstTab));
    const std::optional<int> picture =
        positiveNumber(line.substr(firstTab + 1, secondTab - firstTab - 1));
    // A number or picture that does not parse loses the whole line, while a picture that parses
    // but is out of range, such as 9, keeps its player with picture 1.
    if (!number || !picture)
        return std::nullopt;
    return Player{*number, cleanName(std::string_view(line).substr(secondTab + 1)),
                  validPicture(*picture)};
}

} // namespace

std::string cleanName(std::string_view typed) {
    const QString text = QString::fromUtf8(typed.data(), static_cast<qsizetype>(typed.size()));
    QString kept;
    kept.reserve(text.size());
    // Control characters become spaces before simplified() merges the runs, so a tab between
    // "Anna" and "Lee" still separates the two words.
    for (QChar c : text)
        kept.append(isControl(c) ? QChar(u' ') : c);
    kept = kept.simplified();
    // Cut by characters, never inside a surrogate pair.
    qsizetype end = 0;
    // `end` counts UTF-16 units and `characters` counts code points: a surrogate pair moves `end`
    // by 2 but uses up one character, so 40 emoji of one pair each end at 80. A lone high
    // surrogate in last place moves it by 1, which keeps `end` within the text.
    for (int characters = 0; end < kept.size() && characters < kMaxNameLength; ++characters)
        end += kept.at(end).isHighSurrogate() && end + 1 < kept.size() ? 2 : 1;
    // The cut can fall right after a space, hence the second trim.
    return kept.left(end).trimmed().toStdString();
}

std::string rosterFile() {
    return std::string(kData) + "/players.txt";
}

Roster::Roster() : players_{Player{kFirstPlayer, {}, 1}} {}

Roster Roster::load() {
    Roster roster;
    const std::string path = rosterFile();
    if (!rt::fileExists(path))
        return roster;
    rt::TextReader reader(path);
    std::vector<Player> players;
    int next = kFirstPlayer + 1;
    std::string line = reader.readLine(kLineKeep);
    // The first line is taken as the counter whether or not it matches. If it gives no number,
    // `next` stays at kFirstPlayer + 1 until the loop over the players raises it.
    if (line.rfind(kNextPrefix, 0) == 0)
        if (std::optional<int> n = positiveNumber(line.substr(kNextPrefix.size())))
            next = *n;
    while (!reader.atEnd()) {
        line = reader.readLine(kLineKeep);
        const std::optional<Player> player = parsePlayer(line);
        const bool seen =
            player && std::any_of(players.begin(), players.end(),
                                  [&](const Player& p) { return p.number == player->number; });
        // When a number repeats, the line nearest the top of the file wins.
        if (player && !seen && static_cast<int>(players.size()) < kMaxPlayers)
            players.push_back(*player);
    }
    reader.close();
    if (players.empty())
        return roster; // nothing readable: the game as it was before
    // Lifts the counter above every number kept: a file saying 4 with players 1 and 7 gives 8. The
    // largest int is taken as it is, since adding 1 would overflow; add() then refuses new
    // players.
    for (const Player& p : players)
        next =
            std::max(next, p.number == std::numeric_limits<int>::max() ? p.number : p.number + 1);
    roster.players_ = std::move(players);
    roster.nextNumber_ = next;
    return roster;
}

void Roster::save() const {
    std::vector<std::string> lines;
    lines.reserve(players_.size() + 1);
    lines.push_back(std::string(kNextPrefix) + rt::intToStr(nextNumber_));
    for (const Player& p : players_)
        lines.push_back(rt::intToStr(p.number) + "\t" + rt::intToStr(p.picture) + "\t" + p.name);
    rt::writeTextFile(rosterFile(), lines);
}

// The pointer leads into players_, so adding or removing a player can leave it dangling. Use it at
// once rather than keep it.
const Player* Roster::find(int number) const {
    const auto it = std::find_if(players_.begin(), players_.end(),
                                 [number](const Player& p) { return p.number == number; });
    return it == players_.end() ? nullptr : &*it;
}

bool Roster::add(std::string_view name, int picture, int* number) {
    std::string clean = cleanName(name);
    // All checks come before the counter moves, so a refused player uses up no number. The last
    // one also keeps the increment below from overflowing.
    if (clean.empty() || full() || nextNumber_ == std::numeric_limits<int>::max())
        return false;
    const int given = nextNumber_++;
    players_.push_back(Player{given, std::move(clean), validPicture(picture)});
    if (number != nullptr)
        *number = given;
    return true;
}

// Name and picture are replaced together, so a caller changing just one must pass the current
// value of the other.
bool Roster::rename(int number, std::string_view name, int picture) {
    std::string clean = cleanName(name);
    const auto it = std::find_if(players_.begin(), players_.end(),
                                 [number](const Player& p) { return p.number == number; });
    if (clean.empty() || it == players_.end())
        return false;
    it->name = std::move(clean);
    it->picture = validPicture(picture);
    return true;
}

// Takes out the roster entry only. The caller still has to save the roster and delete the player's
// folder, and nextNumber_ stays where it was.
bool Roster::remove(int number) {
    const auto it = std::find_if(players_.begin(), players_.end(),
                                 [number](const Player& p) { return p.number == number; });
    if (it == players_.end() || players_.size() == 1)
        return false;
    players_.erase(it);
    return true;
}

bool deletePlayerFolder(int number) {
    if (number <= kFirstPlayer)
        return false;
    const QString path = QString::fromStdString(playerFolder(number));
    // A link put there by hand goes, never what it points to.
    if (QFileInfo(path).isSymLink())
        return QFile::remove(path);
    QDir folder(path);
    // A folder that does not exist counts as gone, so a player who never had one gives true.
    return !folder.exists() || folder.removeRecursively();
}

QString playerName(int number, const std::string& name) {
    //: A player without a name; %1 is the player's number.
    return name.empty() ? QCoreApplication::translate("Players", "Player %1").arg(number)
                        : QString::fromStdString(name);
}

QString spokenPlayerName(int number, const std::string& name) {
    return name.empty() ? QStringLiteral("Player %1").arg(number) : QString::fromStdString(name);
}

} // namespace game
