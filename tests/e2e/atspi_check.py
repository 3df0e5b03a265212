# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the running game through AT-SPI, as a screen reader does, and plays
it through AT-SPI actions alone.

Every screen (home, the open menu, Settings, About, the shop, the level
selector, a level of each kind): each control that shows has a role and a
name; no picture's name or description holds the level's word. Then a level
of each kind is solved by pressing through AT-SPI, and the result reaches
AT-SPI as a notification that shows with its text. Prints the names on the
sentence level's screen.

Usage: atspi_check.py WORD RIGHT_CELL RIGHT_WORD SPELT SENTENCE CHOICE_RIGHT CHOICE_WORD...
  level 1: a picture level whose word is WORD and right picture RIGHT_CELL;
  level 3: a sentence level whose right word is RIGHT_WORD;
  level 4: a spelling level of the word SPELT;
  level 5: a word order level of the sentence SENTENCE;
  level 6: a read and choose level of the four CHOICE_WORDs, the right one
           numbered CHOICE_RIGHT.
Exit status: 0 when every check passed.
"""
import sys

import pyatspi

from atspi_tree import CONTAINERS, app, descendants, showing, wait_for

WORD, RIGHT_CELL, RIGHT_WORD = sys.argv[1], sys.argv[2], sys.argv[3]
SPELT, SENTENCE = sys.argv[4], sys.argv[5].split()
CHOICE_RIGHT, CHOICE_WORDS = int(sys.argv[6]), sys.argv[7:11]
failures = 0
shown_events = []
# The game answers a call once it has said what it says (the next level's
# title and word after "Next Level"), which takes longer than the 800 ms a
# reply is awaited by default.
pyatspi.setTimeout(10000, 15000)


def check(what, ok):
    global failures
    print(("ok: " if ok else "FAIL: ") + what, file=sys.stdout if ok else sys.stderr, flush=True)
    if not ok:
        failures += 1


def shown_controls(root=None):
    """The controls that show in `root`, by default the main window."""
    return [a for a in descendants(root or main) if showing(a) and a.getRole() not in CONTAINERS]


def window(title):
    for w in app():
        if w is not None and w.name == title and showing(w):
            return w
    return None


def find(name, root=None):
    """The control that shows with this name, or None."""
    for a in shown_controls(root):
        if a.name == name:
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


def check_screen(label, root=None):
    controls = shown_controls(root)
    check(f"{label}: controls show ({len(controls)})", len(controls) > 0)
    for a in controls:
        role = a.getRole()
        check(f"{label}: {a.getRoleName()} {a.name!r} has a role and a name",
              role not in (pyatspi.ROLE_INVALID, pyatspi.ROLE_UNKNOWN) and a.name.strip() != "")
    return controls


def titled(title):
    """Whether the screen is named by this title."""
    return panel(title) is not None


def panel(name):
    """The panel that shows with this name, or None."""
    for a in descendants(main):
        if a.getRole() == pyatspi.ROLE_PANEL and a.name == name and showing(a):
            return a
    return None


def check_pictures(label, controls, word):
    pictures = [a for a in controls if a.getRole() == pyatspi.ROLE_IMAGE]
    check(f"{label}: the word's picture shows ({len(pictures)})", len(pictures) > 0)
    for a in pictures:
        told = (a.name + " " + a.description).lower()
        check(f"{label}: picture {a.name!r} does not tell the word", word.lower() not in told)


def buttons(root, prefix=""):
    """The names of the push buttons that show in `root`, beginning with `prefix`."""
    return [a.name for a in shown_controls(root)
            if a.getRole() == pyatspi.ROLE_PUSH_BUTTON and a.name.startswith(prefix)]


def fill_slots(label, board, names, shown_as):
    """Presses the tiles `names` one by one: each goes to the next free slot,
    which then reads "Slot k: <shown_as>"."""
    for k, (name, text) in enumerate(zip(names, shown_as), 1):
        press(name, board)
        check(f"{label}: pressing {name!r} fills slot {k}",
              wait_for(lambda: find(f"Slot {k}: {text}", board), 5))


def verify_correct(label, board):
    shown_events.clear()
    press("Verify", board)
    check(f"{label}: Verify: \"Correct!\" reaches AT-SPI as it shows",
          wait_for(lambda: result_announced("Correct!"), 10))


def on_showing(event):
    if event.detail1 == 1:
        shown_events.append((event.source.getRole(), event.source.name))


def result_announced(text):
    return any(role in (pyatspi.ROLE_NOTIFICATION, pyatspi.ROLE_ALERT) and name == text
               for role, name in shown_events)


main = None
main = wait_for(lambda: app() and window("Quillory!"), 30)
check("the game is on the accessibility bus with its window", main is not None)
if main is None:
    sys.exit(1)
pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
wait_for(lambda: find("Level Selector"), 20)

check_screen("home")
check("the home screen's mute button is named \"Sound on\"", find("Sound on") is not None)
check("only the top one of the two mute buttons is in the tree", find("Sound off") is None)

press("Token Show")
wait_for(lambda: find("Return Home"), 10)
shop = check_screen("shop")
check("the token count reads as it shows", any(a.name.endswith(" Tokens") and a.name[0].isdigit() for a in shop))
check("a buy button tells its item and price", find("Buy Cute Cat, 5 Tokens") is not None)
rent = find("Rent Coming Soon!, 25 Tokens")
check("a Rent button under the blocking panel shows with no action",
      rent is not None and rent.queryAction().nActions == 0)
press("Return Home")

press("Level Selector")
wait_for(lambda: find("Level 1"), 10)
check_screen("level selector")

press("Level 1")
wait_for(lambda: find("Picture 15"), 20)
controls = check_screen("picture level")
cells = [a for a in controls if a.name.startswith("Picture ")]
check(f"fifteen picture cells show ({len(cells)})", len(cells) == 15)
for cell in cells:
    told = (cell.name + " " + cell.description).lower()
    check(f"{cell.name} does not tell the word", WORD.lower() not in told)
check("the screen is named by the level's title",
      any(a.name == "Select the right Image!" for a in descendants(main) if a.getRole() == pyatspi.ROLE_PANEL))
press("Picture 1")
check("a wrong picture: \"Try Again!\" reaches AT-SPI as it shows",
      wait_for(lambda: result_announced("Try Again!"), 10))
press(f"Picture {RIGHT_CELL}")
check("the right picture: \"Correct!\" reaches AT-SPI as it shows",
      wait_for(lambda: result_announced("Correct!"), 10))
press("Return Home")

press("Level Selector")
press("Level 3")
wait_for(lambda: find("Verify"), 20)
controls = check_screen("sentence level")
print("names on the sentence level's screen, its window and panels included:")
for a in [main] + [d for d in descendants(main) if showing(d)]:
    print(f"  {a.getRoleName()}: {a.name}" + (f" ({a.description})" if a.description else ""))
check("the blank is empty", find("Blank, empty") is not None)
shown_events.clear()
press(RIGHT_WORD)
check(f"pressing \"{RIGHT_WORD}\" puts it in the blank", wait_for(lambda: find(f"Blank: {RIGHT_WORD}"), 5))
press("Verify")
check("Verify: \"Correct!\" reaches AT-SPI as it shows", wait_for(lambda: result_announced("Correct!"), 10))
check("the focus is on \"Next Level\"",
      wait_for(lambda: (lambda n: n is not None and n.getState().contains(pyatspi.STATE_FOCUSED))(find("Next Level")),
               5))

# The further kinds, each one "Next Level" on from the last. Their tiles,
# slots and words lie in a panel of their own, where they are looked for.
press("Next Level")
board = wait_for(lambda: titled("Spell the word!") and panel("Tiles"), 20)
check("level 4, named by its title \"Spell the word!\", shows its tiles", board is not None)
controls = check_screen("spelling level")
check_pictures("spelling level", controls, SPELT)
if board is not None:
    letters = buttons(board, "Letter ")
    check(f"a letter tile for each letter of the word ({letters})",
          sorted(letters) == sorted(f"Letter {c}" for c in SPELT))
    slots = buttons(board, "Slot ")
    check(f"an empty slot for each letter ({slots})",
          slots == [f"Slot {k}, empty" for k in range(1, len(SPELT) + 1)])
    # The last letter pressed into the first slot, then sent back by
    # pressing its slot.
    fill_slots("spelling level", board, [f"Letter {SPELT[-1]}"], [SPELT[-1]])
    press(f"Slot 1: {SPELT[-1]}", board)
    check("pressing a filled slot sends its letter back",
          wait_for(lambda: find("Slot 1, empty", board) and len(buttons(board, "Letter ")) == len(SPELT), 5))
    fill_slots("spelling level", board, [f"Letter {c}" for c in SPELT], SPELT)
    check("every letter tile has gone into a slot", wait_for(lambda: not buttons(board, "Letter "), 5))
    verify_correct("spelling level", board)

press("Next Level")
board = wait_for(lambda: titled("Put the words in order!") and panel("Tiles"), 20)
check("level 5, named by its title \"Put the words in order!\", shows its tiles", board is not None)
check_screen("word order level")
if board is not None:
    tiles = [n for n in buttons(board) if not n.startswith("Slot ") and n != "Verify"]
    check(f"a tile for each word of the sentence, named by it ({tiles})", sorted(tiles) == sorted(SENTENCE))
    fill_slots("word order level", board, SENTENCE, SENTENCE)
    verify_correct("word order level", board)

press("Next Level")
words = wait_for(lambda: titled("Which word is it?") and panel("Words"), 20)
check("level 6, named by its title \"Which word is it?\", shows its words", words is not None)
controls = check_screen("read and choose level")
check_pictures("read and choose level", controls, CHOICE_WORDS[CHOICE_RIGHT - 1])
if words is not None:
    check("the four words are buttons named by their words", buttons(words) == CHOICE_WORDS)
    wrong = CHOICE_WORDS[CHOICE_RIGHT % 4]
    shown_events.clear()
    press(wrong, words)
    check(f"pressing the wrong word {wrong!r}: \"Try Again!\" reaches AT-SPI as it shows",
          wait_for(lambda: result_announced("Try Again!"), 10))
    press(CHOICE_WORDS[CHOICE_RIGHT - 1], words)
    check("pressing the right word: \"Correct!\" reaches AT-SPI as it shows",
          wait_for(lambda: result_announced("Correct!"), 10))

press("Menu")
check("the menu's icons show once it is open", wait_for(lambda: find("Exit"), 5) is not None)
menu = check_screen("home, menu open")
icons = [a.name for a in menu if a.name in ("Reload levels", "Settings", "About", "Minimise", "Exit")]
check(f"the menu's icons left to right ({icons})",
      icons == ["Reload levels", "Settings", "About", "Minimise", "Exit"])
press("About")
about = wait_for(lambda: window("About"), 10)
check("the About window shows", about is not None)
if about is not None:
    check_screen("About", about)
    press("OK", about)
    check("OK closes it", wait_for(lambda: window("About") is None, 5))
press("Settings")
settings = wait_for(lambda: window("Settings"), 10)
check("the Settings window shows", settings is not None)
if settings is not None:
    check_screen("Settings", settings)
    locked = find("Wallpaper 2, locked", settings)
    check("a padlocked wallpaper says so and has no action",
          locked is not None and locked.queryAction().nActions == 0)
press("Menu")
check("the menu closes again", wait_for(lambda: find("Exit") is None, 5))


sys.exit(1 if failures else 0)
