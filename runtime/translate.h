// SPDX-License-Identifier: GPL-3.0-or-later
// Texts a person reads, in the reader's language. The runtime has no Qt: the
// program hands it the function that looks a text up once its translations
// are loaded.
//
// lupdate finds a text only in a call translate("Context", "text") with
// exactly those two arguments (a third one that is not a string hides the
// call from it), so placeholders are filled apart:
//     rt::withArgs(rt::translate("Errors", "I/O error %1"), {code})
// Each message is one whole template at the call, never assembled from pieces.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace rt {

// Turns a source text into the reader's language; set by the program once its
// translations are loaded. Without one, texts stay as written.
using TranslateFunction = std::string (*)(const char* context, const char* source);
void setTranslateFunction(TranslateFunction f);

// The text in the reader's language.
std::string translate(const char* context, const char* source);

// The text with %1..%9 replaced by args in order. Replacement is one pass from
// left to right, so an argument holding "%2" is never replaced again; a
// placeholder without an argument stays as written.
std::string withArgs(std::string_view text, std::initializer_list<std::string_view> args);

} // namespace rt
