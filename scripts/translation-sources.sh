# SPDX-License-Identifier: GPL-3.0-or-later
# The folders whose texts are translated, for lupdate; sourced by the scripts
# that update and check the translation files.
# shellcheck disable=SC2034
translation_sources="app control editor editorapp game progress runtime sound speech tools ui translations/desktoptexts.h"
