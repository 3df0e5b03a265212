// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/draft.h"

#include "editor/errors.h"
#include "game/paths.h"
#include "runtime/convert.h"
#include "runtime/errors.h"
#include "runtime/textencoding.h"
#include "runtime/textfile.h"
#include "sound/recording.h"

#include <QFile>
#include <QImageReader>

#include <new>
#include <stdexcept>

namespace editor {

namespace {

std::size_t index(int oneBased) {
    return static_cast<std::size_t>(oneBased - 1);
}

// The problems of one text value, as the level writer would refuse it.
void checkText(const std::string& value, std::size_t maxLength, const std::string& what,
               bool required, std::vector<std::string>& problems) {
    if (value.empty()) {
        if (required)
            problems.push_back(what + " is empty.");
        return;
    }
    if (!rt::isValidUtf8(value)) {
        problems.push_back(what + " is not UTF-8 text.");
        return;
    }
    if (value.find_first_of("\r\n") != std::string::npos)
        problems.push_back(what + " holds a line break; it must stay on one line.");
    const std::size_t length = rt::utf8Length(value);
    if (length > maxLength)
        problems.push_back(what + " is " + std::to_string(length) +
                           " characters long; a level keeps at most " + std::to_string(maxLength) +
                           ".");
}

// Why the game could not show the picture of a cell, if it could not.
std::string pictureProblem(const std::string& file) {
    QFile device(QFile::decodeName(file.c_str()));
    if (!device.open(QIODevice::ReadOnly))
        return "cannot be opened: " + device.errorString().toStdString();
    if (game::hasPngSignature(device)) {
        device.close();
        try {
            game::loadCellPicture(file, game::kCellSize);
        } catch (const rt::PictureError& e) {
            return "cannot be shown: " + e.message();
        } catch (const std::bad_alloc&) {
            return "cannot be shown: not enough memory";
        }
        return {};
    }
    // Anything else is stored as PNG by the writer, if it can be read.
    QImageReader reader(&device);
    const QSize size = reader.size();
    if (size.isValid() &&
        (size.width() > game::kMaxPictureSide || size.height() > game::kMaxPictureSide ||
         qint64(size.width()) * size.height() > game::kMaxPicturePixels))
        return "is too large (" + std::to_string(size.width()) + " x " +
               std::to_string(size.height()) + " pixels)";
    if (!reader.canRead())
        return "is not a picture this computer can read";
    return {};
}

void checkRecording(const std::string& file, std::vector<std::string>& problems) {
    if (file.empty())
        return;
    const std::string why = recordingProblem(file);
    if (!why.empty())
        problems.push_back("The recording cannot be played: " + why + ".");
}

std::vector<std::string> pictureProblems(const PictureDraft& draft) {
    std::vector<std::string> problems;
    checkText(draft.word, game::kPictureWordColumn.maxLength, "The word", true, problems);
    if (draft.answer < 1 || draft.answer > kPictureCells)
        problems.push_back("No picture is marked as the right one.");
    std::string empty;
    int emptyCount = 0;
    for (int cell = 1; cell <= kPictureCells; ++cell) {
        const std::string& file = draft.pictures[index(cell)];
        if (file.empty()) {
            empty += (emptyCount++ == 0 ? "" : ", ") + std::to_string(cell);
            continue;
        }
        const std::string why = pictureProblem(file);
        if (!why.empty())
            problems.push_back("The picture in cell " + std::to_string(cell) + " " + why + ".");
    }
    if (emptyCount == 1)
        problems.push_back("Cell " + empty + " has no picture.");
    else if (emptyCount > 1)
        problems.push_back("Cells " + empty + " have no picture.");
    checkRecording(draft.recording, problems);
    return problems;
}

std::vector<std::string> sentenceProblems(const SentenceDraft& draft) {
    std::vector<std::string> problems;
    const std::size_t longest = game::kSentenceTextColumn.maxLength;
    checkText(draft.say, game::kSentenceSayColumn.maxLength, "The sentence to say", true, problems);
    checkText(draft.before, longest, "The text before the blank", false, problems);
    checkText(draft.after, longest, "The text after the blank", false, problems);
    if (draft.answer < 1 || draft.answer > kWordOptions)
        problems.push_back("No word is marked as the right one.");
    for (int slot = 1; slot <= kWordOptions; ++slot)
        checkText(draft.words[index(slot)], longest, "Word " + std::to_string(slot), true,
                  problems);
    checkRecording(draft.recording, problems);
    return problems;
}

} // namespace

LevelDraft loadDraft(int n) {
    const std::string number = std::to_string(n);
    if (!game::levelExists(n))
        throw EditorError("There is no level " + number + ".");
    game::LevelDescription level;
    try {
        level = game::readLevel(number);
    } catch (const rt::Exception& e) {
        throw EditorError("Level " + number + " cannot be read: " + e.message());
    }
    switch (level.type) {
    case game::ExerciseType::Picture: {
        PictureDraft draft;
        draft.word = level.sound;
        try {
            draft.answer = rt::utf8ToInt(level.answerText);
        } catch (const rt::NotANumberError&) {
            draft.answer = 0;
        }
        if (draft.answer < 1 || draft.answer > kPictureCells)
            draft.answer = 0;
        for (int cell = 1; cell <= kPictureCells; ++cell) {
            const std::string path = game::picturePath(number, cell);
            if (rt::fileExists(path))
                draft.pictures[index(cell)] = path;
        }
        draft.recording = sound::findRecording(game::levelFolder(number)).value_or("");
        return draft;
    }
    case game::ExerciseType::Sentence: {
        SentenceDraft draft;
        draft.say = level.sound;
        try {
            draft.answer = rt::utf8ToInt(level.answerText);
        } catch (const rt::NotANumberError&) {
            draft.answer = 0;
        }
        if (draft.answer < 1 || draft.answer > kWordOptions)
            draft.answer = 0;
        draft.before = level.before;
        draft.after = level.after;
        draft.words = level.options;
        draft.recording = sound::findRecording(game::levelFolder(number)).value_or("");
        return draft;
    }
    case game::ExerciseType::Other:
        break;
    }
    throw EditorError("Level " + number + " is of a type the game does not know (\"" +
                      level.typeText + "\"), so the editor cannot open it.");
}

std::string recordingProblem(const std::string& file) {
    if (!rt::fileExists(file))
        return "there is no file " + file;
    const sound::Decoded decoded = sound::decodeRecording(file);
    if (!decoded.pcm)
        return decoded.problem;
    // The game finds a level's recording by these four names only.
    if (!sound::recordingName(file))
        return "it is not a WAV, FLAC, Ogg or MP3 file";
    return {};
}

std::vector<std::string> draftProblems(const LevelDraft& draft) {
    if (const auto* picture = std::get_if<PictureDraft>(&draft))
        return pictureProblems(*picture);
    return sentenceProblems(std::get<SentenceDraft>(draft));
}

std::string draftTitle(const LevelDraft& draft) {
    if (const auto* picture = std::get_if<PictureDraft>(&draft))
        return picture->word;
    const auto& sentence = std::get<SentenceDraft>(draft);
    std::string title = sentence.before;
    title += title.empty() ? "___" : " ___";
    if (!sentence.after.empty())
        title += " " + sentence.after;
    return title;
}

} // namespace editor
