// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/kinds_cli.h"

#include "game/exercisekinds.h"
#include "game/newlevel.h"
#include "game/paths.h"
#include "runtime/translate.h"
#include "tools/kind_library.h"
#include "tools/levels_cli.h"
#include "tools/library_support.h"
#include "tools/picture_library.h"

#include <algorithm>
#include <optional>
#include <set>

namespace tools {

namespace {

using rt::translate;
using rt::withArgs;

// Writes spelling, word-order and word-choice levels, either one at a time from a command's
// arguments or as a numbered run for make-pack. The steps keep one order: options are parsed and
// checked, relative names and the picture library are resolved from the starting folder, InFolder
// moves to --dir, and only then does game::writeKindLevel get a finished level. The search for
// levels already there also has to come after that move. A pack is built whole in memory, and its
// numbers are checked, before its first level is written. Refusals leave as exceptions, which
// runLevelsTool turns into messages and exit statuses.
const char* const kSpellingHelp = QT_TRANSLATE_NOOP(
    "LevelsTool",
    R"(Usage: quillory-levels new-spelling N --word WORD [--extra LETTERS] [--picture FILE] [--dir DIR]

Writes spelling level N into DIR/GameData/Levels/N: the picture shows WORD,
the sound button speaks it, and the player builds it from its letters,
shuffled as tiles with the extra letters among them.

  --word WORD      the word to spell: 3 to 10 letters a-z
  --extra LETTERS  up to 3 letters a-z that the word does not need
                   (default: none)
  --picture FILE   the word's picture, in any format the system can read;
                   it is stored as PNG (default: the picture library's
                   picture of WORD)
  --dir DIR        the folder that holds GameData (default: the current
                   folder); GameData/Levels is made when it is missing
  --library DIR    the picture library (default: the one installed with the tool)
  --pictures copy|link  copy the library's picture into the level (default),
                   or hard-link it where the file system allows: only for a
                   pack being built, whose files nobody opens

N is written as the game names level folders: 7, not 07. An existing level
is never overwritten. Nothing is left behind when a level is refused.

Exit status: 0 when the level was written, 1 when it was refused or could
not be written, 2 on a usage error.
)");

// QT_TRANSLATE_NOOP only marks the text for Qt's translation tools; the lookup happens when
// newOrder passes the constant to translate. Both must name the context "LevelsTool", and the
// English text is the key, so an edit here needs the translations updated too.
const char* const kOrderHelp = QT_TRANSLATE_NOOP(
    "LevelsTool", R"(Usage: quillory-levels new-order N --sentence TEXT [--dir DIR]

Writes word-order level N into DIR/GameData/Levels/N: the sound button speaks
the sentence, and the player puts its words, shuffled as tiles, back in order.

  --sentence TEXT  3 to 8 words separated by single spaces, at most 60
                   characters; a capital letter and the final full stop or
                   question mark stay with their words
  --dir DIR        the folder that holds GameData (default: the current
                   folder); GameData/Levels is made when it is missing

The level file is written in Windows-1252 when the sentence fits it and in
UTF-8 otherwise. N is written as the game names level folders: 7, not 07.
An existing level is never overwritten.

Exit status: 0 when the level was written, 1 when it was refused or could
not be written, 2 on a usage error.
)");

// The number of words is written out here as four and 1 to 4, while newChoice works with
// game::kChoiceCount; a change of that constant has to be carried into this text by hand.
const char* const kChoiceHelp = QT_TRANSLATE_NOOP(
    "LevelsTool",
    R"(Usage: quillory-levels new-choice N --word WORD [--answer K] [--picture FILE] [--dir DIR] [WORD1 WORD2 WORD3 WORD4]

Writes word-choice level N into DIR/GameData/Levels/N: the picture shows
WORD, and the player finds it among four written words; the sound button
speaks it once the player has chosen.

WORD1 ... WORD4 are the four words in order, WORD one of them. Without them
the tool takes three words from the picture library: words that look like
WORD first (cat: hat, car), of WORD's theme before others, never one that
sounds like it or that a child could take for its picture (kitten).

  --word WORD      the right word, at most 60 characters
  --answer K       the place of WORD among the four words, 1 to 4 (default:
                   where WORD stands among the words given, or a place
                   drawn at random)
  --picture FILE   the word's picture, in any format the system can read;
                   it is stored as PNG (default: the picture library's
                   picture of WORD)
  --seed S         the same S draws the same words and place every time
                   (default: the clock); only when the tool takes the words
  --dir DIR        the folder that holds GameData (default: the current
                   folder); GameData/Levels is made when it is missing
  --library DIR    the picture library (default: the one installed with the tool)
  --pictures copy|link  copy the library's picture into the level (default),
                   or hard-link it where the file system allows: only for a
                   pack being built, whose files nobody opens

N is written as the game names level folders: 7, not 07. An existing level
is never overwritten. Nothing is left behind when a level is refused.

Exit status: 0 when the level was written, 1 when it was refused or could
not be written, 2 on a usage error.
)");

// Gives the first positional argument as it was typed, once wholeNumber has accepted it with
// kLastLevel as its limit; the text itself is what writeKindLevel gets as the level's number. It
// throws on an empty list, so callers may use positional.size() - 1 afterwards without wrapping
// below zero.
std::string levelNumberOf(const Arguments& parsed, const char* command) {
    if (parsed.positional.empty())
        //: %1 is a command such as "new-spelling".
        throw UsageError(withArgs(translate("LevelsTool", "%1 needs the level number"), {command}));
    const std::string& n = parsed.positional.front();
    wholeNumber(n, translate("LevelsTool", "the level number"), kLastLevel);
    return n;
}

// The level's picture: the file --picture names, else the picture library's
// picture of `word`. `library` is the library when one was opened already.
game::NewKindLevel withPicture(game::KindLevel level, const Arguments& parsed,
                               const std::string& word, const PictureLibrary* library) {
    // Starts with no picture and no linking; the two ways below fill in what they need. This has
    // to run before the caller's InFolder, because --picture is made absolute, and the library
    // opened, from the folder the tool was started in.
    game::NewKindLevel written{std::move(level), {}, false};
    if (parsed.options.count("--picture") != 0) {
        // The library may still give the words, never the picture.
        std::vector<const char*> unused{"--pictures"};
        // With no library passed in, --picture leaves nothing for --library to do, so it is
        // refused as well. When newChoice passes its library, --library has already served to
        // choose the words and stays allowed; --pictures is refused in both cases.
        if (library == nullptr)
            unused.push_back("--library");
        for (const char* name : unused)
            if (parsed.options.count(name) != 0)
                //: %1 is a command-line option such as "--library".
                throw UsageError(
                    withArgs(translate("LevelsTool", "%1 is for a picture from the library; it is "
                                                     "not used with --picture"),
                             {name}));
        // Made absolute now, since a relative name would point somewhere else once InFolder has
        // moved to --dir.
        written.picture = absolute(parsed.options.at("--picture"));
        return written;
    }
    // Linking is considered only for library pictures; a file given with --picture returns above
    // with linkPictures still false.
    written.linkPictures = linksWanted(parsed);
    if (library != nullptr) {
        written.picture = pictureFor(*library, word).file;
    } else {
        // This library lives only to the end of the block, so just the picture's file is taken
        // from it and no reference to a LibraryPicture may be kept.
        const PictureLibrary opened = openLibrary(parsed, false);
        written.picture = pictureFor(opened, word).file;
    }
    return written;
}

int newSpelling(const std::vector<std::string>& args, std::ostream& out) {
    const Arguments parsed = parseArguments(
        args, {"--word", "--extra", "--picture", "--dir", "--library", "--pictures"});
    // Help is answered before anything is required, so "new-spelling --help" works without a level
    // number or a word.
    if (parsed.help) {
        out << translate("LevelsTool", kSpellingHelp);
        return kOk;
    }
    const std::string n = levelNumberOf(parsed, "new-spelling");
    // Catches a word typed without --word: "new-spelling 7 cat" has two positional arguments and
    // is refused here, before a missing --word is complained about.
    if (parsed.positional.size() != 1)
        throw UsageError(translate("LevelsTool", "new-spelling takes the level number only"));
    // Extra letters are optional and default to an empty text, a level whose tiles are just the
    // word's own letters. No rule about letters is applied in this function; the values go on to
    // writeKindLevel as given.
    const game::SpellingLevel level{required(parsed, "--word"), option(parsed, "--extra", "")};
    const game::NewKindLevel written = withPicture(level, parsed, level.word, nullptr);

    const std::string dir = option(parsed, "--dir", ".");
    // From here on relative paths mean DIR, so everything that came from the command line as a
    // path must have been resolved by now.
    InFolder in(dir);
    game::writeKindLevel(n, written);
    // The two templates differ only in naming the folder, which is left out when it is the current
    // one. %1 stands twice in each, once as the number and once as the end of the path.
    if (dir == ".")
        //: %1 is the level's number, %2 its word.
        out << withArgs(
            translate("LevelsTool", "Wrote spelling level %1 (\"%2\") in GameData/Levels/%1."),
            {n, level.word});
    else
        //: %1 is the level's number, %2 its word, %3 the folder that holds GameData.
        out << withArgs(
            translate("LevelsTool", "Wrote spelling level %1 (\"%2\") in %3/GameData/Levels/%1."),
            {n, level.word, dir});
    out << '\n';
    return kOk;
}

int newOrder(const std::vector<std::string>& args, std::ostream& out) {
    const Arguments parsed = parseArguments(args, {"--sentence", "--dir"});
    if (parsed.help) {
        out << translate("LevelsTool", kOrderHelp);
        return kOk;
    }
    const std::string n = levelNumberOf(parsed, "new-order");
    // An unquoted sentence reaches the tool as several arguments: with --sentence The cat sleeps,
    // only "The" belongs to the option and the other two words land here. That is why the message
    // speaks of quotes.
    if (parsed.positional.size() != 1)
        throw UsageError(translate(
            "LevelsTool", "new-order takes the level number only; give the sentence in quotes "
                          "with --sentence"));
    // An order level has no picture, so the picture stays empty and linking is off; withPicture is
    // not needed and no library is opened.
    const game::NewKindLevel written{
        game::OrderLevel{required(parsed, "--sentence"), {}}, {}, false};

    const std::string dir = option(parsed, "--dir", ".");
    InFolder in(dir);
    game::writeKindLevel(n, written);
    if (dir == ".")
        //: %1 is the level's number.
        out << withArgs(translate("LevelsTool", "Wrote word-order level %1 in GameData/Levels/%1."),
                        {n});
    else
        //: %1 is the level's number, %2 the folder that holds GameData.
        out << withArgs(
            translate("LevelsTool", "Wrote word-order level %1 in %2/GameData/Levels/%1."),
            {n, dir});
    out << '\n';
    return kOk;
}

// Puts each word in double quotes and joins them with commas: hat and cat become "hat", "cat". The
// separator depends on whether the list is still empty, so the first word gets none, and no words
// give an empty text.
std::string quotedList(const std::vector<std::string>& words) {
    std::string list;
    for (const std::string& word : words)
        list += (list.empty() ? "\"" : ", \"") + word + "\"";
    return list;
}

int newChoice(const std::vector<std::string>& args, std::ostream& out) {
    const Arguments parsed = parseArguments(
        args, {"--word", "--answer", "--picture", "--seed", "--dir", "--library", "--pictures"});
    if (parsed.help) {
        out << translate("LevelsTool", kChoiceHelp);
        return kOk;
    }
    const std::string n = levelNumberOf(parsed, "new-choice");
    // Counts the words after the level number. The subtraction cannot wrap, because levelNumberOf
    // has already thrown when there were no positional arguments at all.
    const std::size_t given = parsed.positional.size() - 1;
    // Only two shapes are accepted, no words or exactly kChoiceCount of them, so each later step
    // can tell from this count alone who chooses the words.
    if (given != 0 && given != game::kChoiceCount)
        //: %1 is the number of words given.
        throw UsageError(withArgs(
            translate("LevelsTool", "new-choice needs the level number and four words, or the "
                                    "level number alone for words from the picture library; got "
                                    "%1 words"),
            {std::to_string(given)}));
    game::ChoiceLevel level;
    level.word = required(parsed, "--word");
    // Kept optional because a missing --answer means different things below: the place is looked
    // up among words that were given, but drawn at random among words from the library.
    std::optional<int> answer;
    if (parsed.options.count("--answer") != 0)
        answer = answerNumber(parsed.options.at("--answer"), static_cast<int>(game::kChoiceCount));

    game::NewKindLevel written;
    if (given == game::kChoiceCount) {
        if (parsed.options.count("--seed") != 0)
            throw UsageError(translate(
                "LevelsTool", "--seed is for words from the picture library; it is not used "
                              "when the four words are given"));
        // The first positional argument is the level number, so copying starts one further on. The
        // check of the count above guarantees that exactly kChoiceCount words remain.
        std::copy(parsed.positional.begin() + 1, parsed.positional.end(), level.words.begin());
        if (!answer) {
            // The first match decides when the word is given twice. For --word cat among hat cat
            // car cot the match is at index 1, so the answer becomes 2. With --answer this search
            // is skipped and the given place is used.
            const auto found = std::find(level.words.begin(), level.words.end(), level.word);
            if (found == level.words.end())
                //: %1 is the word given with --word.
                throw UsageError(withArgs(
                    translate("LevelsTool", "\"%1\" is not one of the four words; write it "
                                            "among them, or say with --answer which word it is"),
                    {level.word}));
            answer = static_cast<int>(found - level.words.begin()) + 1;
        }
        level.right = *answer;
        written = withPicture(level, parsed, level.word, nullptr);
    } else {
        // Opened before InFolder, and needed even when --picture gives the picture, because the
        // other three words come from it.
        const PictureLibrary library = openLibrary(parsed, false);
        // A picture of one's own does not help with a word the library lacks: lookAlikeWords
        // compares against the word's own LibraryPicture. This message points to giving the four
        // words instead. Without --picture an unknown word is left to pictureFor.
        if (library.find(level.word).empty() && parsed.options.count("--picture") != 0)
            //: %1 is a word.
            throw game::LevelRefused(
                withArgs(translate("LevelsTool", "the picture library does not know \"%1\", so "
                                                 "it cannot choose words to go with it; give the "
                                                 "four words"),
                         {level.word}));
        const LibraryPicture& target = pictureFor(library, level.word);
        // The words are drawn first and the place after them, from the same generator. So with the
        // same seed and library, adding --answer changes where the word stands but not which words
        // stand beside it. Swapping the draws would change what an existing seed produces.
        SeededRandom random(seedOf(parsed));
        const std::vector<std::string> others =
            lookAlikeWords(library, target, game::kChoiceCount - 1, random);
        // lookAlikeWords may return fewer than it was asked for. The 1 added is the target itself:
        // two other words make three in all, one short of the four needed.
        if (others.size() + 1 < game::kChoiceCount)
            //: %1 is a word.
            throw LibraryError(
                withArgs(translate("LevelsTool", "the library has too few words to go with \"%1\""),
                         {level.word}));
        // below gives a number from zero up, and the places count from 1, hence the 1 added to the
        // draw.
        level.right = answer ? *answer : static_cast<int>(random.below(game::kChoiceCount)) + 1;
        // Places the right word and fills the other places in the order lookAlikeWords gave. With
        // right at 3 and hat, car, cot as the others, cat goes third: hat, car, cat, cot. next
        // moves only when another word is used, and right must lie within 1 to kChoiceCount, or a
        // fourth word would be read from a list that may hold three.
        for (std::size_t k = 0, next = 0; k < game::kChoiceCount; ++k)
            level.words[k] = static_cast<int>(k) + 1 == level.right ? level.word : others[next++];
        // Passing the open library saves opening it again and lets --library stand beside
        // --picture.
        written = withPicture(level, parsed, level.word, &library);
    }

    const std::string dir = option(parsed, "--dir", ".");
    InFolder in(dir);
    game::writeKindLevel(n, written);
    const std::vector<std::string> words(level.words.begin(), level.words.end());
    if (dir == ".")
        //: %1 is the level's number, %2 its word, %3 the four words, quoted and joined by ", ".
        out << withArgs(
            translate("LevelsTool",
                      "Wrote word-choice level %1 (\"%2\" among %3) in GameData/Levels/%1."),
            {n, level.word, quotedList(words)});
    else
        //: %1 is the level's number, %2 its word, %3 the four words, quoted and joined
        //: by ", ", %4 the folder that holds GameData.
        out << withArgs(
            translate("LevelsTool",
                      "Wrote word-choice level %1 (\"%2\" among %3) in %4/GameData/Levels/%1."),
            {n, level.word, quotedList(words), dir});
    out << '\n';
    return kOk;
}

// The kinds make-pack makes besides picture levels.
std::optional<game::ExerciseType> packKind(const std::string& kind) {
    if (kind == "spelling")
        return game::ExerciseType::Spelling;
    if (kind == "choice")
        return game::ExerciseType::Choice;
    if (kind == "order")
        return game::ExerciseType::Order;
    // Any other text ends here, "picture" included, and makeKindPack turns it into a usage error.
    return std::nullopt;
}

void refuseTaken(long long from, long long count) {
    // Looks at the whole run before anything is written, so a number taken in the middle stops the
    // pack instead of splitting it. From 7 with a count of 3 it tries 7, 8 and 9, and the message
    // names the first obstacle and the range 7 to 9. It looks in the working directory, so
    // InFolder must come first.
    for (long long n = from; n < from + count; ++n)
        if (const auto taken = inTheWay(std::string(game::kLevels), n))
            //: %1 says what is in the way, such as "level 8 exists already"; %2 and %3 are
            //: level numbers.
            throw game::LevelRefused(
                withArgs(translate("LevelsTool", "%1; the pack would need levels %2 to %3"),
                         {*taken, std::to_string(from), std::to_string(from + count - 1)}));
}

// The order levels of the sentences in --sentences that no order level in
// the working directory has yet, the fewest words first.
std::vector<game::NewKindLevel> orderPack(const std::string& file, long long count) {
    // The file's name must be absolute, because the working directory is already DIR when this
    // runs.
    const std::vector<std::string> sentences = orderSentences(file);
    // Sentences are compared as exact text, so one that differs only in its full stop or a capital
    // letter counts as new.
    const std::set<std::string> asked = askedWords(game::ExerciseType::Order);
    std::vector<game::NewKindLevel> levels;
    for (const std::string& sentence : sentences)
        if (asked.count(sentence) == 0)
            levels.push_back({game::OrderLevel{sentence, {}}, {}, false});
    // The count in the message is what remains after the filter, not what the file holds: with 12
    // sentences, 5 of them in use, a request for 8 is refused with 7. The cast keeps the
    // comparison between signed numbers.
    if (static_cast<long long>(levels.size()) < count)
        //: %1 is a file, %2 and %3 numbers of sentences.
        throw game::LevelRefused(withArgs(
            translate("LevelsTool", "%1 has %2 sentences of 3 to 8 words that no word-order "
                                    "level in this folder has yet, not %3"),
            {file, std::to_string(levels.size()), std::to_string(count)}));
    // Only ever shortens the list, after the check above. What falls off is the end, the sentences
    // with the most words, since the order from orderSentences was kept.
    levels.resize(static_cast<std::size_t>(count));
    return levels;
}

// The spelling or choosing levels of `count` words of `theme` that no level
// of the kind in the working directory asks for yet: words its picture
// levels teach first, then the first words, the shortest first.
std::vector<game::NewKindLevel> wordPack(const PictureLibrary& library, const std::string& theme,
                                         game::ExerciseType type, long long count, bool link,
                                         SeededRandom& random) {
    // Both sets come from the levels in the working directory, so the same seed can give another
    // pack once levels have been added there. taught only moves words forward; asked, from levels
    // of the same kind, rules them out.
    const std::set<std::string> taught = askedWords(game::ExerciseType::Picture);
    const std::set<std::string> asked = askedWords(type);
    std::vector<const LibraryPicture*> words;
    std::set<std::string> taken;
    // Several pictures can share a word; the first in the library's order is used. The insert into
    // taken must stay last in the condition: made earlier, a picture from another theme would mark
    // the word as taken and keep this theme's picture out. The pointers refer into the library,
    // which has to outlive them.
    for (const auto& picture : library.pictures())
        if (picture.theme == theme && isPackWord(picture.word) && asked.count(picture.word) == 0 &&
            taken.insert(picture.word).second)
            words.push_back(&picture);
    // Tuples compare from left to right and false sorts before true, so a taught word beats any
    // grade. A taught five-letter word of grade 2 gives (false, 2, 5) and comes before an untaught
    // cat of grade 1 with (true, 1, 3). Length counts only between words of equal grade.
    const auto rank = [&](const LibraryPicture* picture) {
        return std::tuple(taught.count(picture->word) == 0, picture->grade, picture->word.size());
    };
    // Stable, so words of equal rank keep the library's order and the choice of words does not
    // depend on the seed.
    std::stable_sort(
        words.begin(), words.end(),
        [&](const LibraryPicture* a, const LibraryPicture* b) { return rank(a) < rank(b); });
    if (static_cast<long long>(words.size()) < count)
        //: %1 is a theme's name, %2 and %3 numbers of words.
        throw game::LevelRefused(withArgs(
            type == game::ExerciseType::Spelling
                ? translate("LevelsTool", "the theme \"%1\" has %2 words of 3 to 8 letters a-z "
                                          "that no spelling level in this folder asks for yet, "
                                          "not %3")
                //: %1 is a theme's name, %2 and %3 numbers of words.
                : translate("LevelsTool", "the theme \"%1\" has %2 words of 3 to 8 letters a-z "
                                          "that no word-choice level in this folder asks for "
                                          "yet, not %3"),
            {theme, std::to_string(words.size()), std::to_string(count)}));

    std::vector<game::NewKindLevel> levels;
    // The levels share one generator, so what a level draws depends on the draws of those before
    // it; a change to the draws for one word shifts all later levels of the same seed.
    for (long long i = 0; i < count; ++i) {
        const LibraryPicture& target = *words[static_cast<std::size_t>(i)];
        game::KindLevel level;
        if (type == game::ExerciseType::Spelling) {
            // The number of extra letters follows the word's length: cat gets none, horse one and
            // rabbit two.
            level = game::SpellingLevel{
                target.word, extraLetters(target.word, packExtraLetterCount(target.word), random)};
        } else {
            const std::vector<std::string> others =
                lookAlikeWords(library, target, game::kChoiceCount - 1, random);
            // One word without enough companions refuses the whole pack. Nothing has been written
            // at that point, because the caller writes only after this function has returned.
            if (others.size() + 1 < game::kChoiceCount)
                //: %1 is a word.
                throw LibraryError(withArgs(
                    translate("LevelsTool", "the library has too few words to go with \"%1\""),
                    {target.word}));
            game::ChoiceLevel choice;
            choice.word = target.word;
            choice.right = static_cast<int>(random.below(game::kChoiceCount)) + 1;
            // The same filling as in newChoice: the target stands at place choice.right, and the
            // others keep their order around it.
            for (std::size_t k = 0, next = 0; k < game::kChoiceCount; ++k)
                choice.words[k] =
                    static_cast<int>(k) + 1 == choice.right ? target.word : others[next++];
            level = choice;
        }
        levels.push_back({level, target.file, link});
    }
    return levels;
}

} // namespace

void refuseOptions(const Arguments& parsed, std::initializer_list<const char*> options,
                   const std::string& kind) {
    // The first match follows the order of the list passed in, not the order on the command line.
    // The options stay untouched, so a caller can check several lists one after another, as
    // makeKindPack does.
    for (const char* name : options)
        if (parsed.options.count(name) != 0)
            //: %1 is a command-line option, %2 a kind of level as --kind writes it: picture,
            //: spelling, choice or order.
            throw UsageError(
                withArgs(translate("LevelsTool", "%1 is not used for %2 levels"), {name, kind}));
}

// runLevelsTool uses this to choose the route and helpTopic to point to the right help. A new
// command must be named both here and in runKindCommand.
bool isKindCommand(const std::string& command) {
    return command == "new-spelling" || command == "new-order" || command == "new-choice";
}

int runKindCommand(const std::string& command, const std::vector<std::string>& args,
                   std::ostream& out) {
    if (command == "new-spelling")
        return newSpelling(args, out);
    if (command == "new-order")
        return newOrder(args, out);
    // Whatever is neither of the two names above runs as new-choice, so callers must have asked
    // isKindCommand first.
    return newChoice(args, out);
}

int makeKindPack(const Arguments& parsed, const std::string& kind, std::ostream& out) {
    const std::optional<game::ExerciseType> type = packKind(kind);
    if (!type)
        //: %1 is the value given; picture, spelling, choice and order are the values to write.
        throw UsageError(withArgs(
            translate("LevelsTool", "--kind must be picture, spelling, choice or order, not '%1'"),
            {kind}));
    const long long from = wholeNumber(required(parsed, "--from"), "--from", kLastLevel);
    const long long count = wholeNumber(required(parsed, "--count"), "--count", 1000);
    // The last number is from + count - 1, so a run of one may start at kLastLevel itself, while a
    // run of two from there is refused. The sum is formed in long long, where a start within the
    // limit plus at most 1000 cannot overflow.
    if (from + count - 1 > kLastLevel)
        throw UsageError(withArgs(translate("LevelsTool", "the last level would be past %1"),
                                  {std::to_string(kLastLevel)}));
    // None of the kinds made here uses these three options; the ones that only some kinds use are
    // refused in the branches below.
    refuseOptions(parsed, {"--distractors", "--source", "--stamps"}, kind);
    const std::string dir = option(parsed, "--dir", ".");
    const std::string last = std::to_string(from + count - 1);

    if (*type == game::ExerciseType::Order) {
        // Order levels draw nothing at random and show no picture, so the theme, the seed and the
        // library's options would have no effect.
        refuseOptions(parsed, {"--theme", "--seed", "--library", "--pictures"}, kind);
        // Named from here; read from DIR.
        const std::string file = absolute(required(parsed, "--sentences"));
        InFolder in(dir);
        // The sentences are chosen before the first write, while askedWords still sees only the
        // older levels. With refuseTaken in between, a short supply or a taken number stops the
        // command while the folder is unchanged.
        const std::vector<game::NewKindLevel> levels = orderPack(file, count);
        refuseTaken(from, count);
        for (long long i = 0; i < count; ++i)
            game::writeKindLevel(std::to_string(from + i), levels[static_cast<std::size_t>(i)]);
        if (dir == ".")
            //: %1 and %2 are level numbers.
            out << withArgs(
                translate("LevelsTool", "Wrote word-order levels %1 to %2 in GameData/Levels."),
                {std::to_string(from), last});
        else
            //: %1 and %2 are level numbers, %3 the folder that holds GameData.
            out << withArgs(
                translate("LevelsTool", "Wrote word-order levels %1 to %2 in %3/GameData/Levels."),
                {std::to_string(from), last, dir});
        out << '\n';
        return kOk;
    }

    refuseOptions(parsed, {"--sentences"}, kind);
    const std::string theme = required(parsed, "--theme");
    const bool link = linksWanted(parsed);
    // One generator serves the whole pack. It is handed on by reference, so each level continues
    // where the one before stopped.
    SeededRandom random(seedOf(parsed));
    const PictureLibrary library = openLibrary(parsed, false);
    const auto themes = library.themes();
    // An unknown theme is a usage error of its own; without this check wordPack would find no
    // words and report a shortage in a theme that does not exist.
    if (std::find(themes.begin(), themes.end(), theme) == themes.end())
        //: %1 is a theme's name.
        throw UsageError(
            withArgs(translate("LevelsTool", "the picture library has no theme \"%1\""), {theme}));
    // Placed after openLibrary, so that a relative --library is read from the starting folder, and
    // before wordPack, whose askedWords looks at the levels in DIR.
    InFolder in(dir);
    const std::vector<game::NewKindLevel> levels =
        wordPack(library, theme, *type, count, link, random);
    refuseTaken(from, count);
    // levels holds exactly count entries, and entry i becomes level from + i. The easiest words,
    // by wordPack's ranking, therefore get the lowest numbers.
    for (long long i = 0; i < count; ++i)
        game::writeKindLevel(std::to_string(from + i), levels[static_cast<std::size_t>(i)]);
    const std::string first = std::to_string(from);
    // wordPack serves both kinds left at this point, so only the message still has to tell them
    // apart; order levels returned earlier.
    if (*type == game::ExerciseType::Spelling) {
        if (dir == ".")
            //: %1 and %2 are level numbers, %3 the theme's name.
            out << withArgs(
                translate("LevelsTool", "Wrote spelling levels %1 to %2 (%3) in GameData/Levels."),
                {first, last, theme});
        else
            //: %1 and %2 are level numbers, %3 the theme's name, %4 the folder that holds
            //: GameData.
            out << withArgs(translate("LevelsTool",
                                      "Wrote spelling levels %1 to %2 (%3) in %4/GameData/Levels."),
                            {first, last, theme, dir});
    } else {
        if (dir == ".")
            //: %1 and %2 are level numbers, %3 the theme's name.
            out << withArgs(translate("LevelsTool",
                                      "Wrote word-choice levels %1 to %2 (%3) in GameData/Levels."),
                            {first, last, theme});
        else
            //: %1 and %2 are level numbers, %3 the theme's name, %4 the folder that holds
            //: GameData.
            out << withArgs(
                translate("LevelsTool",
                          "Wrote word-choice levels %1 to %2 (%3) in %4/GameData/Levels."),
                {first, last, theme, dir});
    }
    out << '\n';
    return kOk;
}

} // namespace tools
