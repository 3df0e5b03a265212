// SPDX-License-Identifier: GPL-3.0-or-later
// What a window shows in words, for the tests that show every window in
// every language: each text a visible control shows or names, which of them
// never passed through a translation, and which do not fit their control.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class QWidget;

struct ShownText {
    QWidget* widget = nullptr;
    QString where; // the control's object name, or its class and parent's name
    QString text;
};

// Every text of `window` and its visible controls: captions, titles, tab
// and column names, list rows, menu entries, placeholders, tooltips, and
// what a screen reader says (accessible names and descriptions).
std::vector<ShownText> shownTexts(QWidget* window);

// A text with every [[ ]]-wrapped part taken out, and then each of `content`
// (the level's own words, names a grown-up typed): what is left holds a
// letter when part of the text never passed through a translation.
bool readsUntranslated(const QString& text, const QStringList& content);

// "window: control \"text\"" for each text that readsUntranslated.
QStringList untranslatedTexts(QWidget* window, const QStringList& content);

// A visible caption wider than its control (or, wrapped, taller), as the
// control is laid out.
struct ClippedText {
    QString where; // "window: control"
    QString text;
    int needed = 0;
    int has = 0;
    bool tall = false; // a wrapped text that needs more height
    QString describe() const;
};
std::vector<ClippedText> clippedTexts(QWidget* window);

// Every language's clipped texts, each window once in every language.
// Screenshots of each window go to QUILLORY_TEST_SHOTS when it is set, for
// reading them through by eye.
class FitCheck {
public:
    explicit FitCheck(QString shotPrefix) : shotPrefix_(std::move(shotPrefix)) {}
    void look(const QString& language, QWidget* window);
    // "language window: control ... needs N px, has M", each once.
    QStringList clipped() const;

private:
    QString shotPrefix_;
    QStringList clipped_;
    QHash<QString, int> shots_;
};
