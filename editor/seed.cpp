// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/seed.h"

#include "editor/errors.h"
#include "tools/seeding.h"

namespace editor {

std::string defaultStarterPack() {
    return tools::defaultPackFolder() + "/GameData";
}

SeedOutcome seedDataFolder(const std::string& dataFolder, const std::string& starterGameData) {
    try {
        switch (tools::seedDataFolder(dataFolder, starterGameData)) {
        case tools::SeedOutcome::Seeded:
            return SeedOutcome::Seeded;
        case tools::SeedOutcome::AlreadyThere:
            return SeedOutcome::AlreadyThere;
        case tools::SeedOutcome::NoStarterPack:
            break;
        }
        return SeedOutcome::NoStarterPack;
    } catch (const tools::SeedError& e) {
        throw EditorError("The starter levels could not be added: " + std::string(e.what()) + ".");
    }
}

} // namespace editor
