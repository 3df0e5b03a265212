// SPDX-License-Identifier: GPL-3.0-or-later
// The level editor's import as a teacher meets it: a table of 100 picture
// levels, each with a photo of its own (a 1600 x 1200 JPEG) and fourteen
// pictures from the library, planned (every photo checked, fitted and stored
// as PNG, every row's level checked) and then written as one change. The
// baseline, in the same run, is the level tool's writer putting the same
// 100 levels down from pictures that are ready: the ratio is what the
// editor's checks, the photos and the all-or-nothing renumbering cost on top.
// Also the editor's list of 300 levels, first and refreshed after a deletion,
// against the level check alone.
#include "editor/gamefolder.h"
#include "editor/import.h"
#include "editor/levellist.h"
#include "game/levelcheck.h"
#include "game/newlevel.h"
#include "tools/picture_library.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>
#include <exception>
#include <string>

namespace {

constexpr int kRows = 100;
constexpr int kListed = 300;
constexpr int kLibraryWords = 60;
const char* const kThemes[] = {"animals", "food", "home", "school"};

void writeImage(const QString& path, QSize size, int hue, const char* format) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(hue % 360, 160, 220));
    QPainter painter(&image);
    painter.setBrush(QColor::fromHsv((hue + 180) % 360, 200, 120));
    painter.drawEllipse(QRect(QPoint(size.width() / 5, size.height() / 5), size * 0.6));
    painter.end();
    if (!image.save(path, format))
        throw std::runtime_error("cannot write " + path.toStdString());
}

// A library of kLibraryWords words in four themes, like the one the build draws.
void writeLibrary(const QString& folder) {
    QDir().mkpath(folder + "/emoji");
    QString index = "# word\ttheme\tsource\tlicence\tfile\tgrade\tsounds\tavoid\n";
    for (int i = 0; i < kLibraryWords; ++i) {
        const QString word = QString("thing%1").arg(i);
        writeImage(folder + "/emoji/" + word + ".png", QSize(194, 178), i * 37, "PNG");
        index += word + "\t" + kThemes[i % 4] + "\tbench\tCC0\temoji/" + word + ".png\t1\ts" +
                 QString::number(i) + "\t-\n";
    }
    QFile file(folder + "/index.tsv");
    if (!file.open(QIODevice::WriteOnly) || file.write(index.toUtf8()) < 0)
        throw std::runtime_error("cannot write the library index");
}

