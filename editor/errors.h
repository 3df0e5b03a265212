// SPDX-License-Identifier: GPL-3.0-or-later
// The one error the editor's core raises for something a parent or teacher
// can fix: a level the game would refuse, a picture that is no picture, a
// table that cannot be read, a folder that cannot be written. The message is
// a whole sentence in plain words, ready for a message box.
#pragma once

#include <stdexcept>
#include <string>

namespace editor {

class EditorError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace editor
