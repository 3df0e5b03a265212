# SPDX-License-Identifier: GPL-3.0-or-later
# The languages Quillory ships besides English. Adding one takes its
# translation file, translations/quillory_<code>.ts, and one line here
# (docs/TRANSLATING.md). Each of them is covered by Qt's own translations in
# Debian's qt6-translations-l10n, so message boxes and file dialogs follow.
set(QUILLORY_LANGUAGES
  ar      # Arabic (right to left)
  de      # German
  es      # Spanish
  fr      # French
  ja      # Japanese
  ko      # Korean
  pl      # Polish
  pt_BR   # Portuguese, as written in Brazil
  ru      # Russian
  tr      # Turkish
  uk      # Ukrainian
  zh_CN   # Chinese, simplified characters
)
