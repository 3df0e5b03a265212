// SPDX-License-Identifier: GPL-3.0-or-later
// Whether each shipped language's voice can say what the game says in it:
// every text of the game's own, and every gloss of the picture library. A
// text fails when eSpeak NG would spell a letter of it out, name a character
// instead of reading it ("Chinese letter" for a kanji), or read a digit stuck
// to letters as a digit's name (tone numbers of pinyin, read by a voice that
// does not know them) - what a child would hear as noise.
#include "game/languages.h"
#include "game/spokentexts.h"
#include "game/talkmode.h"
#include "speech/espeak_engine.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What went wrong in the engine's trace of `text`, one reason per fault.
QStringList spellingFaults(const QString& trace, const QString& text) {
    static const QRegularExpression translate(QStringLiteral("^Translate '(.*)'"));
    static const QRegularExpression letterFound(QStringLiteral("^Found: '(\\p{L})' "));
    static const QRegularExpression nameFound(QStringLiteral("^Found: '_(\\p{L}+)'"));
    static const QRegularExpression digitsFound(QStringLiteral("^Found: '_(\\d+)'"));
    static const QRegularExpression word(QStringLiteral("\\w+"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    QStringList words;
    for (auto it = word.globalMatch(text.toLower()); it.hasNext();)
        words << it.next().captured();
    QStringList faults;
    QString lastWord;
    for (const QString& line : trace.split(u'\n')) {
        if (auto m = translate.match(line); m.hasMatch())
            lastWord = m.captured(1);
        if (auto m = letterFound.match(line);
            m.hasMatch() && !words.contains(m.captured(1).toLower()))
            faults << QStringLiteral("the letter '%1' is spelt out").arg(m.captured(1));
        if (auto m = nameFound.match(line); m.hasMatch())
            faults << QStringLiteral("a character is named ('_%1')").arg(m.captured(1));
        if (auto m = digitsFound.match(line); m.hasMatch()) {
            const QRegularExpression stuck(QStringLiteral("\\p{L}%1(?!\\d)").arg(m.captured(1)));
            if (stuck.match(lastWord).hasMatch())
                faults << QStringLiteral("the digit %1 in '%2' is said as a digit")
                              .arg(m.captured(1), lastWord);
        }
    }
    return faults;
}

QStringList faultsOf(const QString& language, const QString& text) {
    const auto [trace, phonemes] =
        speech::phonemeTrace(game::languageVoice(language), text.toStdString());
    QStringList faults = spellingFaults(QString::fromStdString(trace), text);
    if (!faults.isEmpty())
        faults << QStringLiteral("(phonemes: %1)").arg(QString::fromStdString(phonemes));
    return faults;
}

// Numbers and names go in for %1: a number is what the check can say for both.
QString withSample(QString text) {
    return text.replace(QStringLiteral("%1"), QStringLiteral("12"));
}

TEST(SpokenForms, TheCheckFindsWhatAChildWouldHearAsNoise) {
    const struct {
        const char* language;
        const char* text;
        bool spelt;
    } cases[] = {
        {"de", "Gut gemacht!", false},
        {"de", "xkcdq", true},    // no German word: letters
        {"es", "Tú y yo", false}, // a one-letter word is a word
        {"ja", "もう一回", true}, // kanji: "Chinese letter"
        {"ja", "もういっかい", false},
        {"zh_CN", "苹果", false}, // the pinyin voice reads characters
        {"ar", "تُفَّاحَة", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(!faultsOf(c.language, QString::fromUtf8(c.text)).isEmpty(), c.spelt)
            << c.language << " " << c.text;
    // Pinyin's tone numbers, read by Debian's plain Mandarin voice.
    const auto [trace, phonemes] = speech::phonemeTrace("cmn", "ping2 guo3");
    EXPECT_FALSE(spellingFaults(QString::fromStdString(trace), "ping2 guo3").isEmpty()) << phonemes;
}

class EveryLanguage : public testing::TestWithParam<std::string> {};

TEST_P(EveryLanguage, ItsVoiceSaysEveryTextOfTheGamesOwn) {
    const QString language = QString::fromStdString(GetParam());
    game::Translations::Options options;
    options.folder = QStringLiteral(QUILLORY_BUILD_TRANSLATIONS);
    options.qtFolder = QString();
    game::Translations translations(options);
    ASSERT_TRUE(translations.setComputerLanguage(language));
    for (const game::OwnText& text : game::said::kEveryText) {
        const QString said = translations.spokenInPlayerLanguage(text.context, text.source);
        ASSERT_FALSE(said.isEmpty()) << text.source;
        const QStringList faults = faultsOf(language, withSample(said));
        EXPECT_TRUE(faults.isEmpty()) << text.source << " -> " << said.toStdString() << ": "
                                      << faults.join(QStringLiteral("; ")).toStdString();
    }
}

TEST_P(EveryLanguage, ItsVoiceSaysEveryGlossOfTheLibrary) {
    const QString language = QString::fromStdString(GetParam());
    QFile file(QStringLiteral(QUILLORY_SOURCE_DIR "/library/glosses/%1.tsv").arg(language));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    int checked = 0;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).remove(u'\r');
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList columns = line.split(u'\t');
        ASSERT_GE(columns.size(), 3) << line.toStdString();
        const QString said = columns.size() > 3 && !columns[3].isEmpty() ? columns[3] : columns[2];
        const QStringList faults = faultsOf(language, said);
        EXPECT_TRUE(faults.isEmpty()) << columns[0].toStdString() << " -> " << said.toStdString()
                                      << ": " << faults.join(QStringLiteral("; ")).toStdString();
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

std::vector<std::string> shipped() {
    std::vector<std::string> languages;
    for (const QString& language : game::shippedLanguages())
        languages.push_back(language.toStdString());
    return languages;
}

INSTANTIATE_TEST_SUITE_P(Shipped, EveryLanguage, testing::ValuesIn(shipped()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

} // namespace
