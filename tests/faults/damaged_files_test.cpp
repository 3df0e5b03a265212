// SPDX-License-Identifier: GPL-3.0-or-later
// The game data tree in the shapes a careless copy, a full disk or a locked
// folder leave it: a working directory the player may not write, state files
// that are folders, a level that is a file, pictures that are not pictures.
// Every fault is reported with its message and the game goes on.
#include "support/fixture.h"
#include "support/png.h"
#include "ui/widgets.h"
#include "ui_mainwindow.h"
#include "ui_settingsdialog.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void openLevel(Game& g, int button) {
    g.clickName("levelselect");
    g.click(g.find(("level_button_" + std::to_string(button)).c_str()));
}

// ---- A working directory the player may not write -----------------------------
//
// Root writes anywhere, so the game runs in a child process as an unprivileged
// user. The child is this test program again, running one test that exists
// only when the variable below names it, so the test list never shows it.

constexpr const char* kChildVariable = "QUILLORY_FAULT_CHILD";

void emptyReadOnlyFolder() {
    Game g;
    EXPECT_EQ(g.errors.messages, std::vector<std::string>{"File access denied"});
    EXPECT_TRUE(g.form->isVisible());
}

void readOnlyTree() {
    Game g;
    EXPECT_TRUE(g.errors.messages.empty());
    g.form->pollState();
    EXPECT_EQ(g.ui().tokenstxt->text(), "7 Tokens");
    openLevel(g, 1);
    g.clickName("imgsel_1");
    g.clickName("returnhome"); // the reward cannot be saved
    EXPECT_EQ(g.errors.messages, std::vector<std::string>{"File access denied"});
    EXPECT_EQ(readFile("GameData/Data/tks.dat"), "7\r\n");
    EXPECT_EQ(g.ui().titletxt->text(), "Welcome!");
    openLevel(g, 1);
    EXPECT_TRUE(g.ui().game1pictures->isVisible());
}

struct ChildTest : ::testing::Test {
    explicit ChildTest(std::function<void()> body) : body_(std::move(body)) {}
    void TestBody() override { body_(); }
    std::function<void()> body_;
};

const bool kChildRegistered = [] {
    const char* role = std::getenv(kChildVariable);
    if (role == nullptr)
        return false;
    const std::string name(role);
    std::function<void()> body;
    if (name == "EmptyReadOnlyFolder")
        body = emptyReadOnlyFolder;
    else if (name == "ReadOnlyTree")
        body = readOnlyTree;
    else
        return false;
    ::testing::RegisterTest("FaultChild", role, nullptr, nullptr, __FILE__, __LINE__,
                            [body]() -> ::testing::Test* { return new ChildTest(body); });
    return true;
}();

// Runs the child test `role` in `folder`, as nobody when this runs as root.
// The child runs from a copy of this program in `scratch`, since the build
// tree may sit where nobody cannot reach (a home folder, say).
void runChild(const char* role, const QString& folder, const QString& scratch) {
    const QString program = QDir(scratch).filePath("fault-child");
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationFilePath(), program));
    ::chmod(program.toLocal8Bit().constData(), 0755);
    QStringList command = {program, QStringLiteral("--gtest_filter=FaultChild.%1").arg(role)};
    if (::geteuid() == 0)
        command =
            QStringList{"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"} + command;
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kChildVariable, role);
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(folder);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(command.takeFirst(), command);
    ASSERT_TRUE(child.waitForStarted(10000)) << child.errorString().toStdString();
    if (!child.waitForFinished(90000)) {
        child.kill(); // by its own id
        child.waitForFinished(5000);
        FAIL() << role << " did not finish";
    }
    const std::string output = child.readAll().toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output;
    EXPECT_EQ(child.exitCode(), 0) << output;
    // A filter that matched nothing would pass too.
    EXPECT_NE(output.find("[  PASSED  ] 1 test."), std::string::npos) << output;
}

TEST(ReadOnlyWorkingDirectory, StartUpReportsAccessDeniedAndTheWindowStillComes) {
    TempCwd cwd;
    ::chmod(".", 0755); // the child's user must reach the folders below
    QDir().mkpath("empty");
    ::chmod("empty", 0555);
    runChild("EmptyReadOnlyFolder", QDir::current().filePath("empty"),
             QString::fromStdString(cwd.path()));
    ::chmod("empty", 0755);
}

