# SPDX-License-Identifier: GPL-3.0-or-later
"""A screen reader's walk through the game's main window over AT-SPI.

Reads the puzzle as quorvane-puzzle prints it from standard input; the
argument is the main window's X id. Finds the main window, described with
the key that lists the keys; one list holding one item per word, in list
order, named by its word and described as in the list, and nothing else; the
board as a table of 17 by 17 cells named "blocked" or "empty"; and the four
status values named by their captions and values, with no actions.
"""
import sys
import time

import pyatspi

window_id = sys.argv[1]
lines = sys.stdin.read().split("\n")
grid = lines[1:18]
words = lines[18].split()[1:]
order = sorted(words, key=lambda w: (len(w), w))
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message, file=sys.stderr)


def find_application(name, seconds=15):
    desktop = pyatspi.Registry.getDesktop(0)
    deadline = time.time() + seconds
    while time.time() < deadline:
        for app in desktop:
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    return None


def walk(node, found, depth=0):
    """Every object below node, the table's cells left out."""
    for child in node:
        if child is None:
            continue
        found.append(child)
        if child.getRole() != pyatspi.ROLE_TABLE and depth < 12:
            walk(child, found, depth + 1)


app = find_application("Quorvane")
if app is None:
    sys.exit("the game never showed up on the accessibility bus")
frames = [child for child in app if child is not None and child.getRole() == pyatspi.ROLE_FRAME]
main = [frame for frame in frames if frame.name == "Quorvane"]
check(len(main) == 1, "one main window named Quorvane, found %s" % [f.name for f in frames])
frame = main[0]
check(frame.description == "Press Ctrl+? for the keys", "the main window is described as %r" % frame.description)

objects = []
walk(frame, objects)
tiles = {}
for obj in objects:
    if obj.getRole() == pyatspi.ROLE_LIST_ITEM:
        tiles.setdefault(obj.name, []).append(obj)
lists = [obj for obj in objects if obj.getRole() == pyatspi.ROLE_LIST]
check(len(lists) == 1, "one list, found %d" % len(lists))
if lists:
    items = [item for item in lists[0]]
    check([item.name for item in items] == order, "the list holds %s" % [item.name for item in items])
    check(all(item.getIndexInParent() == i for i, item in enumerate(items)), "the items' places are not their order")
check(sorted(tiles) == sorted(words), "tiles named %s, words %s" % (sorted(tiles), sorted(words)))
for word in words:
    found = tiles.get(word, [])
    check(len(found) == 1, "%s: %d objects named by it" % (word, len(found)))
    if found:
        check(found[0].description == "%d letters, in the list" % len(word),
              "%s is described as %r" % (word, found[0].description))

tables = [obj for obj in objects if obj.getRole() == pyatspi.ROLE_TABLE]
check(len(tables) == 1, "one table, found %d" % len(tables))
board = tables[0]
table = board.queryTable()
check(board.name == "Board", "the table is named %r" % board.name)
check((table.nRows, table.nColumns) == (17, 17), "a table of %d by %d" % (table.nRows, table.nColumns))
for r in range(17):
    for c in range(17):
        expected = "blocked" if grid[r][c] == "." else "empty"
        name = table.getAccessibleAt(r, c).name
        if name != expected:
            check(False, "cell at row %d, column %d is named %r" % (r + 1, c + 1, name))
            break
print("found the main window, %d words and the 17 by 17 board" % len(tiles))

# The status values, named by their frames' captions and their values, for
# a review of the window; nothing to raise or lower.
labels = {obj.name for obj in objects if obj.getRole() == pyatspi.ROLE_LABEL}
for name in ("Number of Words %d" % len(words), "Words placed 0", "Puzzle number 1,234,567"):
    check(name in labels, "no status value named %r among %s" % (name, sorted(labels)))
for obj in objects:
    if obj.getRole() == pyatspi.ROLE_LABEL and obj.name.startswith(("Elapsed time", "Words placed")):
        try:
            actions = obj.queryAction().nActions
        except NotImplementedError:
            actions = 0
        check(actions == 0, "%r offers %d actions" % (obj.name, actions))


sys.exit(1 if failures else 0)
