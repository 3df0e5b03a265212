// SPDX-License-Identifier: GPL-3.0-or-later
// The level tool's library commands against a small library made here: which
// pictures a level may show together, how a pack is graded and repeated, and
// how the starter pack is added to a tree that has levels and progress.
#include "game/glosses.h"
#include "game/level.h"
#include "game/paths.h"
#include "support/fixture.h"
#include "support/tempcwd.h"
#include "support/tool.h"
#include "tools/arguments.h"
#include "tools/levels_cli.h"
#include "tools/picture_library.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>

#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace game {
void PrintTo(const Gloss& gloss, std::ostream* out) {
    *out << '"' << gloss.text.toStdString() << "\" / \"" << gloss.spoken.toStdString() << '"';
}
} // namespace game

namespace {

using Outcome = support::ToolOutcome;
using support::runTool;

struct Entry {
    const char* word;
    const char* theme;
    int grade;
    const char* sounds;
    const char* avoid;
};

// Two themes of animals and food, near to each other through nothing, and a
// far theme of numbers; pairs that must never meet: pear/pair sound alike,
// cat/kitten and hat/cap are easy to take for each other, orange has two pictures.
const Entry kEntries[] = {
    {"cat", "animals", 1, "kat", "kitten"},
    {"kitten", "animals", 2, "kitn", "cat"},
    {"dog", "animals", 1, "dog", "-"},
    {"cow", "animals", 1, "kau", "-"},
    {"pig", "animals", 2, "pig", "-"},
    {"duck", "animals", 3, "dak", "-"},
    {"frog", "animals", 2, "frog", "-"},
    {"hen", "animals", 3, "hen", "-"},
    {"pear", "fruit and vegetables", 1, "pee", "-"},
    {"pair", "clothes", 2, "pee", "-"},
    {"hat", "clothes", 1, "hat", "cap"},
    {"cap", "clothes", 2, "kap", "hat"},
    {"sock", "clothes", 1, "sok", "-"},
    {"orange", "fruit and vegetables", 1, "orinj", "-"},
    {"orange", "colours and shapes", 1, "orinj", "-"},
    {"apple", "fruit and vegetables", 1, "apl", "-"},
    {"lemon", "fruit and vegetables", 2, "lemn", "-"},
    {"one", "numbers", 1, "wan", "-"},
    {"two", "numbers", 1, "tuu", "-"},
    {"three", "numbers", 1, "thrii", "-"},
    {"red", "colours and shapes", 1, "red", "-"},
    {"blue", "colours and shapes", 1, "bluu", "-"},
    {"bus", "transport", 1, "bas", "-"},
    {"car", "transport", 1, "kaa", "-"},
    {"bed", "home", 1, "bed", "-"},
};

// Writes the library into ./lib, each picture a 4x4 PNG of its own colour.
std::string makeLibrary() {
    QDir().mkpath("lib/emoji");
    std::string index = "# word\ttheme\tsource\tlicence\tfile\tgrade\tsounds\tavoid\n";
    int k = 0;
    for (const auto& e : kEntries) {
        const std::string file = "emoji/" + std::string(e.word) + std::to_string(k) + ".png";
        QImage image(4, 4, QImage::Format_ARGB32);
        image.fill(QColor::fromHsv((k * 15) % 360, 200, 100 + k * 5));
        image.save(QString::fromStdString("lib/" + file));
        index += std::string(e.word) + "\t" + e.theme + "\tNoto Color Emoji\tApache-2.0\t" + file +
                 "\t" + std::to_string(e.grade) + "\t" + e.sounds + "\t" + e.avoid + "\n";
        ++k;
    }
    writeFile("lib/index.tsv", index);
    return QDir("lib").absolutePath().toStdString();
}

// Glosses for the library in ./lib: orange's two meanings apart, cat with a
// spoken form, dog in one language only.
void writeGlosses() {
    QDir().mkpath("lib/glosses");
    writeFile("lib/glosses/es.tsv", "# Spanish\n"
                                    "cat\tanimals\tgato\n"
                                    "dog\tanimals\tperro\n"
                                    "orange\tfruit and vegetables\tnaranja\n"
                                    "orange\tcolours and shapes\tnaranja (color)\n");
    writeFile("lib/glosses/ja.tsv", "cat\tanimals\t\xE7\x8C\xAB\t\xE3\x81\xAD\xE3\x81\x93\r\n"
                                    "orange\tfruit and vegetables\t\xE3\x82\xAA\xE3\x83\xAC\xE3"
                                    "\x83\xB3\xE3\x82\xB8\r\n");
}

// A pack of two animal levels in ./pack, as the build makes one; returns the
// tool's status.
int makeTwoLevelPack(const std::string& library, const std::vector<std::string>& extra = {},
                     const std::string& folder = "pack") {
    QDir().mkpath(QString::fromStdString(folder));
    std::vector<std::string> arguments{"make-pack", "--theme", "animals", "--from", "1",
                                       "--count",   "2",       "--seed",  "1",      "--library",
                                       library,     "--dir",   folder};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return runTool(arguments).status;
}

// The words a picture level shows, in cell order, found from the pictures' bytes.
std::vector<std::string> shownWords(const std::string& level, const std::string& library) {
    std::map<std::string, std::string> wordOf;
    const auto loaded = tools::PictureLibrary::load(library);
    for (const auto& picture : loaded.pictures())
        wordOf[readBytes(picture.file)] = picture.word;
    std::vector<std::string> words;
    for (int k = 1; k <= 15; ++k)
        words.push_back(wordOf[readBytes(game::picturePath(level, k))]);
    return words;
}

TEST(LibraryTool, ALevelNeverShowsTwoPicturesOfAWordOrWordsThatSoundOrLookAlike) {
    TempCwd cwd;
    const std::string library = makeLibrary();
    int n = 0;
    for (const char* word : {"pear", "pair", "cat", "kitten", "hat", "orange"}) {
        for (const char* mode : {"same", "near", "far"}) {
            for (int seed = 1; seed <= 5; ++seed) {
                const std::string level = std::to_string(++n);
                SCOPED_TRACE(std::string(word) + " " + mode + " seed " + std::to_string(seed));
                const Outcome result =
                    runTool({"make-picture", level, "--word", word, "--distractors", mode, "--seed",
                             std::to_string(seed), "--library", library});
                ASSERT_EQ(result.status, tools::kOk) << result.err;
                const auto description = game::readLevel(level);
                const auto words = shownWords(level, library);
                EXPECT_EQ(words[static_cast<std::size_t>(std::stoi(description.answerText) - 1)],
                          word);
                const std::multiset<std::string> shown(words.begin(), words.end());
                EXPECT_EQ(shown.count(word), 1u);
                for (const auto& [a, b] : std::vector<std::pair<std::string, std::string>>{
                         {"pear", "pair"}, {"cat", "kitten"}, {"hat", "cap"}}) {
                    EXPECT_FALSE(shown.count(a) != 0 && shown.count(b) != 0) << a << " and " << b;
                }
            }
        }
    }
}

TEST(LibraryTool, DistractorsComeFromTheThemeFromNearThemesOrFromManyFarThemes) {
    TempCwd cwd;
    const std::string library = makeLibrary();
    std::map<std::string, std::string> themeOf;
    for (const auto& e : kEntries)
        themeOf[e.word] = e.theme;
    struct Case {
        const char* mode;
        int fromAnimals; // of the fourteen other pictures
    };
    // Seven other animals may share a level with "dog" (kitten and cat not together).
    for (const Case& c : {Case{"same", 6}, Case{"far", 0}}) {
        SCOPED_TRACE(c.mode);
        const std::string level = c.mode[0] == 's' ? "1" : "2";
        ASSERT_EQ(runTool({"make-picture", level, "--word", "dog", "--distractors", c.mode,
                           "--seed", "9", "--library", library})
                      .status,
                  tools::kOk);
        int animals = 0;
        std::set<std::string> themes;
        for (const auto& word : shownWords(level, library)) {
            if (word != "dog") {
                animals += themeOf[word] == "animals" ? 1 : 0;
                themes.insert(themeOf[word]);
            }
        }
        EXPECT_EQ(animals, c.fromAnimals);
        if (c.fromAnimals == 0) {
            EXPECT_GE(themes.size(), 4u) << "far pictures come from many themes";
        }
    }
}

TEST(LibraryTool, APackAsksForNewWordsOfItsThemeFirstWordsFirstAndASeedRepeatsIt) {
    TempCwd cwd;
    const std::string library = makeLibrary();
    QDir().mkpath("a");
    QDir().mkpath("b");
    for (const char* dir : {"a", "b"}) {
        const Outcome result = runTool({"make-pack", "--theme", "animals", "--from", "1", "--count",
                                        "3", "--seed", "7", "--library", library, "--dir", dir});
        ASSERT_EQ(result.status, tools::kOk) << result.err;
    }
    std::vector<std::string> asked;
    for (const char* level : {"1", "2", "3"}) {
        EXPECT_EQ(readBytes(std::string("a/GameData/Levels/") + level + "/datelevel.txt"),
                  readBytes(std::string("b/GameData/Levels/") + level + "/datelevel.txt"));
        for (int k = 1; k <= 15; ++k)
            EXPECT_EQ(readBytes("a/" + game::picturePath(level, k).substr(2)),
                      readBytes("b/" + game::picturePath(level, k).substr(2)));
        QDir::setCurrent("a");
        asked.push_back(game::readLevel(level).sound);
        QDir::setCurrent("..");
    }
    EXPECT_EQ(asked, (std::vector<std::string>{"cat", "dog", "cow"}));

    // The next run goes on with words no level asks for yet.
    ASSERT_EQ(runTool({"make-pack", "--theme", "animals", "--from", "4", "--count", "2",
                       "--library", library, "--dir", "a"})
                  .status,
              tools::kOk);
    QDir::setCurrent("a");
    EXPECT_EQ(game::readLevel("4").sound, "kitten");
    EXPECT_EQ(game::readLevel("5").sound, "pig");
    QDir::setCurrent("..");

    const Outcome tooMany = runTool({"make-pack", "--theme", "animals", "--from", "6", "--count",
                                     "9", "--library", library, "--dir", "a"});
    EXPECT_EQ(tooMany.status, tools::kProblems);
    EXPECT_NE(tooMany.err.find("has 3 words that no level in this folder asks for yet"),
              std::string::npos)
        << tooMany.err;
    const Outcome taken = runTool({"make-pack", "--theme", "numbers", "--from", "5", "--count", "1",
                                   "--library", library, "--dir", "a"});
    EXPECT_EQ(taken.status, tools::kProblems);
    EXPECT_NE(taken.err.find("level 5 exists already"), std::string::npos) << taken.err;
}

TEST(LibraryTool, SearchListsEveryPictureOfAWordWithItsSourceAndLicence) {
    TempCwd cwd;
    const std::string library = makeLibrary();
    const Outcome found = runTool(
        {"library", "search", "Orange", "--library", library, "--stamps", "no-stamps-here"});
    EXPECT_EQ(found.status, tools::kOk) << found.err;
    EXPECT_EQ(std::count(found.out.begin(), found.out.end(), '\n'), 2);
    EXPECT_NE(found.out.find("orange\tcolours and shapes\tNoto Color Emoji\tApache-2.0\t"),
              std::string::npos)
        << found.out;
    const Outcome missing =
        runTool({"library", "search", "ca", "--library", library, "--stamps", "no-stamps-here"});
    EXPECT_EQ(missing.status, tools::kProblems);
    EXPECT_EQ(missing.out, "No pictures of \"ca\". Words with it: cap, car, cat\n");
}

TEST(LibraryTool, StampsOfTheLibrarysWordsAreIndexedOnceAndFittedToTheCell) {
    TempCwd cwd;
    const std::string library = makeLibrary();
    QDir().mkpath("stamps/animals/mammals");
    QImage tall(10, 40, QImage::Format_ARGB32);
    tall.fill(Qt::green);
    tall.save("stamps/animals/mammals/cow.png");
    tall.save("stamps/animals/mammals/cow-1.png");
    tall.save("stamps/animals/mammals/aardvark.png");
    qputenv("XDG_CACHE_HOME", QDir("cache").absolutePath().toUtf8());

    auto picture = tools::PictureLibrary::load(library);
    EXPECT_EQ(picture.addStamps("stamps", "cache/stamps"), 2);
    const auto cows = picture.find("cow");
    ASSERT_EQ(cows.size(), 3u);
    EXPECT_EQ(cows[1]->source, "Tux Paint stamps");
    const QImage fitted(QString::fromStdString(cows[1]->file));
    EXPECT_EQ(fitted.size(), QSize(194, 178)) << "the cell's proportions";
    EXPECT_EQ(fitted.pixelColor(0, 0).alpha(), 0) << "a transparent margin, not a stretch";

    // The second time the cache answers, even with the stamps gone.
    QDir("stamps/animals/mammals").removeRecursively();
    QDir().mkpath("stamps/animals/mammals");
    auto again = tools::PictureLibrary::load(library);
    EXPECT_EQ(again.addStamps("stamps", "cache/stamps"), 2);
    EXPECT_EQ(tools::PictureLibrary::load(library).addStamps("missing", "cache/stamps"), 0);
}

TEST(AddPack, AppendsAfterTheLastLevelOnceAndLeavesEverythingElseAlone) {
    TempCwd cwd;
    const std::string library = makeLibrary();
    ASSERT_EQ(makeTwoLevelPack(library), tools::kOk);
    makePictureLevel(1, 2, "my own level");
    makePictureLevel(3, 2, "another");
    writeFile("GameData/Data/tks.dat", "12\r\n");
    const std::string own = readFile("GameData/Levels/3/datelevel.txt");

    Outcome result = runTool({"add-pack", ".", "--pack", "pack"});
    ASSERT_EQ(result.status, tools::kOk) << result.err;
    EXPECT_EQ(result.out, "Added the starter pack as levels 4 to 5.\n");
    EXPECT_EQ(readBytes("GameData/Levels/4/datelevel.txt"),
              readBytes("pack/GameData/Levels/1/datelevel.txt"));
    EXPECT_EQ(readFile("GameData/Levels/3/datelevel.txt"), own);
    EXPECT_EQ(readFile("GameData/Data/tks.dat"), "12\r\n");
    EXPECT_FALSE(QDir("GameData/Levels/2").exists());

    result = runTool({"add-pack", ".", "--pack", "pack"});
    EXPECT_EQ(result.status, tools::kOk);
    EXPECT_EQ(result.out, "The starter pack is there already; nothing was added.\n");
    EXPECT_FALSE(QDir("GameData/Levels/6").exists());

    // A tree seeded from an older pack that began the same way gets only what is new.
    QDir().mkpath("player");
    ASSERT_EQ(runTool({"add-pack", "player", "--pack", "pack"}).status, tools::kOk);
    ASSERT_TRUE(QDir("player/GameData/Levels/2").removeRecursively());
    result = runTool({"add-pack", "player", "--pack", "pack"});
    EXPECT_EQ(result.out, "Added the starter pack as levels 2 to 2.\n");
    EXPECT_EQ(readBytes("player/GameData/Levels/2/datelevel.txt"),
              readBytes("pack/GameData/Levels/2/datelevel.txt"));
}

// How many names a file has on the disk; 0 when it is missing.
nlink_t namesOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_nlink : 0;
}

