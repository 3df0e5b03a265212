// SPDX-License-Identifier: GPL-3.0-or-later
// Small pieces the editor's tests share: pictures made on the spot, a tiny
// picture library of two themes, drafts of each type, and levels written
// the way the editor writes them.
#pragma once

#include "editor/draft.h"
#include "support/tempcwd.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>

#include <string>
#include <vector>

namespace editor_test {

// A picture file of `size` in one colour with a dark square, any format Qt writes.
inline void writePicture(const std::string& path, const char* format, QColor colour = Qt::red,
                         QSize size = QSize(40, 30)) {
    const auto slash = path.find_last_of('/');
    if (slash != std::string::npos)
        QDir().mkpath(QString::fromStdString(path.substr(0, slash)));
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QPainter(&image).fillRect(QRect(QPoint(2, 2), size / 3), Qt::black);
    if (!image.save(QString::fromStdString(path), format))
        throw std::runtime_error("cannot write " + path);
}

// Fifteen PNG files pictures/<tag>-k.png under the working directory.
inline std::array<std::string, 15> fifteenPictures(const std::string& tag = "cell") {
    std::array<std::string, 15> files;
    for (int k = 1; k <= 15; ++k) {
        files[static_cast<std::size_t>(k - 1)] =
            "pictures/" + tag + "-" + std::to_string(k) + ".png";
        writePicture(files[static_cast<std::size_t>(k - 1)], "PNG",
                     QColor::fromHsv(k * 20, 200, 200));
    }
    return files;
}

inline editor::PictureDraft pictureDraft(const std::string& word, int answer = 3,
                                         const std::string& tag = "cell") {
    editor::PictureDraft draft;
    draft.word = word;
    draft.answer = answer;
    draft.pictures = fifteenPictures(tag);
    return draft;
}

inline editor::SentenceDraft sentenceDraft(const std::string& before, const std::string& right,
                                           const std::string& after, int answer = 2) {
    editor::SentenceDraft draft;
    draft.say = before + " " + right + " " + after;
    draft.before = before;
    draft.after = after;
    draft.answer = answer;
    const char* others[] = {"one", "two", "three", "four", "five", "six", "seven"};
    std::size_t next = 0;
    for (int slot = 1; slot <= 8; ++slot)
        draft.words[static_cast<std::size_t>(slot - 1)] = slot == answer ? right : others[next++];
    return draft;
}

// A picture library in `folder`: animals and food, a few words each, with
// "cat" and "kitten" listed as easy to take for each other and "pear" and
// "pair" sounding alike.
inline void writeLibrary(const std::string& folder) {
    struct Entry {
        const char* word;
        const char* theme;
        const char* sounds;
        const char* avoid;
    };
    const Entry entries[] = {
        {"cat", "animals", "kat", "kitten"}, {"kitten", "animals", "kItn", "cat"},
        {"dog", "animals", "dQg", "-"},      {"cow", "animals", "kaU", "-"},
        {"pig", "animals", "pIg", "-"},      {"duck", "animals", "dVk", "-"},
        {"frog", "animals", "frQg", "-"},    {"lion", "animals", "laI@n", "-"},
        {"bee", "animals", "bi:", "-"},      {"fish", "animals", "fIS", "-"},
        {"apple", "food", "ap@l", "-"},      {"pear", "food", "pe@", "-"},
        {"pair", "food", "pe@", "-"},        {"bread", "food", "brEd", "-"},
        {"cake", "food", "keIk", "-"},       {"egg", "food", "Eg", "-"},
        {"milk", "food", "mIlk", "-"},       {"rice", "food", "raIs", "-"},
        {"soup", "food", "su:p", "-"},       {"tea", "food", "ti:", "-"},
        {"jam", "food", "dZam", "-"},        {"nut", "food", "nVt", "-"},
    };
    QDir().mkpath(QString::fromStdString(folder + "/emoji"));
    std::string index = "# word\ttheme\tsource\tlicence\tfile\tgrade\tsounds\tavoid\n";
    int k = 0;
    for (const auto& e : entries) {
        const std::string file = std::string("emoji/") + e.word + ".png";
        writePicture(folder + "/" + file, "PNG", QColor::fromHsv((k++ * 15) % 360, 180, 220));
        index += std::string(e.word) + "\t" + e.theme + "\ttest\tCC0\t" + file + "\t1\t" +
                 e.sounds + "\t" + e.avoid + "\n";
    }
    writeBytes(folder + "/index.tsv", index);
}

} // namespace editor_test
