// SPDX-License-Identifier: GPL-3.0-or-later
// CSV as spreadsheets open it cleanly: UTF-8 with a byte-order mark, fields
// quoted where they need it (RFC 4180), lines ended by CR LF, and no cell that
// a spreadsheet would take for a formula.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace progress {

// One field as written: an apostrophe before a leading =, +, -, @, tab or
// carriage return, so that a spreadsheet shows it as text and never runs it;
// then in double quotes (inner ones doubled) when it holds a comma, a quote, a
// line break, or begins or ends with a space.
QString csvField(const QString& value);
// The fields joined by commas and ended by CR LF, in UTF-8.
QByteArray csvLine(const QStringList& fields);
// What a UTF-8 CSV file begins with.
inline constexpr char kUtf8ByteOrderMark[] = "\xEF\xBB\xBF";

} // namespace progress