TEST(ReadOnlyWorkingDirectory, AnExistingTreePlaysButRewardsCannotBeSaved) {
    TempCwd cwd;
    ::chmod(".", 0755);
    QDir().mkpath("tree");
    QDir::setCurrent("tree");
    makePictureLevel(1, 1);
    writeFile("GameData/Data/tks.dat", "7\r\n");
    const char* folders[] = {".", "GameData", "GameData/Levels", "GameData/Levels/1",
                             "GameData/Data"};
    for (const char* folder : folders)
        ::chmod(folder, 0555);
    runChild("ReadOnlyTree", QDir::currentPath(), QString::fromStdString(cwd.path()));
    for (const char* folder : folders)
        ::chmod(folder, 0755);
    QDir::setCurrent("..");
}

// ---- State files that are folders ---------------------------------------------

TEST(DamagedTree, AStateFileThatIsAFolderIsNeverReadAndItsSaveIsRefused) {
    struct Case {
        const char* file;
        std::function<void(Game&)> save;
    };
    const Case cases[] = {
        {"tks.dat", [](Game& g) { g.session().earnToken(); }},
        {"shpdata.dat",
         [](Game& g) {
             writeFile("GameData/Data/tks.dat", "5\r\n");
             g.form->pollState();
             g.controller->buy(1);
         }},
        {"wlpset.dat",
         [](Game& g) {
             g.settings->show();
             g.click(g.settings->ui()->wallpaper_1);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        TempCwd cwd;
        const QString folder = QStringLiteral("GameData/Data/%1").arg(c.file);
        QDir().mkpath(folder + "/inside");
        Game g;
        g.form->applySavedState();
        g.form->pollState();
        EXPECT_TRUE(g.errors.messages.empty());
        g.controller->mute();
        rt::guarded([&] { c.save(g); });
        EXPECT_EQ(g.errors.messages, std::vector<std::string>{"File access denied"});
        EXPECT_TRUE(QDir(folder + "/inside").exists()) << "the folder is left as it was";
        g.form->pollState();
        g.clickName("levelselect");
        EXPECT_TRUE(g.ui().levels->isVisible());
    }
}

// ---- A level that is a file -----------------------------------------------------

TEST(DamagedTree, ALevelThatIsAFileDoesNotExist) {
    TempCwd cwd;
    makePictureLevel(1, 1);
    makePictureLevel(3, 1);
    writeFile("GameData/Levels/2", "not a folder");
    Game g;
    g.clickName("levelselect");
    EXPECT_TRUE(g.ui().level_button_1->isVisible());
    EXPECT_FALSE(g.ui().level_button_2->isVisible());
    EXPECT_TRUE(g.ui().level_button_3->isVisible());
    g.clickName("level_button_1");
    g.clickName("imgsel_1");
    g.clickName("nextlv");
    EXPECT_EQ(g.voices.spoken.back(), "There is no next level. Returning home...");
    EXPECT_EQ(g.ui().titletxt->text(), "Welcome!");
    EXPECT_TRUE(g.errors.messages.empty());
}

// ---- Pictures that are not what their name says ---------------------------------

TEST(DamagedTree, ABadPictureStopsItsLevelWithItsReasonAndThePlayerCanLeave) {
    const std::string png = encode(QImage(40, 30, QImage::Format_RGB32), "PNG");
    const std::pair<std::string, std::string> cases[] = {
        {png.substr(0, png.size() / 2), "Unable to read image data"},
        {"", "The file is not a PNG picture"},
        {encode(QImage(40, 30, QImage::Format_RGB32), "JPG"), "The file is not a PNG picture"},
        {png::claiming(100000, 100000), "The picture is too large (100000 x 100000 pixels)"},
    };
    for (const auto& [bytes, reason] : cases) {
        SCOPED_TRACE(reason);
        TempCwd cwd;
        makePictureLevel(1, 1);
        writeFile("GameData/Levels/1/image7.png", bytes);
        Game g;
        openLevel(g, 1);
        EXPECT_EQ(g.errors.messages,
                  std::vector<std::string>{"Cannot open file \"./GameData/Levels/1/image7.png\". " +
                                           reason});
        EXPECT_FALSE(g.ui().imgsel_6->picture().isNull()) << "the cells before it are filled";
        g.clickName("returnhome");
        EXPECT_EQ(g.ui().titletxt->text(), "Welcome!");
    }
}

} // namespace
