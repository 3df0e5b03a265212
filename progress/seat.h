// SPDX-License-Identifier: GPL-3.0-or-later
// Who this computer is to the progress store: an identifier made once, at
// random, and kept in the game's data folder, with the host name only as a
// label a grown-up can read. Host names are shared by computers cloned from
// one image and change when a computer is renamed; the identifier does
// neither.
#pragma once

#include <QString>

namespace progress {

struct SeatIdentity {
    // A UUID without braces; what every answer records as its seat.
    QString id;
    // The computer's host name when the identifier was read.
    QString label;
};

// The file in the data folder that keeps the identifier.
inline constexpr const char* kSeatFile = "seat.txt";
// Where the system keeps this installation's own identifier.
inline constexpr const char* kMachineIdPath = "/etc/machine-id";

// Reads the seat's identifier from `<dataDir>/seat.txt`, making and keeping a
// new one when there is none. The file also keeps the machine identifier
// (`machineIdPath`) it was made beside: a file that names another machine
// was copied with a disk image, and this computer makes an identifier of its
// own rather than sharing the copy's. A file that cannot be read or written
// is reported (rt::report) and the seat goes on with the identifier it has.
SeatIdentity seatIdentity(const QString& dataDir, const QString& label,
                          const QString& machineIdPath = QString::fromLatin1(kMachineIdPath));

} // namespace progress
