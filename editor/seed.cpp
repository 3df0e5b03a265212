// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/seed.h"

#include "editor/errors.h"
#include "editor/texts.h"
#include "tools/seeding.h"

#include <QCoreApplication>

namespace editor {

// The path is returned without a look at the disk; a missing pack shows later, as
// seedDataFolder()'s NoStarterPack.
std::string defaultStarterPack() {
    return tools::defaultPackFolder() + "/GameData";
}

// The work is done in tools; here its outcome and its SeedError become the editor's own types. An
// exception of another type passes through unchanged.
SeedOutcome seedDataFolder(const std::string& dataFolder, const std::string& starterGameData) {
    try {
        switch (tools::seedDataFolder(dataFolder, starterGameData)) {
        case tools::SeedOutcome::Seeded:
            return SeedOutcome::Seeded;
        case tools::SeedOutcome::AlreadyThere:
            return SeedOutcome::AlreadyThere;
        case tools::SeedOutcome::NoStarterPack:
            // Leaves the switch for the return below it, which gives the function a result on
            // every path.
            break;
        }
        return SeedOutcome::NoStarterPack;
    } catch (const tools::SeedError& e) {
        //: %1 says why, as a clause without a full stop.
        throw EditorError(filled(
            QCoreApplication::translate("Seed", "The starter levels could not be added: %1."),
            std::string(e.what())));
    }
}

} // namespace editor
