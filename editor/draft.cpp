// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/draft.h"

#include "editor/errors.h"
#include "editor/texts.h"
#include "game/glosses.h"
#include "game/languages.h"
#include "game/paths.h"
#include "runtime/convert.h"
#include "runtime/errors.h"
#include "runtime/textencoding.h"
#include "runtime/textfile.h"
#include "sound/recording.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <new>
#include <stdexcept>

namespace editor {

namespace {

std::size_t index(int oneBased) {
    return static_cast<std::size_t>(oneBased - 1);
}

// The sentences about one text of a level, each whole: in other languages
// the words around the text's name change with it.
struct TextField {
    const char* empty; // nullptr where the text may be empty
    const char* notUtf8;
    const char* lineBreak;
    const char* tooLong; // its length and the most a level keeps follow the slot, if any
};

constexpr TextField kWordField{
    QT_TRANSLATE_NOOP("LevelDraft", "The word is empty."),
    QT_TRANSLATE_NOOP("LevelDraft", "The word is not UTF-8 text."),
    QT_TRANSLATE_NOOP("LevelDraft", "The word holds a line break; it must stay on one line."),
    QT_TRANSLATE_NOOP("LevelDraft", "The word is %1 characters long; a level keeps at most %2."),
};
constexpr TextField kSayField{
    QT_TRANSLATE_NOOP("LevelDraft", "The sentence to say is empty."),
    QT_TRANSLATE_NOOP("LevelDraft", "The sentence to say is not UTF-8 text."),
    QT_TRANSLATE_NOOP("LevelDraft",
                      "The sentence to say holds a line break; it must stay on one line."),
    QT_TRANSLATE_NOOP("LevelDraft",
                      "The sentence to say is %1 characters long; a level keeps at most %2."),
};
constexpr TextField kBeforeField{
    nullptr,
    QT_TRANSLATE_NOOP("LevelDraft", "The text before the blank is not UTF-8 text."),
    QT_TRANSLATE_NOOP("LevelDraft",
                      "The text before the blank holds a line break; it must stay on one line."),
    QT_TRANSLATE_NOOP("LevelDraft",
                      "The text before the blank is %1 characters long; a level keeps at most %2."),
};
constexpr TextField kAfterField{
    nullptr,
    QT_TRANSLATE_NOOP("LevelDraft", "The text after the blank is not UTF-8 text."),
    QT_TRANSLATE_NOOP("LevelDraft",
                      "The text after the blank holds a line break; it must stay on one line."),
    QT_TRANSLATE_NOOP("LevelDraft",
                      "The text after the blank is %1 characters long; a level keeps at most %2."),
};
// %1 is the word's place among the eight words of a sentence level.
constexpr TextField kOptionField{
    QT_TRANSLATE_NOOP("LevelDraft", "Word %1 is empty."),
    QT_TRANSLATE_NOOP("LevelDraft", "Word %1 is not UTF-8 text."),
    QT_TRANSLATE_NOOP("LevelDraft", "Word %1 holds a line break; it must stay on one line."),
    QT_TRANSLATE_NOOP("LevelDraft", "Word %1 is %2 characters long; a level keeps at most %3."),
};

// The further kinds say what is missing in their reader's own words, so
// their fields have no sentence of their own for an empty text.
constexpr TextField kKindWordField{nullptr, kWordField.notUtf8, kWordField.lineBreak,
                                   kWordField.tooLong};
constexpr TextField kExtraLettersField{
    nullptr,
    QT_TRANSLATE_NOOP("LevelDraft", "The extra letters are not UTF-8 text."),
    QT_TRANSLATE_NOOP("LevelDraft",
                      "The extra letters hold a line break; they must stay on one line."),
    QT_TRANSLATE_NOOP("LevelDraft",
                      "The extra letters are %1 characters long; a level keeps at most %2."),
};
constexpr TextField kOrderSentenceField{
    nullptr,
    QT_TRANSLATE_NOOP("LevelDraft", "The sentence is not UTF-8 text."),
    QT_TRANSLATE_NOOP("LevelDraft", "The sentence holds a line break; it must stay on one line."),
    QT_TRANSLATE_NOOP("LevelDraft",
                      "The sentence is %1 characters long; a level keeps at most %2."),
};
constexpr TextField kChoiceWordField{nullptr, kOptionField.notUtf8, kOptionField.lineBreak,
                                     kOptionField.tooLong};

// One sentence of a field, with the word's place first where it has one.
template <typename... Values>
std::string fieldProblem(const char* sentence, int slot, const Values&... values) {
    const QString text = QCoreApplication::translate("LevelDraft", sentence);
    return slot > 0 ? filled(text, slot, values...) : filled(text, values...);
}

// The problems of one text value, as the level writer would refuse it; `slot`
// is the word's place for the words of a sentence level, else 0.
void checkText(const std::string& value, std::size_t maxLength, const TextField& field, int slot,
               std::vector<std::string>& problems) {
    if (value.empty()) {
        if (field.empty != nullptr)
            problems.push_back(fieldProblem(field.empty, slot));
        return;
    }
    if (!rt::isValidUtf8(value)) {
        problems.push_back(fieldProblem(field.notUtf8, slot));
        return;
    }
    if (value.find_first_of("\r\n") != std::string::npos)
        problems.push_back(fieldProblem(field.lineBreak, slot));
    const std::size_t length = rt::utf8Length(value);
    if (length > maxLength)
        problems.push_back(fieldProblem(field.tooLong, slot, length, maxLength));
}

// The sentences about a picture: a cell's, whose number comes first, or
// the one picture of a spelling or choosing level.
struct PictureSentences {
    const char* notOpened;
    const char* notShown;
    const char* noMemory;
    const char* tooLarge;
    const char* notReadable;
};

constexpr PictureSentences kCellPicture{
    QT_TRANSLATE_NOOP("LevelDraft", "The picture in cell %1 cannot be opened: %2."),
    QT_TRANSLATE_NOOP("LevelDraft", "The picture in cell %1 cannot be shown: %2."),
    QT_TRANSLATE_NOOP("LevelDraft", "The picture in cell %1 cannot be shown: not enough memory."),
    QT_TRANSLATE_NOOP("LevelDraft", "The picture in cell %1 is too large (%2 x %3 pixels)."),
    QT_TRANSLATE_NOOP("LevelDraft",
                      "The picture in cell %1 is not a picture this computer can read."),
};
constexpr PictureSentences kWordPicture{
    QT_TRANSLATE_NOOP("LevelDraft", "The picture cannot be opened: %1."),
    QT_TRANSLATE_NOOP("LevelDraft", "The picture cannot be shown: %1."),
    QT_TRANSLATE_NOOP("LevelDraft", "The picture cannot be shown: not enough memory."),
    QT_TRANSLATE_NOOP("LevelDraft", "The picture is too large (%1 x %2 pixels)."),
    QT_TRANSLATE_NOOP("LevelDraft", "The picture is not a picture this computer can read."),
};

// Why the game could not show the picture of a cell (1-15), or of a level
// of the further kinds (0), if it could not.
std::string pictureProblem(const std::string& file, int cell) {
    const PictureSentences& says = cell > 0 ? kCellPicture : kWordPicture;
    QFile device(QFile::decodeName(file.c_str()));
    if (!device.open(QIODevice::ReadOnly))
        return fieldProblem(says.notOpened, cell, device.errorString());
    if (game::hasPngSignature(device)) {
        device.close();
        try {
            game::loadCellPicture(file, game::kCellSize);
        } catch (const rt::PictureError& e) {
            return fieldProblem(says.notShown, cell, e.message());
        } catch (const std::bad_alloc&) {
            return fieldProblem(says.noMemory, cell);
        }
        return {};
    }
    // Anything else is stored as PNG by the writer, if it can be read.
    QImageReader reader(&device);
    const QSize size = reader.size();
    if (size.isValid() &&
        (size.width() > game::kMaxPictureSide || size.height() > game::kMaxPictureSide ||
         qint64(size.width()) * size.height() > game::kMaxPicturePixels))
        return fieldProblem(says.tooLarge, cell, size.width(), size.height());
    if (!reader.canRead())
        return fieldProblem(says.notReadable, cell);
    return {};
}

// The meanings the grown-up typed, held to what a level's glosses file
// keeps; nothing is cut, so the page keeps what was typed until it fits.
void checkGlosses(const std::map<std::string, std::string>& changes,
                  std::vector<std::string>& problems) {
    for (const auto& [language, typed] : changes) {
        const QString name = game::languageName(QString::fromStdString(language));
        if (!rt::isValidUtf8(typed)) {
            //: %1 is a language's name in itself, such as "Deutsch".
            problems.push_back(filled(
                QCoreApplication::translate("LevelDraft", "The meaning in %1 is not UTF-8 text."),
                name));
            continue;
        }
        const QString text = QString::fromStdString(typed).trimmed();
        if (text.contains(u'\t'))
            //: %1 is a language's name in itself, such as "Deutsch".
            problems.push_back(
                filled(QCoreApplication::translate(
                           "LevelDraft", "The meaning in %1 holds a tab; write it without one."),
                       name));
        else if (std::any_of(text.begin(), text.end(),
                             [](QChar c) { return c.category() == QChar::Other_Control; }))
            //: %1 is a language's name in itself, such as "Deutsch".
            problems.push_back(filled(
                QCoreApplication::translate("LevelDraft", "The meaning in %1 holds a line break; "
                                                          "it must stay on one line."),
                name));
        // Counted as the game counts when it reads the file.
        if (text.size() > game::kLongestGloss)
            //: %1 is a language's name in itself, such as "Deutsch".
            problems.push_back(
                filled(QCoreApplication::translate(
                           "LevelDraft", "The meaning in %1 is %2 characters long; a level keeps "
                                         "at most %3."),
                       name, int(text.size()), game::kLongestGloss));
    }
}

void checkRecording(const std::string& file, std::vector<std::string>& problems) {
    if (file.empty())
        return;
    const std::string why = recordingProblem(file);
    if (!why.empty())
        //: %1 says why, as a clause ("there is no file /home/me/a.wav").
        problems.push_back(filled(
            QCoreApplication::translate("LevelDraft", "The recording cannot be played: %1."), why));
}

std::vector<std::string> pictureProblems(const PictureDraft& draft) {
    std::vector<std::string> problems;
    checkText(draft.word, game::kPictureWordColumn.maxLength, kWordField, 0, problems);
    if (draft.answer < 1 || draft.answer > kPictureCells)
        problems.push_back(filled(
            QCoreApplication::translate("LevelDraft", "No picture is marked as the right one.")));
    std::string empty;
    int emptyCount = 0;
    for (int cell = 1; cell <= kPictureCells; ++cell) {
        const std::string& file = draft.pictures[index(cell)];
        if (file.empty()) {
            empty += (emptyCount++ == 0 ? "" : ", ") + std::to_string(cell);
            continue;
        }
        std::string why = pictureProblem(file, cell);
        if (!why.empty())
            problems.push_back(std::move(why));
    }
    if (emptyCount == 1)
        problems.push_back(
            filled(QCoreApplication::translate("LevelDraft", "Cell %1 has no picture."), empty));
    else if (emptyCount > 1)
        //: %1 lists the cells' numbers: "2, 5, 11".
        problems.push_back(
            filled(QCoreApplication::translate("LevelDraft", "Cells %1 have no picture."), empty));
    checkRecording(draft.recording, problems);
    checkGlosses(draft.glossChanges, problems);
    return problems;
}

std::vector<std::string> sentenceProblems(const SentenceDraft& draft) {
    std::vector<std::string> problems;
    const std::size_t longest = game::kSentenceTextColumn.maxLength;
    checkText(draft.say, game::kSentenceSayColumn.maxLength, kSayField, 0, problems);
    checkText(draft.before, longest, kBeforeField, 0, problems);
    checkText(draft.after, longest, kAfterField, 0, problems);
    if (draft.answer < 1 || draft.answer > kWordOptions)
        problems.push_back(filled(
            QCoreApplication::translate("LevelDraft", "No word is marked as the right one.")));
    for (int slot = 1; slot <= kWordOptions; ++slot)
        checkText(draft.words[index(slot)], longest, kOptionField, slot, problems);
    checkRecording(draft.recording, problems);
    return problems;
}

// The reader's reason: a phrase that follows "level N: " in the level
// tool's report, here a sentence of its own.
std::string kindProblemSentence(game::KindProblem problem) {
    QString text = QString::fromStdString(game::kindProblemText(problem));
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return (text + QLatin1Char('.')).toStdString();
}

struct KindValues {
    game::LevelKind kind;
    // The values of the level's lines after its type, as parseKindLevel takes them.
    std::vector<std::string> values;
};

std::optional<KindValues> kindValues(const LevelDraft& draft) {
    if (const auto* spelling = std::get_if<SpellingDraft>(&draft))
        return KindValues{game::LevelKind::Spelling, {spelling->word, spelling->extraLetters}};
    if (const auto* order = std::get_if<OrderDraft>(&draft))
        return KindValues{game::LevelKind::Order, {order->sentence}};
    if (const auto* choice = std::get_if<ChoiceDraft>(&draft)) {
        KindValues kind{game::LevelKind::Choice,
                        {choice->word, choice->right > 0 ? std::to_string(choice->right) : ""}};
        kind.values.insert(kind.values.end(), choice->words.begin(), choice->words.end());
        return kind;
    }
    return std::nullopt;
}

std::vector<std::string> kindTexts(const LevelDraft& draft) {
    std::vector<std::string> problems;
    const std::size_t longest = game::kKindSoundColumn.maxLength;
    if (const auto* spelling = std::get_if<SpellingDraft>(&draft)) {
        checkText(spelling->word, longest, kKindWordField, 0, problems);
        checkText(spelling->extraLetters, longest, kExtraLettersField, 0, problems);
    } else if (const auto* order = std::get_if<OrderDraft>(&draft)) {
        checkText(order->sentence, longest, kOrderSentenceField, 0, problems);
    } else if (const auto* choice = std::get_if<ChoiceDraft>(&draft)) {
        checkText(choice->word, longest, kKindWordField, 0, problems);
        for (int slot = 1; slot <= static_cast<int>(game::kChoiceCount); ++slot)
            checkText(choice->words[index(slot)], game::kChoiceWordColumn.maxLength,
                      kChoiceWordField, slot, problems);
    }
    // A text the file cannot hold as it is: the reader's reason would only
    // say the same again, less plainly.
    if (!problems.empty())
        return problems;
    if (const std::optional<KindValues> kind = kindValues(draft)) {
        const game::KindRead read = game::parseKindLevel(kind->kind, kind->values);
        if (read.problem)
            problems.push_back(kindProblemSentence(*read.problem));
    }
    return problems;
}

std::vector<std::string> kindProblems(const LevelDraft& draft) {
    std::vector<std::string> problems = kindTexts(draft);
    const std::string* picture = nullptr;
    if (const auto* spelling = std::get_if<SpellingDraft>(&draft))
        picture = &spelling->picture;
    else if (const auto* choice = std::get_if<ChoiceDraft>(&draft))
        picture = &choice->picture;
    if (picture != nullptr) {
        if (picture->empty())
            problems.push_back(
                filled(QCoreApplication::translate("LevelDraft", "The level has no picture.")));
        else if (std::string why = pictureProblem(*picture, 0); !why.empty())
            problems.push_back(std::move(why));
    }
    checkRecording(std::visit([](const auto& kind) { return kind.recording; }, draft), problems);
    return problems;
}

// The values of a level's lines as they are, read as readKindLevel reads
// them, for a level it refuses: the page shows what the file holds.
std::vector<std::string> kindLineValues(const std::string& number, game::LevelKind kind) {
    game::LevelReader reader(number);
    reader.nextValue(game::kTypeColumn);
    std::vector<std::string> values;
    switch (kind) {
    case game::LevelKind::Spelling:
        values.push_back(reader.nextValue(game::kKindSoundColumn));
        values.push_back(reader.nextValue(
            game::Column{game::kExtraLettersColumn.column, game::kKindSoundColumn.maxLength}));
        break;
    case game::LevelKind::Order:
        values.push_back(reader.nextValue(game::kKindSoundColumn));
        break;
    case game::LevelKind::Choice:
        values.push_back(reader.nextValue(game::kKindSoundColumn));
        values.push_back(reader.nextValue(game::kChoiceRightColumn));
        for (std::size_t k = 0; k < game::kChoiceCount; ++k)
            values.push_back(reader.nextValue(game::kChoiceWordColumn));
        break;
    }
    reader.close();
    return values;
}

std::string value(const std::vector<std::string>& values, std::size_t at) {
    return at < values.size() ? values[at] : std::string();
}

LevelDraft kindDraft(const std::string& number, game::LevelKind kind) {
    const std::optional<game::KindRead> read = game::readKindLevel(number);
    std::vector<std::string> values;
    if (read && read->level) {
        // The level as the game reads it.
        if (const auto* spelling = std::get_if<game::SpellingLevel>(&*read->level))
            values = {spelling->word, spelling->extraLetters};
        else if (const auto* order = std::get_if<game::OrderLevel>(&*read->level))
            values = {order->sentence};
        else if (const auto* choice = std::get_if<game::ChoiceLevel>(&*read->level)) {
            values = {choice->word, std::to_string(choice->right)};
            values.insert(values.end(), choice->words.begin(), choice->words.end());
        }
    } else {
        values = kindLineValues(number, kind);
    }
    const std::string folder = game::levelFolder(number);
    const std::string recording = sound::findRecording(folder).value_or("");
    const std::string picturePath = game::picturePath(number, 1);
    const std::string picture = rt::fileExists(picturePath) ? picturePath : std::string();
    switch (kind) {
    case game::LevelKind::Spelling:
        return SpellingDraft{value(values, 0), value(values, 1), picture, recording};
    case game::LevelKind::Order:
        return OrderDraft{value(values, 0), recording};
    case game::LevelKind::Choice: {
        ChoiceDraft draft;
        draft.word = value(values, 0);
        const std::string right = value(values, 1);
        // A right word that is no number of the four reads as none marked.
        if (right.size() == 1 && right[0] >= '1' &&
            right[0] < '1' + static_cast<int>(game::kChoiceCount))
            draft.right = right[0] - '0';
        for (std::size_t k = 0; k < game::kChoiceCount; ++k)
            draft.words[k] = value(values, 2 + k);
        draft.picture = picture;
        draft.recording = recording;
        return draft;
    }
    }
    throw std::logic_error("unknown level kind");
}

} // namespace

LevelDraft loadDraft(int n) {
    const std::string number = std::to_string(n);
    if (!game::levelExists(n))
        throw EditorError(
            filled(QCoreApplication::translate("LevelDraft", "There is no level %1."), number));
    game::LevelDescription level;
    try {
        level = game::readLevel(number);
    } catch (const rt::Exception& e) {
        //: %2 is the reason, a whole sentence.
        throw EditorError(
            filled(QCoreApplication::translate("LevelDraft", "Level %1 cannot be read: %2"), number,
                   e.message()));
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
        const std::string glosses = game::levelFolder(number) + "/" + game::kGlossesFile;
        if (rt::fileExists(glosses))
            draft.glosses = glosses;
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
    case game::ExerciseType::Spelling:
    case game::ExerciseType::Order:
    case game::ExerciseType::Choice:
        try {
            return kindDraft(number, *game::levelKindOf(level.typeText));
        } catch (const rt::Exception& e) {
            //: %2 is the reason, a whole sentence.
            throw EditorError(
                filled(QCoreApplication::translate("LevelDraft", "Level %1 cannot be read: %2"),
                       number, e.message()));
        }
    case game::ExerciseType::Other:
        break;
    }
    //: %2 is the type as the level's file writes it.
    throw EditorError(
        filled(QCoreApplication::translate("LevelDraft", "Level %1 is of a type the game does not "
                                                         "know (\"%2\"), so the editor cannot "
                                                         "open it."),
               number, level.typeText));
}

std::string recordingProblem(const std::string& file) {
    if (!rt::fileExists(file))
        //: Why a recording cannot be played; %1 is the file.
        return filled(QCoreApplication::translate("LevelDraft", "there is no file %1"), file);
    const sound::Decoded decoded = sound::decodeRecording(file);
    if (!decoded.pcm)
        return decoded.problem;
    // The game finds a level's recording by these four names only.
    if (!sound::recordingName(file))
        //: Why a recording cannot be played.
        return filled(
            QCoreApplication::translate("LevelDraft", "it is not a WAV, FLAC, Ogg or MP3 file"));
    return {};
}

std::vector<std::string> draftProblems(const LevelDraft& draft) {
    if (const auto* picture = std::get_if<PictureDraft>(&draft))
        return pictureProblems(*picture);
    if (const auto* sentence = std::get_if<SentenceDraft>(&draft))
        return sentenceProblems(*sentence);
    return kindProblems(draft);
}

std::vector<std::string> kindTextProblems(const LevelDraft& draft) {
    return kindTexts(draft);
}

std::optional<game::KindLevel> kindLevelOf(const LevelDraft& draft) {
    const std::optional<KindValues> kind = kindValues(draft);
    if (!kind || !kindTexts(draft).empty())
        return std::nullopt;
    return game::parseKindLevel(kind->kind, kind->values).level;
}

namespace {

// The glosses file's bytes; none when there is no file, or when it cannot
// be read, as `readable` then says.
std::string fileBytes(const std::string& file, bool* readable = nullptr) {
    if (readable != nullptr)
        *readable = true;
    if (file.empty())
        return {};
    QFile device(QFile::decodeName(file.c_str()));
    if (device.open(QIODevice::ReadOnly) && device.size() <= game::kLargestGlossesFile)
        return device.readAll().toStdString();
    if (readable != nullptr)
        *readable = false;
    return {};
}

// The level's own meaning in `language`, as the game reads it: none from a
// file the game cannot read either (the level tool's check names it).
QString levelGloss(const PictureDraft& draft, const std::string& language) {
    const game::Glosses glosses = game::parseGlosses(fileBytes(draft.glosses)).glosses;
    const auto found = glosses.find(QString::fromStdString(language));
    return found == glosses.end() ? QString() : found->second.text;
}

} // namespace

std::string draftGloss(const PictureDraft& draft, const std::string& language) {
    const auto typed = draft.glossChanges.find(language);
    if (typed != draft.glossChanges.end())
        return typed->second;
    return levelGloss(draft, language).toStdString();
}

void changeGloss(PictureDraft& draft, const std::string& language, const std::string& text) {
    if (QString::fromStdString(text).trimmed() == levelGloss(draft, language))
        draft.glossChanges.erase(language);
    else
        draft.glossChanges[language] = text;
}

std::string glossesFileBytes(const PictureDraft& draft) {
    bool readable = true;
    std::string bytes = fileBytes(draft.glosses, &readable);
    // The other languages' lines would be lost.
    if (!readable)
        //: %1 is a level's glosses file.
        throw EditorError(filled(
            QCoreApplication::translate("LevelDraft", "The meanings in %1 cannot be read, so they "
                                                      "cannot be changed."),
            draft.glosses));
    if (draft.glossChanges.empty())
        return bytes;
    // Lines without their '\n'; a line's '\r' stays with it.
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < bytes.size();) {
        const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
        lines.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    // New lines end as the file's do; a new file's as the game writes them.
    const std::string newline =
        bytes.empty() || bytes.find("\r\n") != std::string::npos ? "\r\n" : "\n";
    const auto lineOf = [](const std::string& language, const std::string& typed) {
        return language + "\t" + QString::fromStdString(typed).trimmed().toStdString();
    };
    std::map<std::string, std::string> left = draft.glossChanges;
    std::string out;
    for (const std::string& line : lines) {
        const auto changed = left.find(line.substr(0, line.find('\t')));
        if (changed == left.end() || line.find('\t') == std::string::npos) {
            out += line + "\n";
            continue;
        }
        if (!QString::fromStdString(changed->second).trimmed().isEmpty())
            out += lineOf(changed->first, changed->second) +
                   (!line.empty() && line.back() == '\r' ? "\r\n" : "\n");
        left.erase(changed);
    }
    // The last line had no line end: it keeps none, unless lines follow it.
    if (!bytes.empty() && bytes.back() != '\n' && !out.empty())
        out.pop_back();
    for (const auto& [language, typed] : left) {
        if (QString::fromStdString(typed).trimmed().isEmpty())
            continue;
        if (!out.empty() && out.back() != '\n')
            out += newline;
        out += lineOf(language, typed) + newline;
    }
    // Nothing but blank lines is no file.
    if (QString::fromStdString(out).trimmed().isEmpty())
        return {};
    return out;
}

std::string draftTitle(const LevelDraft& draft) {
    if (const auto* picture = std::get_if<PictureDraft>(&draft))
        return picture->word;
    if (const auto* spelling = std::get_if<SpellingDraft>(&draft))
        return spelling->word;
    if (const auto* order = std::get_if<OrderDraft>(&draft))
        return order->sentence;
    if (const auto* choice = std::get_if<ChoiceDraft>(&draft))
        return choice->word;
    const auto& sentence = std::get<SentenceDraft>(draft);
    std::string title = sentence.before;
    title += title.empty() ? "___" : " ___";
    if (!sentence.after.empty())
        title += " " + sentence.after;
    return title;
}

} // namespace editor
