// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/glosses.h"

#include "game/languages.h"
#include "runtime/errors.h"
#include "runtime/textencoding.h"
#include "runtime/textfile.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>

namespace game {

namespace {

std::string lineProblem(int line, const char* reason) {
    //: %1 is a line number of a level's glosses file; %2 says what is wrong with it.
    return QCoreApplication::translate("Glosses", "line %1: %2")
        .arg(line)
        .arg(QCoreApplication::translate("Glosses", reason))
        .toStdString();
}

} // namespace

bool holdsControlCharacters(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.category() == QChar::Other_Control; });
}

GlossesRead parseGlosses(const std::string& bytes) {
    GlossesRead read;
    if (!rt::isValidUtf8(bytes)) {
        read.problems.push_back(
            QCoreApplication::translate("Glosses", "it is not UTF-8 text").toStdString());
        return read;
    }
    const QStringList lines = QString::fromUtf8(bytes).split(u'\n');
    for (int k = 0; k < lines.size(); ++k) {
        QString line = lines[k];
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        const QStringList columns = line.split(u'\t');
        const int number = k + 1;
        if (columns.size() < 2 || columns.size() > 3) {
            read.problems.push_back(lineProblem(
                number,
                QT_TRANSLATE_NOOP("Glosses", "it is not a language, a tab and the meaning")));
            continue;
        }
        const QString& language = columns[0];
        Gloss gloss{columns[1].trimmed(), columns.size() == 3 ? columns[2].trimmed() : QString()};
        if (!isLanguageCode(language))
            read.problems.push_back(lineProblem(
                number, QT_TRANSLATE_NOOP("Glosses", "the language is not a language code")));
        else if (gloss.text.isEmpty())
            read.problems.push_back(
                lineProblem(number, QT_TRANSLATE_NOOP("Glosses", "the meaning is empty")));
        else if (gloss.text.size() > kLongestGloss || gloss.spoken.size() > kLongestGloss)
            read.problems.push_back(lineProblem(
                number, QT_TRANSLATE_NOOP("Glosses", "the meaning is longer than 60 characters")));
        else if (holdsControlCharacters(gloss.text) || holdsControlCharacters(gloss.spoken))
            read.problems.push_back(lineProblem(
                number, QT_TRANSLATE_NOOP("Glosses", "the meaning holds control characters")));
        else if (read.glosses.count(language) != 0)
            read.problems.push_back(lineProblem(
                number, QT_TRANSLATE_NOOP("Glosses", "the language has a meaning already")));
        else
            read.glosses.emplace(language, std::move(gloss));
    }
    return read;
}

GlossesRead readGlosses(const std::string& levelFolder) {
    const QString path = QString::fromStdString(levelFolder + "/" + kGlossesFile);
    QFile file(path);
    if (!file.exists())
        return {};
    GlossesRead read;
    if (!file.open(QIODevice::ReadOnly)) {
        read.problems.push_back(
            QCoreApplication::translate("Glosses", "it cannot be opened").toStdString());
        return read;
    }
    if (file.size() > kLargestGlossesFile) {
        read.problems.push_back(
            QCoreApplication::translate("Glosses", "it is larger than 64 KB").toStdString());
        return read;
    }
    return parseGlosses(file.readAll().toStdString());
}

std::vector<std::string> formatGlosses(const Glosses& glosses) {
    std::vector<std::string> lines;
    for (const auto& [language, gloss] : glosses) {
        QString line = language + u'\t' + gloss.text;
        if (!gloss.spoken.isEmpty())
            line += u'\t' + gloss.spoken;
        lines.push_back(line.toStdString());
    }
    return lines;
}

void writeGlosses(const std::string& levelFolder, const Glosses& glosses) {
    const std::string path = levelFolder + "/" + kGlossesFile;
    if (glosses.empty()) {
        if (rt::fileExists(path) && !rt::deleteFile(path))
            throw rt::FileError(rt::FileErrorCode::AccessDenied);
        return;
    }
    rt::writeTextFile(path, formatGlosses(glosses));
}

} // namespace game
