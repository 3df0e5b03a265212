// SPDX-License-Identifier: GPL-3.0-or-later
// Direct access to the eSpeak NG engine behind the real voice, for checks
// that need the synthesised samples rather than the sound card.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace speech {

// Synthesises UTF-8 plain text with the current voice into 16-bit mono
// samples; *sampleRate (if given) receives their rate. Needs no audio device.
// Engine failures raise rt::SpeechError like the voice does.
std::vector<short> synthesizeToMemory(const std::string& text, int* sampleRate = nullptr);

// Synthesises in chunks as the engine makes them; `chunk` returns false to
// stop. The chunks are the ones the voice plays; the benchmark times the first.
void synthesizeInChunks(const std::string& text,
                        const std::function<bool(const short* samples, int count)>& chunk);

// How the voice for a language (an eSpeak NG voice name) would say a text,
// without saying it: the engine's trace of each word (first) and the
// phonemes (second). The English voice speaks again afterwards.
std::pair<std::string, std::string> phonemeTrace(const std::string& languageVoice,
                                                 const std::string& text);

} // namespace speech
