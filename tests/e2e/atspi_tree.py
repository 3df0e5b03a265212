# SPDX-License-Identifier: GPL-3.0-or-later
"""Reading the running game's accessibility tree as a screen reader does:
shared by the checks that drive the game through AT-SPI."""
import time

import pyatspi
from gi.repository import GLib

CONTAINERS = {pyatspi.ROLE_APPLICATION, pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG, pyatspi.ROLE_PANEL,
              pyatspi.ROLE_FILLER, pyatspi.ROLE_WINDOW}


def pump(seconds):
    """Lets AT-SPI events arrive for a while."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def wait_for(condition, seconds=20):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            found = condition()
        except Exception:  # the tree changes under a reader; look again
            found = None
        if found:
            return found
        pump(0.1)
    return None


def app():
    for a in pyatspi.Registry.getDesktop(0):
        if a is not None and a.name.lower() == "quillory":
            return a
    return None


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def showing(acc):
    return acc.getState().contains(pyatspi.STATE_SHOWING)