double seconds(const QElapsedTimer& timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

const char* verdict(double value, double target) {
    return value <= target ? "PASS" : "FAIL";
}

int run() {
    QTemporaryDir work;
    if (!work.isValid())
        throw std::runtime_error("no temporary folder");
    const QString root = work.path();
    writeLibrary(root + "/library");
    const auto library = tools::PictureLibrary::load((root + "/library").toStdString());

    QDir().mkpath(root + "/table/photos");
    QString table = "word,picture,theme\r\n";
    for (int i = 0; i < kRows; ++i) {
        const QString photo = QString("photos/photo%1.jpg").arg(i);
        writeImage(root + "/table/" + photo, QSize(1600, 1200), i * 11, "JPEG");
        table += QString("word%1,%2,%3\r\n").arg(i).arg(photo).arg(kThemes[i % 4]);
    }
    QFile tableFile(root + "/table/levels.csv");
    if (!tableFile.open(QIODevice::WriteOnly) || tableFile.write(table.toUtf8()) < 0)
        throw std::runtime_error("cannot write the table");
    tableFile.close();

    // The editor: plan, then write.
    QDir().mkpath(root + "/editor");
    QDir::setCurrent(root + "/editor");
    double planSeconds = 0;
    double writeSeconds = 0;
    std::vector<editor::LevelDraft> drafts;
    {
        editor::GameFolder folder;
        editor::ImportOptions options;
        options.library = &library;
        options.incomingFolder = folder.incomingFolder();
        QElapsedTimer timer;
        timer.start();
        const auto plan =
            editor::planTableImport((root + "/table/levels.csv").toStdString(), options);
        planSeconds = seconds(timer);
        drafts = plan.goodDrafts();
        if (drafts.size() != kRows)
            throw std::runtime_error("the plan refused rows: " +
                                     (plan.fileProblems.empty() ? plan.rows.front().problems.front()
                                                                : plan.fileProblems.front()));
        timer.restart();
        folder.insertLevels(1, drafts);
        writeSeconds = seconds(timer);
        // The baseline writes from the same pictures: kept, as the session ends.
        for (auto& draft : drafts)
            for (auto& file : std::get<editor::PictureDraft>(draft).pictures)
                if (file.rfind(options.incomingFolder, 0) == 0) {
                    const QString kept =
                        root + "/kept-" + QFileInfo(QString::fromStdString(file)).fileName();
                    QFile::copy(QString::fromStdString(file), kept);
                    file = kept.toStdString();
                }
    }
    if (game::checkLevels().levelCount != kRows)
        throw std::runtime_error("the import did not write every level");

    // The baseline: the level tool's writer, one level after the other.
    QDir().mkpath(root + "/tool");
    QDir::setCurrent(root + "/tool");
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kRows; ++i) {
        const auto& draft = std::get<editor::PictureDraft>(drafts[static_cast<std::size_t>(i)]);
        game::NewPictureLevel level;
        // Copied, as the editor and the tool's make-pack write a player's levels.
        level.linkPictures = false;
        level.word = draft.word;
        level.answer = draft.answer;
        level.pictures = draft.pictures;
        game::writePictureLevel(std::to_string(i + 1), level);
    }
    const double toolSeconds = seconds(timer);

    const double importSeconds = planSeconds + writeSeconds;
    const double importRatio = importSeconds / toolSeconds;
    std::printf("# editor_import: %d rows with a 1600x1200 JPEG each: plan %.2f s, write %.2f s, "
                "total %.2f s; the level tool's writer alone %.2f s\n",
                kRows, planSeconds, writeSeconds, importSeconds, toolSeconds);
    std::printf("editor_import_100 ratio=%.2f target<=%.2f %s\n", importRatio, 6.0,
                verdict(importRatio, 6.0));

    // The list of levels: 300 levels, against the level check it is built on.
    QDir::setCurrent(root + "/editor");
    {
        editor::GameFolder folder;
        for (int copy = kRows; copy < kListed; ++copy)
            folder.duplicateLevel(1 + copy % kRows, copy + 1);
    }
    timer.restart();
    const auto check = game::checkLevels();
    const double checkSeconds = seconds(timer);
    timer.restart();
    const auto overview = editor::listLevels();
    const double listSeconds = seconds(timer);
    if (overview.levels.size() != static_cast<std::size_t>(kListed) || check.levelCount != kListed)
        throw std::runtime_error("the list does not hold every level");
    // After a change that renumbers every level after the first.
    {
        editor::GameFolder folder;
        folder.deleteLevel(1);
    }
    timer.restart();
    const auto refreshed = editor::listLevels();
    const double refreshSeconds = seconds(timer);
    if (refreshed.levels.size() != static_cast<std::size_t>(kListed - 1))
        throw std::runtime_error("the refreshed list does not hold every level");
    const double listRatio = listSeconds / checkSeconds;
    const double refreshRatio = refreshSeconds / checkSeconds;
    std::printf("# editor_list: %d levels listed in %.2f s, again after a deletion in %.2f s; "
                "the level check alone %.2f s\n",
                kListed, listSeconds, refreshSeconds, checkSeconds);
    std::printf("editor_list_300 ratio=%.2f target<=%.2f %s\n", listRatio, 1.5,
                verdict(listRatio, 1.5));
    std::printf("editor_list_refresh_300 ratio=%.2f target<=%.2f %s\n", refreshRatio, 0.25,
                verdict(refreshRatio, 0.25));
    QDir::setCurrent(QDir::tempPath());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    try {
        return run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "editor_import_bench: %s\n", e.what());
        return 1;
    }
}
