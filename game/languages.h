// SPDX-License-Identifier: GPL-3.0-or-later
// The languages the program's texts are shipped in, which of them a reader
// gets, and the translator that puts them on screen.
//
// Two languages can be in use at once in the game: the computer's, which the
// grown-ups' page, the grown-ups' settings and "Who is playing?" follow, and
// the language a grown-up chose for the player who is playing, which the
// game's own screens follow. One translator serves both, choosing by the
// text's context, so that a window never has to know which one it follows.
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <functional>
#include <memory>

namespace game {

// English is the language the texts are written in: it needs no file.
inline const QString kEnglish = QStringLiteral("en");
// Every text wrapped in [[ ]], made by the build for the tests; never offered
// to a reader.
inline const QString kPseudoLanguage = QStringLiteral("pseudo");

// The shipped languages besides English, as the translation files name them
// ("de", "pt_BR", "zh_CN"), in the order the build lists them.
QStringList shippedLanguages();
bool isShipped(const QString& language);

// The first of the reader's languages, most wanted first as
// QLocale::uiLanguages() gives them ("de-DE", "zh-Hans-CN", "pt"), that is
// shipped or is English; English when none is.
QString languageFor(const QStringList& uiLanguages);
// languageFor() of the desktop's languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
QString systemLanguage();

// A language code as the translation files name them ("de", "pt_BR"):
// ASCII letters and underscores, at most 16. What a file names as a language
// must be one before it is used in a file name or a lookup.
bool isLanguageCode(const QString& code);

// The language's name in itself ("Deutsch", "العربية"), as a chooser lists it.
QString languageName(const QString& language);
bool isRightToLeft(const QString& language);

// Where the translation files are: beside the installed program's data
// (<prefix>/share/quillory/translations), else the build's own folder.
QString translationsFolder();

// Contexts whose texts follow the computer's language even while a player
// with another language plays: the grown-ups' page and controls, the editor
// and the level tool (which have no player anyway).
bool followsComputerLanguage(const char* context);

class Translations {
public:
    struct Options {
        QString folder = translationsFolder();
        // Qt's own texts (buttons of message boxes, file dialogs), from Qt's
        // installed translations; a test may leave them out.
        QString qtFolder;
        // Whether Qt may lay out every window right to left for a language
        // that reads so. The game's screens keep their fixed layout; the
        // editor mirrors as any program does.
        bool mirrorWindows = true;
    };

    // Installs the translator on the application; nothing is translated
    // until a language is set. The application must outlive this.
    explicit Translations(Options options);
    Translations() : Translations(Options{}) {}
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // Each returns false, and keeps English for that side, when the
    // language is not shipped or its file cannot be read; problem() then
    // says which file. Every window is told to retranslate itself.
    bool setComputerLanguage(const QString& language);
    // Empty: the player has no language of their own and follows the
    // computer's.
    bool setPlayerLanguage(const QString& language);

    QString computerLanguage() const;
    // The language the game's screens show: the player's, else the computer's.
    QString playerLanguage() const;
    QString problem() const;

    // A text of the program's own as the voice says it in the language the
    // game's screens show: the spoken form that language ships for it
    // (spoken_<language>.tsv beside the translation: vowel marks, kana),
    // else its translation. Null in English, or when the text has no
    // translation.
    QString spokenInPlayerLanguage(const char* context, const char* source) const;

    // Qt's own texts follow the computer's language while this says a
    // grown-ups' window is in front, and the player's otherwise.
    void setGrownUpsInFront(std::function<bool()> inFront);

private:
    class Router;
    std::unique_ptr<Router> router_;
};

} // namespace game
