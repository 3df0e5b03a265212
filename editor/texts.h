// SPDX-License-Identifier: GPL-3.0-or-later
// The core's sentences in the reader's language. Each sentence is one
// template, translated where it is written (QCoreApplication::translate, so
// that lupdate finds it); `filled` puts the values into its %1, %2... in one
// pass, so that a level's word holding "%2" stays as it was typed, and hands
// back the UTF-8 text the core's errors and problems carry.
#pragma once

#include <QString>

#include <string>
#include <type_traits>

namespace editor {

inline QString textValue(const std::string& value) {
    return QString::fromStdString(value);
}

inline QString textValue(const QString& value) {
    return value;
}

template <typename Number, std::enable_if_t<std::is_integral_v<Number>, int> = 0>
QString textValue(Number number) {
    return QString::number(number);
}

template <typename... Values> std::string filled(const QString& sentence, const Values&... values) {
    if constexpr (sizeof...(values) == 0)
        return sentence.toStdString();
    else
        return sentence.arg(textValue(values)...).toStdString();
}

} // namespace editor
