// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/csv.h"

namespace progress {

// Builds CSV rows: csvLine passes each cell through csvField, which guards against formulas first
// and quotes second, so the apostrophe lands inside the quotes.
QString csvField(const QString& value) {
    QString field = value;
    if (!field.isEmpty()) {
        const QChar first = field.front();
        if (first == u'=' || first == u'+' || first == u'-' || first == u'@' || first == u'\t' ||
            first == u'\r')
            field.prepend(u'\'');
    }
    // The apostrophe alone forces no quoting: -5 becomes '-5, but =A1,B1 becomes "'=A1,B1".
    const bool quote = field.contains(u',') || field.contains(u'"') || field.contains(u'\r') ||
                       field.contains(u'\n') || field.startsWith(u' ') || field.endsWith(u' ');
    if (!quote)
        return field;
    // Doubled before the outer pair is added, which must stay single.
    field.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + field + u'"';
}

QByteArray csvLine(const QStringList& fields) {
    QStringList written;
    written.reserve(fields.size());
    for (const QString& field : fields)
        written.append(csvField(field));
    // An empty list still gives a bare CR LF.
    return written.join(u',').toUtf8() + "\r\n";
}

} // namespace progress
