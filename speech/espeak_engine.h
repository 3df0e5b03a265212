// Direct access to the eSpeak NG engine behind the real voice, for checks
// that need the synthesised samples rather than the sound card.
#pragma once

#include <string>
#include <vector>

namespace speech {

// Synthesises UTF-8 plain text with the default voice into 16-bit mono
// samples; *sampleRate (if given) receives their rate. Needs no audio device.
//
// The engine has one output mode per process: a process that has spoken
// through the voice cannot synthesise into memory and the other way round
// (the engine's audio connection cannot be reopened once it has been used).
// Both raise std::logic_error when mixed. Engine failures raise
// rt::SpeechError like the voice does.
std::vector<short> synthesizeToMemory(const std::string& text, int* sampleRate = nullptr);

} // namespace speech