bool sameFile(const std::string& a, const std::string& b) {
    struct stat first {};
    struct stat second {};
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// The pictures of levels `from` to `to` under the working directory that
// share their data with another file.
std::vector<std::string> sharedPictures(int from, int to) {
    std::vector<std::string> shared;
    for (int n = from; n <= to; ++n)
        for (int k = 1; k <= 15; ++k)
            if (namesOf(game::picturePath(std::to_string(n), k)) != 1)
                shared.push_back(game::picturePath(std::to_string(n), k));
    return shared;
}

// A player's folder beside the library, on the same file system, where a
// hard link would work: a picture an image editor saves in place must change
// one level only, so the levels get copies. Only the build asks for links.
TEST(LibraryTool, APlayersLevelsCopyTheLibrarysPicturesAndOnlyTheBuildLinksThem) {
    TempCwd cwd;
    const std::string library = makeLibrary();
    ASSERT_EQ(
        runTool({"make-picture", "1", "--word", "cat", "--seed", "1", "--library", library}).status,
        tools::kOk);
    ASSERT_EQ(runTool({"make-pack", "--theme", "animals", "--from", "2", "--count", "2", "--seed",
                       "1", "--library", library})
                  .status,
              tools::kOk);
    EXPECT_EQ(sharedPictures(1, 3), std::vector<std::string>{});
    const auto loaded = tools::PictureLibrary::load(library);
    for (const auto& picture : loaded.pictures())
        EXPECT_EQ(namesOf(picture.file), 1u) << picture.file;

    ASSERT_EQ(makeTwoLevelPack(library, {"--pictures", "link"}), tools::kOk);
    EXPECT_GE(namesOf("pack/GameData/Levels/1/image1.png"), 2u) << "the build's pack links";

    QDir().mkpath("player");
    ASSERT_EQ(runTool({"add-pack", "player", "--pack", "pack"}).status, tools::kOk);
    {
        tools::InFolder in("player");
        EXPECT_EQ(sharedPictures(1, 2), std::vector<std::string>{});
    }
    QDir().mkpath("build");
    ASSERT_EQ(runTool({"add-pack", "build", "--pack", "pack", "--pictures", "link"}).status,
              tools::kOk);
    EXPECT_TRUE(
        sameFile("build/GameData/Levels/1/image1.png", "pack/GameData/Levels/1/image1.png"));

    const Outcome wrong =
        runTool({"make-picture", "9", "--word", "cat", "--library", library, "--pictures", "hard"});
    EXPECT_EQ(wrong.status, tools::kUsage);
    EXPECT_NE(wrong.err.find("--pictures must be copy or link, not 'hard'"), std::string::npos)
        << wrong.err;
}

// A link that leads back to itself where the pack would go stops add-pack
// and make-pack before they write anything, and is named.
TEST(AddPack, ALoopWhereThePackGoesIsNamedAndNothingIsWritten) {
    TempCwd cwd;
    const std::string library = makeLibrary();
    ASSERT_EQ(makeTwoLevelPack(library), tools::kOk);
    makePictureLevel(1, 2, "my own level");
    ASSERT_EQ(::symlink("2", "GameData/Levels/2"), 0);

    const std::string named = "level 2 cannot be written: the link '2' -> '2' leads back to "
                              "itself; remove the link first";
    Outcome result = runTool({"add-pack", ".", "--pack", "pack"});
    EXPECT_EQ(result.status, tools::kProblems);
    EXPECT_EQ(result.err,
              "quillory-levels: " + named + "; the pack would go in as levels 2 to 3\n");
    result = runTool({"make-pack", "--theme", "animals", "--from", "2", "--count", "2", "--seed",
                      "1", "--library", library});
    EXPECT_EQ(result.status, tools::kProblems);
    EXPECT_EQ(result.err, "quillory-levels: " + named + "; the pack would need levels 2 to 3\n");
    EXPECT_FALSE(QFileInfo::exists("GameData/Levels/3"));
}

// Each picture gets the meanings of its own word and theme; a word under two
// themes has one meaning for each.
TEST(LibraryGlosses, EachPictureHasTheMeaningsOfItsWordAndTheme) {
    TempCwd cwd;
    const std::string library = makeLibrary();
    writeGlosses();
    const auto loaded = tools::PictureLibrary::load(library);
    const auto glossesOf = [&](const std::string& word, const std::string& theme) {
        for (const auto& picture : loaded.pictures())
            if (picture.word == word && picture.theme == theme)
                return picture.glosses;
        ADD_FAILURE() << word << " / " << theme << " is not in the library";
        return game::Glosses();
    };
    EXPECT_EQ(glossesOf("cat", "animals"),
              (game::Glosses{{"es", {"gato", ""}}, {"ja", {"\u732B", "\u306D\u3053"}}}));
    EXPECT_EQ(glossesOf("dog", "animals"), (game::Glosses{{"es", {"perro", ""}}}));
    EXPECT_EQ(glossesOf("orange", "fruit and vegetables").at("es").text, "naranja");
    EXPECT_EQ(glossesOf("orange", "colours and shapes"),
              (game::Glosses{{"es", {"naranja (color)", ""}}}));
    EXPECT_EQ(glossesOf("cow", "animals"), game::Glosses());
}

// A glosses file is ours: a fault in it stops the load, naming the file and the line.
TEST(LibraryGlosses, AFaultyLineStopsTheLoadNamingItsFileAndLine) {
    const std::string tooLong(61, 'x');
    const std::pair<std::string, const char*> cases[] = {
        {"cat\tanimals\tgato\nkoala\tanimals\tkoala\n",
         "es.tsv: line 2: the picture library has no \"koala\" under the theme \"animals\""},
        {"# comment\norange\tfood\tnaranja\n",
         "es.tsv: line 2: the picture library has no \"orange\" under the theme \"food\""},
        {"cat\tgato\n", "es.tsv: line 1 is not a word, a theme and a meaning separated by tabs"},
        {"cat\tanimals\tgato\tgato\textra\n",
         "es.tsv: line 1 is not a word, a theme and a meaning separated by tabs"},
        {"cat\tanimals\t \n", "es.tsv: line 1: the meaning is empty"},
        {"cat\tanimals\t" + tooLong + "\n",
         "es.tsv: line 1: the meaning or its spoken form is longer than 60 characters"},
        {"cat\tanimals\tga\x01to\n", "es.tsv: line 1: the meaning holds control characters"},
        {"cat\tanimals\tgato\ncat\tanimals\tmicho\n",
         "es.tsv: line 2: \"cat\" under \"animals\" has a meaning already"},
        {"\ncat\tanimals\tgat\xE9\n", "es.tsv: line 2 is not UTF-8 text"},
    };
    for (const auto& [file, message] : cases) {
        TempCwd cwd;
        const std::string library = makeLibrary();
        QDir().mkpath("lib/glosses");
        writeFile("lib/glosses/es.tsv", file);
        try {
            tools::PictureLibrary::load(library);
            ADD_FAILURE() << "no error for " << message;
        } catch (const tools::LibraryError& e) {
            EXPECT_NE(std::string(e.what()).find("/lib/glosses/" + std::string(message)),
                      std::string::npos)
                << e.what();
        }
    }
    TempCwd cwd;
    const std::string library = makeLibrary();
    QDir().mkpath("lib/glosses");
    writeFile("lib/glosses/spanish language.tsv", "cat\tanimals\tgato\n");
    EXPECT_THROW(tools::PictureLibrary::load(library), tools::LibraryError);
}

TEST(LibraryGlosses, AMadeLevelKeepsItsWordsMeaningsInEveryLanguage) {
    TempCwd cwd;
    const std::string library = makeLibrary();
    writeGlosses();
    for (const auto& [level, word] : {std::pair{"1", "cat"}, {"2", "cow"}})
        ASSERT_EQ(
            runTool({"make-picture", level, "--word", word, "--seed", "3", "--library", library})
                .status,
            tools::kOk);
    const game::GlossesRead read = game::readGlosses(game::levelFolder("1"));
    EXPECT_EQ(read.problems, std::vector<std::string>{});
    EXPECT_EQ(read.glosses,
              (game::Glosses{{"es", {"gato", ""}}, {"ja", {"\u732B", "\u306D\u3053"}}}));
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(game::levelFolder("2") + "/glosses.txt")))
        << "a word without meanings gets no file";

    ASSERT_EQ(runTool({"make-pack", "--theme", "fruit and vegetables", "--from", "3", "--count",
                       "1", "--seed", "1", "--library", library})
                  .status,
              tools::kOk);
    EXPECT_EQ(game::readLevel("3").sound, "pear");
    ASSERT_EQ(runTool({"make-pack", "--theme", "colours and shapes", "--from", "4", "--count", "1",
                       "--seed", "1", "--distractors", "far", "--library", library})
                  .status,
              tools::kOk);
    ASSERT_EQ(game::readLevel("4").sound, "orange");
    EXPECT_EQ(game::readGlosses(game::levelFolder("4")).glosses,
              (game::Glosses{{"es", {"naranja (color)", ""}}}))
        << "the meaning of the theme the level was made for";
}

