// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the game says of its own, as the translation files know it: its
// context and English source. The screens show the same texts translated;
// the voice says each one in English, in the player's language or in both,
// as the player's talk mode says. Kept in one place so that the check of
// every language's voice sees every one of them.
#pragma once

#include <QCoreApplication>

#include <array>
#include <cstring>

namespace game {

struct OwnText {
    const char* context = nullptr;
    const char* source = nullptr;
    bool operator==(const OwnText& other) const {
        return std::strcmp(context, other.context) == 0 && std::strcmp(source, other.source) == 0;
    }
};

namespace said {

// The controller's.
inline constexpr OwnText kLevelNumber{"GameController",
                                      QT_TRANSLATE_NOOP("GameController", "Level %1")};
inline constexpr OwnText kGreatJob{"GameController",
                                   QT_TRANSLATE_NOOP("GameController", "Great Job!")};
inline constexpr OwnText kNoNextLevel{
    "GameController",
    QT_TRANSLATE_NOOP("GameController", "There is no next level. Returning home...")};
inline constexpr OwnText kNotRight{
    "GameController", QT_TRANSLATE_NOOP("GameController", "Sorry, but thats not right.")};
inline constexpr OwnText kNotEnoughTokens{
    "GameController", QT_TRANSLATE_NOOP("GameController", "Sorry, you dont have enugh tokens.")};
inline constexpr OwnText kHello{"GameController", QT_TRANSLATE_NOOP("GameController", "Hello!")};
//: A player without a name; %1 is the player's number.
inline constexpr OwnText kPlayerNumber{"Players", QT_TRANSLATE_NOOP("Players", "Player %1")};

// What the game says once at start-up, drawn at random.
inline constexpr std::array<OwnText, 5> kGreetings{
    OwnText{"Greetings", QT_TRANSLATE_NOOP("Greetings", "Hello Again!")},
    OwnText{"Greetings", QT_TRANSLATE_NOOP("Greetings", "Welcome Back!")},
    OwnText{"Greetings", QT_TRANSLATE_NOOP("Greetings", "Welcome Back, Pal!")},
    OwnText{"Greetings", QT_TRANSLATE_NOOP("Greetings", "Greetings!")},
    OwnText{"Greetings", QT_TRANSLATE_NOOP("Greetings", "Hi there!")}};

// The main window's titles, said when the title is clicked.
inline constexpr OwnText kWelcome{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "Welcome!")};
inline constexpr OwnText kWhoIsPlaying{"MainWindow",
                                       QT_TRANSLATE_NOOP("MainWindow", "Who is playing?")};
inline constexpr OwnText kSelectLevel{"MainWindow",
                                      QT_TRANSLATE_NOOP("MainWindow", "Select a Level!")};
inline constexpr OwnText kTokenShop{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "Token Shop")};
inline constexpr OwnText kSelectImage{"MainWindow",
                                      QT_TRANSLATE_NOOP("MainWindow", "Select the right Image!")};
inline constexpr OwnText kCompleteSentence{
    "MainWindow", QT_TRANSLATE_NOOP("MainWindow", "Complete the proposition")};
inline constexpr OwnText kSpellWord{"MainWindow",
                                    QT_TRANSLATE_NOOP("MainWindow", "Spell the word!")};
inline constexpr OwnText kOrderWords{"MainWindow",
                                     QT_TRANSLATE_NOOP("MainWindow", "Put the words in order!")};
inline constexpr OwnText kChooseWord{"MainWindow",
                                     QT_TRANSLATE_NOOP("MainWindow", "Which word is it?")};
inline constexpr OwnText kLoadingPictures{
    "MainWindow", QT_TRANSLATE_NOOP("MainWindow", "Loading the pictures...")};

// The token count, "You have" around "%1 Tokens".
inline constexpr OwnText kYouHave{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "You have %1")};
inline constexpr OwnText kTokenCount{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "%1 Tokens")};

// The result of an answer.
inline constexpr OwnText kCorrect{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "Correct!")};
inline constexpr OwnText kTryAgain{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "Try Again!")};

inline constexpr std::array<OwnText, 26> kEveryText{
    kLevelNumber,  kGreatJob,        kNoNextLevel,      kNotRight,     kNotEnoughTokens,
    kHello,        kPlayerNumber,    kGreetings[0],     kGreetings[1], kGreetings[2],
    kGreetings[3], kGreetings[4],    kWelcome,          kWhoIsPlaying, kSelectLevel,
    kTokenShop,    kSelectImage,     kCompleteSentence, kSpellWord,    kOrderWords,
    kChooseWord,   kLoadingPictures, kYouHave,          kTokenCount,   kCorrect,
    kTryAgain};

} // namespace said

} // namespace game
