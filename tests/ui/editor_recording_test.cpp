// SPDX-License-Identifier: GPL-3.0-or-later
// A level's own recording in the level editor: added as a save of the level
// in its own format, heard, removed, each undone; refused with the reason
// when the game would pass it over for its voice; kept by a copy and a move.
#include "editor_fixture.h"

#include "editorapp/recordingrow.h"
#include "game/paths.h"
#include "sound/recording.h"
#include "support/tone.h"

#include <QDir>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

// The sound.* files of a level folder, by name.
std::vector<std::string> soundFiles(int level) {
    std::vector<std::string> found;
    for (std::string_view name : sound::kRecordingNames) {
        const std::string path = game::levelFolder(std::to_string(level)) + "/" + std::string(name);
        if (QFileInfo::exists(QString::fromStdString(path)))
            found.emplace_back(name);
    }
    return found;
}

// Whether the game would play level `n`'s recording instead of its voice.
bool gamePlays(int level) {
    const auto path = sound::findRecording(game::levelFolder(std::to_string(level)));
    return path && sound::decodeRecording(*path).pcm.has_value();
}

QString recordingLabel(Editor& editor, const char* page) {
    auto* row = editor.find<QWidget>(page)->findChild<QLabel*>(QStringLiteral("recordingLabel"));
    return row->text();
}

// Both pages have the buttons; the one on the page shown is clicked.
void clickOn(Editor& editor, const char* page, const char* button) {
    auto* found = editor.find<QWidget>(page)->findChild<QPushButton*>(QString::fromLatin1(button));
    ASSERT_NE(found, nullptr) << button;
    ASSERT_TRUE(found->isVisible()) << button;
    QTest::mouseClick(found, Qt::LeftButton);
}

QString downloads(Editor& editor) {
    QString folder = QString::fromStdString(editor.cwd.path()) + "/Downloads/";
    QDir().mkpath(folder);
    return folder;
}

TEST(EditorRecording, AWavToneReplacesTheLevelsRecordingAndRemovingItIsUndone) {
    Editor editor;
    makePictureLevel(1, 2, "cat");
    writeTone("GameData/Levels/1/sound.flac", kFlacFormat, 0.5, 330);
    editor.open();
    editor.window->editLevel(1);
    EXPECT_EQ(recordingLabel(editor, "picturePage"), QStringLiteral("Recording: sound.flac"));

    const QString tone = downloads(editor) + "meow.wav";
    writeTone(tone.toStdString(), kWavFormat, 1.0, 440);
    editor.asker.recording = tone;
    clickOn(editor, "picturePage", "addRecording");
    EXPECT_EQ(editor.asker.told, std::vector<QString>{});
    // Saved at once, whole: the WAV is the level's one recording now.
    EXPECT_EQ(soundFiles(1), std::vector<std::string>{"sound.wav"});
    EXPECT_TRUE(gamePlays(1));
    EXPECT_EQ(game::readLevel("1").sound, "cat");
    EXPECT_EQ(recordingLabel(editor, "picturePage"), QStringLiteral("Recording: sound.wav"));
    EXPECT_EQ(editor.window->document().undoStack()->count(), 1);

    clickOn(editor, "picturePage", "playRecording");
    ASSERT_EQ(editor.voices.played.size(), 1U);
    EXPECT_TRUE(QString::fromStdString(editor.voices.played[0]).endsWith("1/sound.wav"));

    clickOn(editor, "picturePage", "removeRecording");
    EXPECT_EQ(soundFiles(1), std::vector<std::string>{});
    EXPECT_EQ(recordingLabel(editor, "picturePage"),
              QStringLiteral("No recording: the game's voice says it"));
    EXPECT_FALSE(editor.find<QWidget>("picturePage")
                     ->findChild<QPushButton*>(QStringLiteral("playRecording"))
                     ->isEnabled());

    editor.window->document().undoStack()->undo();
    EXPECT_EQ(soundFiles(1), std::vector<std::string>{"sound.wav"});
    EXPECT_EQ(recordingLabel(editor, "picturePage"), QStringLiteral("Recording: sound.wav"));
    editor.window->document().undoStack()->undo();
    EXPECT_EQ(soundFiles(1), std::vector<std::string>{"sound.flac"});
    EXPECT_EQ(editor.errors.messages, std::vector<std::string>{});
}

