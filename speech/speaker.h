// SPDX-License-Identifier: GPL-3.0-or-later
// Speaking as the game does it: sound is optional output. A text that cannot
// be spoken is skipped, so the handler that asked for it goes on; the first
// failure is reported once, and again only after speech has worked in between.
#pragma once

#include "speech/voice.h"

#include <functional>
#include <string>

namespace speech {

class Speaker {
public:
    explicit Speaker(VoiceFactory* voices) : voices_(voices) {}

    // Called whenever failing() changes, so a view can show that sound is off.
    std::function<void()> onFailingChanged;

    // Speaks UTF-8 plain text and returns whether it was spoken. A speech
    // failure never propagates: the first of a run of failures goes to the
    // error sink, the others are dropped. Other errors propagate as usual.
    bool say(const std::string& text);
    // Says a text in another language with that language's voice (see
    // Voice::speakIn), failing as say does.
    bool sayIn(const std::string& languageVoice, const std::string& text);
    // Whether sayIn can speak with the voice; false without an engine.
    bool hasLanguageVoice(const std::string& languageVoice);
    // Plays a level's recording through the same voice, failing as say does.
    bool play(const sound::Pcm& recording);

    // Speech failed the last time it was tried.
    bool failing() const { return failing_; }

    // The words of the one report: what happened, the engine's own message
    // (for a grown-up to search for) and what to do.
    static std::string failureReport(const std::string& engineMessage, bool restartNeeded);

private:
    bool attempt(const std::function<void(Voice&)>& use);
    void setFailing(bool failing);

    VoiceFactory* voices_;
    bool failing_ = false;
};

} // namespace speech
