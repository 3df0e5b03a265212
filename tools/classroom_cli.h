// SPDX-License-Identifier: GPL-3.0-or-later
// `quillory-levels classroom-setup`: a school's one-time set-up of its
// classroom server, run by the database's owner (see progress/classroomsetup.h).
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tools {

// Connects as --user (its password from the owner's own password file), sets
// the server up and prints each new login's password file line and
// progress.ini; the passwords are printed this once and kept nowhere.
int classroomSetup(const std::vector<std::string>& args, std::ostream& out);

} // namespace tools
