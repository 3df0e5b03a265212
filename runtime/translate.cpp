// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/translate.h"

#include <atomic>

namespace rt {

namespace {
// Messages are made on worker threads too (the progress sender, the picture
// loaders), so the function is read and set atomically.
std::atomic<TranslateFunction> gTranslate{nullptr};
} // namespace

void setTranslateFunction(TranslateFunction f) {
    gTranslate.store(f);
}

std::string translate(const char* context, const char* source) {
    const TranslateFunction f = gTranslate.load();
    return f != nullptr ? f(context, source) : std::string(source);
}

std::string withArgs(std::string_view text, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(text[i + 1] - '1');
            if (index < args.size()) {
                out += *(args.begin() + index);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace rt
