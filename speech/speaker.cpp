// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/speaker.h"

#include "runtime/errors.h"
#include "runtime/guard.h"
#include "runtime/translate.h"

#include <memory>

namespace speech {

bool Speaker::say(const std::string& text) {
    return attempt([&](Voice& voice) { voice.speak(text); });
}

bool Speaker::sayIn(const std::string& languageVoice, const std::string& text) {
    return attempt([&](Voice& voice) { voice.speakIn(languageVoice, text); });
}

bool Speaker::hasLanguageVoice(const std::string& languageVoice) {
    return voices_ != nullptr && voices_->hasLanguageVoice(languageVoice);
}

bool Speaker::play(const sound::Pcm& recording) {
    return attempt([&](Voice& voice) { voice.play(recording); });
}

bool Speaker::attempt(const std::function<void(Voice&)>& use) {
    try {
        if (voices_ == nullptr)
            throw rt::SpeechError(rt::translate("Speech", "No speech engine is available"),
                                  kVoiceProgId, true);
        std::unique_ptr<Voice> voice = voices_->create(kVoiceProgId);
        use(*voice);
    } catch (const rt::SpeechError& error) {
        if (!failing_) {
            // Reported before the view changes, so the box explains the
            // struck-out loudspeaker the player is about to see.
            rt::report(failureReport(error.systemMessage(), error.restartNeeded()));
        }
        setFailing(true);
        return false;
    }
    setFailing(false);
    return true;
}

std::string Speaker::failureReport(const std::string& engineMessage, bool restartNeeded) {
    //: %1 is the sound system's reason.
    if (restartNeeded)
        return rt::withArgs(
            rt::translate("Speech",
                          "Sound could not be played (%1). The game goes on without sound. "
                          "Check the computer's sound output, then start the game again."),
            {engineMessage});
    //: %1 is the sound system's reason.
    return rt::withArgs(
        rt::translate("Speech", "Sound could not be played (%1). The game goes on without sound. "
                                "Check the computer's sound output."),
        {engineMessage});
}

void Speaker::setFailing(bool failing) {
    if (failing == failing_)
        return;
    failing_ = failing;
    if (onFailingChanged)
        onFailingChanged();
}

} // namespace speech
