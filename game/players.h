// SPDX-License-Identifier: GPL-3.0-or-later
// The players who share the game: a roster kept in GameData/Data/players.txt.
// Each player has a number, given once and never again (the next one is kept
// in the file, so removing the newest player does not free its number), a
// name that is only ever shown, and one of a few pictures. Without the file
// there is one player, number 1, and nothing is written until a grown-up
// adds a player: a single-player installation stays as it always was.
//
// The file is UTF-8, written whole and atomically (rt::writeTextFile):
//     Next number: 4
//     1<TAB>2<TAB>Anna
//     3<TAB>5<TAB>Ben
// one line per player: number, picture, name. A name holds no control
// characters (tabs and line ends included), so it always ends its line.
// Lines that do not read as a player are skipped.
#pragma once

#include <QString>

#include <string>
#include <string_view>
#include <vector>

namespace game {

// The chooser shows at most this many players.
inline constexpr int kMaxPlayers = 8;
// A name is cut to this many characters: enough for a first name and a
// surname, short enough to fit under a picture on the chooser.
inline constexpr int kMaxNameLength = 40;
// Pictures 1..kPlayerPictureCount; their art is the window's business.
inline constexpr int kPlayerPictureCount = 6;

struct Player {
    int number = 1;
    std::string name; // UTF-8, cleaned (see cleanName)
    int picture = 1;

    bool operator==(const Player&) const = default;
};

// What a grown-up typed, made fit to keep: control characters (tabs and line
// ends among them) removed, runs of spaces made one, ends trimmed, cut to
// kMaxNameLength characters. Empty when nothing but spaces was typed.
std::string cleanName(std::string_view typed);

std::string rosterFile();

class Roster {
public:
    // Player 1 alone, with no name, as a game without a roster file has.
    Roster();

    // Reads the roster file; the default roster when there is none. Raises
    // the I/O error when the file is there but cannot be read.
    static Roster load();
    // Replaces the roster file whole.
    void save() const;

    const std::vector<Player>& players() const { return players_; }
    int count() const { return static_cast<int>(players_.size()); }
    const Player* find(int number) const;
    int nextNumber() const { return nextNumber_; }
    // Several players share the game: it opens on the chooser.
    bool shared() const { return players_.size() > 1; }
    bool full() const { return count() >= kMaxPlayers; }

    // Each returns false and changes nothing when the request cannot be met:
    // an empty name, a full roster, an unknown number, the last player.
    // `name` is cleaned first; a picture out of range becomes picture 1.
    bool add(std::string_view name, int picture, int* number = nullptr);
    bool rename(int number, std::string_view name, int picture);
    bool remove(int number);

private:
    std::vector<Player> players_;
    int nextNumber_ = 2;
};

// Deletes a removed player's own folder (GameData/Players/<number>) and what
// it holds. Never touches the first player's folder, GameData/Data, which
// holds the files every player shares. Returns whether the folder is gone.
bool deletePlayerFolder(int number);

// What the windows call a player: the name, or "Player <number>" in the
// reader's language when the player has none (the first player before a
// grown-up names them).
QString playerName(int number, const std::string& name);
// The same as the voice says it: "Player <number>" stays English.
QString spokenPlayerName(int number, const std::string& name);

} // namespace game