// What the game would not play is refused with its reason, and the level,
// the page and the history stay as they were.
TEST(EditorRecording, AFileTheGameWouldNotPlayIsRefusedWithTheReason) {
    Editor editor;
    makePictureLevel(1, 2, "cat");
    writeTone("GameData/Levels/1/sound.wav", kWavFormat, 0.5, 330);
    const std::string before = readFile("GameData/Levels/1/sound.wav");
    editor.open();
    editor.window->editLevel(1);
    const QString folder = downloads(editor);
    writeFile((folder + "broken.wav").toStdString(), "RIFF, but nothing of a sound");
    writeTone((folder + "long.wav").toStdString(), kWavFormat, 11.0, 440, 8000);
    const struct {
        const char* file;
        const char* reason;
    } cases[] = {{"broken.wav", "cannot be decoded"},
                 {"long.wav", "lasts longer than 10 seconds"},
                 {"missing.wav", "there is no file"}};
    for (const auto& refused : cases) {
        editor.asker.told.clear();
        editor.asker.recording = folder + refused.file;
        clickOn(editor, "picturePage", "addRecording");
        ASSERT_EQ(editor.asker.told.size(), 1U) << refused.file;
        EXPECT_TRUE(editor.asker.told[0].startsWith(QStringLiteral("%1 was not added as the "
                                                                   "recording: ")
                                                        .arg(refused.file)))
            << editor.asker.told[0].toStdString();
        EXPECT_TRUE(editor.asker.told[0].contains(QLatin1String(refused.reason)))
            << editor.asker.told[0].toStdString();
        EXPECT_EQ(soundFiles(1), std::vector<std::string>{"sound.wav"});
        EXPECT_EQ(readFile("GameData/Levels/1/sound.wav"), before);
        EXPECT_EQ(recordingLabel(editor, "picturePage"), QStringLiteral("Recording: sound.wav"));
        EXPECT_EQ(editor.window->document().undoStack()->count(), 0);
    }
}

// A Vorbis file keeps its format and takes the name that says so, whatever
// it was called; a copy and a move of the level take it along.
TEST(EditorRecording, ASentenceLevelsRecordingIsNamedByItsContentAndFollowsTheLevel) {
    Editor editor;
    makeSentenceLevel(1, "2", "The cat sits", "the mat.",
                      {"in", "on", "at", "by", "up", "to", "of", "off"});
    makePictureLevel(2, 2, "dog");
    editor.open();
    editor.window->editLevel(1);
    EXPECT_EQ(recordingLabel(editor, "sentencePage"),
              QStringLiteral("No recording: the game's voice says it"));
    const QString vorbis = downloads(editor) + "sentence.wav";
    writeTone(vorbis.toStdString(), kVorbisFormat, 2.0, 440);
    editor.asker.recording = vorbis;
    clickOn(editor, "sentencePage", "addRecording");
    EXPECT_EQ(editor.asker.told, std::vector<QString>{});
    EXPECT_EQ(soundFiles(1), std::vector<std::string>{"sound.ogg"});
    EXPECT_TRUE(gamePlays(1));
    EXPECT_EQ(recordingLabel(editor, "sentencePage"), QStringLiteral("Recording: sound.ogg"));

    editor.window->duplicateLevel();
    EXPECT_EQ(soundFiles(2), std::vector<std::string>{"sound.ogg"});
    EXPECT_EQ(game::readLevel("3").sound, "dog");
    editor.window->editLevel(3);
    editor.window->moveLevel(-1);
    EXPECT_EQ(game::readLevel("2").sound, "dog");
    EXPECT_EQ(soundFiles(3), std::vector<std::string>{"sound.ogg"});
    EXPECT_EQ(soundFiles(2), std::vector<std::string>{});
    EXPECT_TRUE(gamePlays(3));
    EXPECT_EQ(editor.errors.messages, std::vector<std::string>{});
}

} // namespace
