# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the running game, started on a German desktop, through AT-SPI and
fails on every English text of the game's own that a screen reader could say.

The English texts are the sources of the German translation file whose
translation differs from them; a source that a German translation uses
itself ("OK", "Level") is German too and not looked for. A text is English
when it is such a source, with its %1 filled in by anything, or holds one as
whole words ("Buy" in a buy button's "Buy Cute Cat, 5 Tokens"). The level's
own words are the child's to learn and are English by design: they are taken
out of every text first.

It walks home, the shop, the level selector, a picture level answered
wrongly then rightly, the menu, About and Settings, pressing each control by
the name the translation gives it, prints every text it read, and checks
that the window's title and the screens' titles are the German ones.

Usage: german_desktop_check.py DE_TS RIGHT_CELL WRONG_CELL LEVEL_WORD...
  level 1 is a picture level with those cells and word.
Exit status: 0 when every check passed.
"""
import re
import sys
import xml.etree.ElementTree as ET

import pyatspi

from atspi_tree import CONTAINERS, app, descendants, showing, wait_for

TS, RIGHT_CELL, WRONG_CELL = sys.argv[1], sys.argv[2], sys.argv[3]
LEVEL_WORDS = sys.argv[4:]
failures = 0
shown_events = []
# Every text read, and where it was first seen.
texts = {}


def check(what, ok):
    global failures
    print(("ok: " if ok else "FAIL: ") + what, file=sys.stdout if ok else sys.stderr, flush=True)
    if not ok:
        failures += 1


# ---- The translation file ----------------------------------------------------

PLACEHOLDER = re.compile(r"%(?:L?\d+|n)")


def without_mnemonic(text):
    """A control's name as a reader says it: a single & marks a shortcut."""
    return re.sub(r"&(.)", r"\1", text)


def read_ts(path):
    """{(context, source): translation}, "" where there is none. lrelease
    ships an unfinished translation that has a text, as the game then shows."""
    messages = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is not None and translation.get("type") in ("obsolete", "vanished"):
                continue
            forms = [] if translation is None else [f.text or "" for f in translation.iter("numerusform")]
            text = forms[0] if forms else (translation.text or "" if translation is not None else "")
            messages[(name, message.findtext("source"))] = text
    return messages


MESSAGES = read_ts(TS)


def shown(context, source):
    """The text the game shows for a source: its translation, if it has one."""
    return without_mnemonic(MESSAGES.get((context, source)) or source)


def template(text):
    """A regular expression that finds a text as whole words within another,
    or all alone, its placeholders standing for anything."""
    pattern = ".+?".join(re.escape(part) for part in PLACEHOLDER.split(text.strip()))
    return re.compile(rf"(?<!\w){pattern}(?!\w)")


def english_texts():
    """The sources a German reader must never meet, as [(source, template)]."""
    german = [without_mnemonic(t) for t in MESSAGES.values() if t]
    english = set()
    for (_, source), translation in MESSAGES.items():
        source = without_mnemonic(source)
        if without_mnemonic(translation) == source or not re.search(r"[^\W\d_]", PLACEHOLDER.sub("", source)):
            continue
        english.add(source)
    found = []
    for source in sorted(english):
        pattern = template(source)
        if any(pattern.search(t) for t in german):
            continue  # the German uses it too
        found.append((source, pattern))
    return found


ENGLISH = english_texts()


def english_in(text):
    """The English sources this text is, or holds as whole words."""
    return [source for source, pattern in ENGLISH if pattern.search(text)]


# ---- Reading the game --------------------------------------------------------

def said(acc):
    """What a reader can say of this object: its name, its description, its text."""
    out = [acc.name, acc.description]
    try:
        out.append(acc.queryText().getText(0, -1))
    except Exception:  # it has no text of its own
        pass
    return [t for t in out if t and t.strip()]


def read_screen(label):
    """Collects what every showing object of every window of the game says."""
    game = app()
    count = 0
    for window in game:
        if window is None or not showing(window):
            continue
        for acc in [window] + [d for d in descendants(window) if showing(d)]:
            for text in said(acc):
                texts.setdefault(text, label)
                count += 1
    for _, text in shown_events:
        if text:
            texts.setdefault(text, label)
    print(f"{label}: {count} texts read", flush=True)


def main_window():
    for window in app():
        if window is not None and window.getRole() == pyatspi.ROLE_FRAME and showing(window):
            return window
    return None


def other_window():
    """A window of the game besides the main one that shows (About, Settings)."""
    main = main_window()
    for window in app():
        if window is not None and showing(window) and window != main:
            return window
    return None


def controls(root=None):
    root = root or main_window()
    return [a for a in descendants(root) if showing(a)]


def find(name, root=None):
    for a in controls(root):
        if a.name == name and a.getRole() not in CONTAINERS:
            return a
    return None


def press(name, root=None):
    control = wait_for(lambda: find(name, root), 10)
    if control is None:
        check(f'"{name}" shows, to be pressed', False)
        return False
    action = control.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        check(f'"{name}" has a press action', False)
        return False
    action.doAction(names.index("Press"))
    return True


def heading():
    for a in controls():
        if a.getRole() == pyatspi.ROLE_HEADING:
            return a.name or said(a)[-1]
    return None


def check_german(what, seen, context, source):
    """Whether a title the game shows is the German translation of a source."""
    translation = MESSAGES.get((context, source))
    check(f'{what} is the German for "{source}" ({seen!r}, translation {translation!r})',
          bool(translation) and seen == without_mnemonic(translation))


def on_showing(event):
    if event.detail1 == 1:
        shown_events.append((event.source.getRole(), event.source.name))


def result_announced(text):
    return any(role in (pyatspi.ROLE_NOTIFICATION, pyatspi.ROLE_ALERT) and name == text
               for role, name in shown_events)


def mw(source):
    return shown("MainWindow", source)


main = wait_for(lambda: app() and main_window(), 30)
check("the game is on the accessibility bus with its window", main is not None)
if main is None:
    sys.exit(1)
pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
wait_for(lambda: find(mw("Level Selector")), 20)
check_german("the window's title", main.name, "MainWindow", "Quillory!")
check_german("the home screen's title", heading(), "MainWindow", "Welcome!")
read_screen("home")

press(mw("Token Show"))
wait_for(lambda: find(mw("Return Home")), 10)
read_screen("shop")
press(mw("Return Home"))

press(mw("Level Selector"))
# The level buttons' captions are made by the game's pages, "Level 1" in English.
level1 = wait_for(lambda: next((a for a in controls() if a.getRole() == pyatspi.ROLE_PUSH_BUTTON
                                and a.name.endswith(" 1")), None), 10)
check_german("the level selector's title", heading(), "MainWindow", "Select a Level!")
read_screen("level selector")
check("level 1's button shows", level1 is not None)
if level1 is not None:
    press(level1.name)
wait_for(lambda: find(mw("Picture 15")), 20)
check_german("the picture level's title", heading(), "MainWindow", "Select the right Image!")
read_screen("picture level")
press(mw(f"Picture {WRONG_CELL}"))
check("a wrong picture: the German for \"Try Again!\" reaches AT-SPI as it shows",
      wait_for(lambda: result_announced(mw("Try Again!")), 10))
read_screen("picture level, wrong answer")
press(mw(f"Picture {RIGHT_CELL}"))
check("the right picture: the German for \"Correct!\" reaches AT-SPI as it shows",
      wait_for(lambda: result_announced(mw("Correct!")), 10))
read_screen("picture level, right answer")
press(mw("Return Home"))

press(mw("Menu"))
check("the menu opens", wait_for(lambda: find(mw("Exit")), 5) is not None)
read_screen("menu")
press(mw("About"))
about = wait_for(other_window, 10)
check("the About window shows", about is not None)
if about is not None:
    read_screen("About")
    press(shown("AboutDialog", "OK"), about)
    check("OK closes it", wait_for(lambda: other_window() is None, 5))
press(mw("Settings"))
settings = wait_for(other_window, 10)
check("the Settings window shows", settings is not None)
if settings is not None:
    read_screen("Settings")

print("every text read, with the screen it was first read on:")
english = []
for text, label in texts.items():
    rest = text
    for word in LEVEL_WORDS:
        rest = re.sub(rf"(?<!\w){re.escape(word)}(?!\w)", "", rest, flags=re.IGNORECASE)
    found = english_in(rest)
    print(f"  [{label}] {text!r}")
    if found:
        english.append((label, text, found))
check(f"no English text of the game's own is read ({len(english)} of {len(texts)} are)", not english)
for label, text, found in english:
    print(f"  English [{label}]: {text!r} is or holds {found}", file=sys.stderr)

sys.exit(1 if failures else 0)
