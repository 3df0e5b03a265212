// SPDX-License-Identifier: GPL-3.0-or-later
// The roster reader on any bytes as GameData/Data/players.txt. Whatever the
// file holds, the roster read from it is one the game can use: at least one
// player and no more than the chooser shows, each number once and below the
// next one to give, names cleaned and short, pictures that exist, folders
// named by number only; and it saves and reads back as the same roster.
#include "fuzz_support.h"

#include "game/paths.h"
#include "game/players.h"

#include <QList>
#include <QString>
#include <algorithm>
#include <limits>
#include <set>

namespace {

using fuzz::check;

bool cleanAndShort(const std::string& name) {
    const QString text = QString::fromStdString(name);
    const bool noControls = std::none_of(text.begin(), text.end(), [](QChar c) {
        return c.category() == QChar::Other_Control || c == QChar(u'\t');
    });
    return noControls && text.toUcs4().size() <= game::kMaxNameLength &&
           game::cleanName(name) == name;
}

bool numberedFolder(int number) {
    const std::string folder = game::playerFolder(number);
    if (number == game::kFirstPlayer)
        return folder == game::kData;
    const std::string prefix = std::string(game::kPlayers) + "/";
    return folder.rfind(prefix, 0) == 0 && game::isDigits(folder.substr(prefix.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::putFile("GameData/Data/players.txt", data, size);
    const game::Roster roster = game::Roster::load();

    check(roster.count() >= 1 && roster.count() <= game::kMaxPlayers);
    std::set<int> numbers;
    for (const game::Player& p : roster.players()) {
        check(p.number >= game::kFirstPlayer && numbers.insert(p.number).second);
        check(p.number < roster.nextNumber() || p.number == std::numeric_limits<int>::max());
        check(p.picture >= 1 && p.picture <= game::kPlayerPictureCount);
        check(cleanAndShort(p.name));
        check(numberedFolder(p.number));
    }

    roster.save();
    const game::Roster again = game::Roster::load();
    check(again.players() == roster.players());
    check(again.nextNumber() == roster.nextNumber());
    return 0;
}