// Every file under the working directory but the levels' glosses: its bytes
// and when it was last written.
std::map<QString, std::pair<std::string, QDateTime>> snapshotBesidesGlosses(const QString& root) {
    std::map<QString, std::pair<std::string, QDateTime>> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        if (info.fileName() != "glosses.txt")
            files[info.filePath()] = {readBytes(info.filePath().toStdString()),
                                      info.lastModified()};
    }
    return files;
}

// A tree that got its pack before the pack had glosses gets them, and
// nothing else of it changes: the pack's levels there keep every byte and
// every time stamp, and a glosses.txt of the player's own stays.
TEST(AddPack, LevelsFromAPackWithoutGlossesGetThemAndNothingElseChanges) {
    struct Tree {
        const char* name;
        std::function<void()> seed;
        // Where the pack's first level is.
        int first;
        const char* output;
    };
    const Tree trees[] = {
        {"seeded with the pack",
         [] {
             ASSERT_EQ(runTool({"add-pack", "player", "--pack", "old"}).status, tools::kOk);
             writeFile("player/GameData/Levels/1/glosses.txt", "es\tmi gato\n");
         },
         1,
         "The starter pack is there already; nothing was added.\n"
         "1 level that was there already got its glosses.\n"},
        {"the pack after a level of the player's own",
         [] {
             {
                 tools::InFolder in("player");
                 makePictureLevel(1, 2, "my own level");
             }
             ASSERT_EQ(runTool({"add-pack", "player", "--pack", "old"}).status, tools::kOk);
         },
         2,
         "The starter pack is there already; nothing was added.\n"
         "2 levels that were there already got their glosses.\n"},
    };
    for (const auto& tree : trees) {
        SCOPED_TRACE(tree.name);
        TempCwd cwd;
        const std::string library = makeLibrary();
        ASSERT_EQ(makeTwoLevelPack(library, {}, "old"), tools::kOk);
        writeGlosses();
        ASSERT_EQ(makeTwoLevelPack(library, {}, "new"), tools::kOk);
        QDir().mkpath("player");
        tree.seed();
        const std::string own = readBytes("player/GameData/Levels/1/glosses.txt");
        const auto before = snapshotBesidesGlosses("player");

        const Outcome result = runTool({"add-pack", "player", "--pack", "new"});
        ASSERT_EQ(result.status, tools::kOk) << result.err;
        EXPECT_EQ(result.out, tree.output);
        EXPECT_EQ(snapshotBesidesGlosses("player"), before);
        for (int k = 0; k < 2; ++k) {
            const std::string level = std::to_string(tree.first + k);
            const std::string glosses = "player/GameData/Levels/" + level + "/glosses.txt";
            if (!own.empty() && level == "1")
                EXPECT_EQ(readBytes(glosses), own) << "the player's own stays";
            else
                EXPECT_EQ(readBytes(glosses), readBytes("new/GameData/Levels/" +
                                                        std::to_string(k + 1) + "/glosses.txt"))
                    << "level " << level;
        }
        EXPECT_EQ(runTool({"add-pack", "player", "--pack", "new"}).out,
                  "The starter pack is there already; nothing was added.\n");
    }
}

} // namespace
