// SPDX-License-Identifier: GPL-3.0-or-later
// Build-time pronunciation check with eSpeak NG's phoneme output. The level
// tool never links the speech engine; what it needs to know about sounds is
// written here into a file it reads.
//
//   check_speech words WORDS.tsv OUT.tsv
//       writes "word<TAB>sounds<TAB>spelled" for every word of the curated
//       list: its phonemes without stress marks (words that sound alike have
//       equal sounds), and 1 when the engine would spell it letter by letter
//   check_speech levels DIR
//       reads every level file under DIR/GameData/Levels and fails when a
//       word of what the game speaks or shows would be spelled out
#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string phonemes(const std::string& text) {
    const void* position = text.c_str();
    std::string out;
    while (position != nullptr) {
        // 0x02: IPA, the same symbols for a letter spoken alone and in a word.
        const char* part = espeak_TextToPhonemes(&position, espeakCHARS_UTF8, 0x02);
        if (part != nullptr)
            out += part;
    }
    return out;
}

// Stress marks and spaces change with the position in a phrase, not the sound.
std::string sounds(const std::string& ipa) {
    std::string out;
    for (std::size_t i = 0; i < ipa.size();) {
        if (ipa.compare(i, 2, "\xCB\x88") == 0 || ipa.compare(i, 2, "\xCB\x8C") == 0) {
            i += 2; // primary and secondary stress
            continue;
        }
        if (ipa[i] != ' ' && ipa[i] != '_')
            out += ipa[i];
        ++i;
    }
    return out;
}

// A word is spelled out when it sounds exactly like its letters said one by
// one ("DVD", "zzz"). A single letter is a word of its own ("a", "I").
bool spelledOut(const std::string& word) {
    std::string letters;
    for (unsigned char c : word) {
        if (std::isalpha(c) != 0) {
            letters += static_cast<char>(c);
            letters += ' ';
        }
    }
    if (letters.size() < 4)
        return false;
    return sounds(phonemes(word)) == sounds(phonemes(letters));
}

// The words of a text: runs of letters and apostrophes.
std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::string current;
    for (unsigned char c : text) {
        if (std::isalpha(c) != 0 || c == '\'' || c >= 0x80) {
            current += static_cast<char>(c);
        } else if (!current.empty()) {
            words.push_back(current);
            current.clear();
        }
    }
    if (!current.empty())
        words.push_back(current);
    return words;
}

std::vector<std::string> split(const std::string& line, char separator) {
    std::vector<std::string> fields;
    std::stringstream stream(line);
    std::string field;
    while (std::getline(stream, field, separator))
        fields.push_back(field);
    return fields;
}

int checkWords(const std::string& listPath, const std::string& outPath) {
    std::ifstream list(listPath);
    if (!list) {
        std::cerr << "check_speech: cannot read " << listPath << '\n';
        return 1;
    }
    std::ofstream out(outPath);
    std::string line;
    int spelled = 0;
    while (std::getline(list, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        const auto fields = split(line, '\t');
        const std::string& word = fields.front();
        bool anySpelled = false;
        for (const auto& part : wordsOf(word))
            anySpelled = anySpelled || spelledOut(part);
        if (anySpelled) {
            std::cerr << "check_speech: \"" << word
                      << "\" would be spelled letter by letter; it stays out of the library\n";
            ++spelled;
        }
        out << word << '\t' << sounds(phonemes(word)) << '\t' << (anySpelled ? 1 : 0) << '\n';
    }
    out.close();
    if (!out) {
        std::cerr << "check_speech: cannot write " << outPath << '\n';
        return 1;
    }
    return 0;
}

// The level files of the pack are ASCII or UTF-8; the values start after the
// label's colon and spaces.
int checkLevels(const std::string& dir) {
    namespace fs = std::filesystem;
    int problems = 0;
    int files = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(dir) / "GameData" / "Levels")) {
        std::ifstream file(entry.path() / "datelevel.txt", std::ios::binary);
        std::string line;
        int number = 0;
        ++files;
        while (std::getline(file, line)) {
            ++number;
            if (number == 1)
                continue; // the exercise type is never spoken
            if (line.rfind("Extra letters:", 0) == 0)
                continue; // a spelling level's spare tiles, never spoken as a word
            for (const auto& word :
                 wordsOf(line.substr(std::min(line.size(), line.find(':') + 1)))) {
                if (spelledOut(word)) {
                    std::cerr << entry.path().string() << ": line " << number << ": \"" << word
                              << "\" would be spelled letter by letter\n";
                    ++problems;
                }
            }
        }
    }
    std::cout << "check_speech: " << files << " levels, " << problems
              << " words spelled letter by letter\n";
    return problems == 0 && files > 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    espeak_ng_InitializePath(nullptr);
    if (espeak_ng_Initialize(nullptr) != ENS_OK ||
        espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr) != ENS_OK ||
        espeak_ng_SetVoiceByName(ESPEAKNG_DEFAULT_VOICE) != ENS_OK) {
        std::cerr << "check_speech: eSpeak NG cannot start\n";
        return 1;
    }
    int status = 2;
    if (args.size() == 3 && args[0] == "words")
        status = checkWords(args[1], args[2]);
    else if (args.size() == 2 && args[0] == "levels")
        status = checkLevels(args[1]);
    else
        std::cerr << "usage: check_speech words WORDS.tsv OUT.tsv | check_speech levels DIR\n";
    espeak_ng_Terminate();
    return status;
}
