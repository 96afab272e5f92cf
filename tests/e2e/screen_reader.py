# SPDX-License-Identifier: GPL-3.0-or-later
"""A screen reader's walk through the game's main window over AT-SPI.

Reads the puzzle as quorvane-puzzle prints it from standard input; the
arguments are the main window's X id and the artifact folder. Finds the main
window, one list item per word named by its word and described as in the
list, and the board as a table of 17 by 17 cells named "blocked" or
"empty". Then it places one word with keys alone (xdotool) and reads the
word's new description and the new name of the cell where the word begins,
and checks that both changes were announced as events.
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

window_id, artifacts = sys.argv[1], sys.argv[2]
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

objects = []
walk(frame, objects)
tiles = {}
for obj in objects:
    if obj.getRole() == pyatspi.ROLE_LIST_ITEM and obj.name:
        tiles.setdefault(obj.name, []).append(obj)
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

# The status values, named by their frames, their text their value.
status = {obj.name: obj for obj in objects
          if obj.name in ("Elapsed time", "Number of Words", "Words placed", "Puzzle number")
          and obj.getRole() == pyatspi.ROLE_LABEL}
check(len(status) == 4, "status values named %s" % sorted(status))


def shown(name):
    text = status[name].queryText()
    return text.getText(0, text.characterCount)


if len(status) == 4:
    check(shown("Number of Words") == str(len(words)), "Number of Words reads %r" % shown("Number of Words"))
    check(shown("Words placed") == "0", "Words placed reads %r" % shown("Words placed"))
    check(shown("Puzzle number") == "1,234,567", "Puzzle number reads %r" % shown("Puzzle number"))


def across(word):
    for r, row in enumerate(grid):
        for c in range(17):
            if row[c:c + len(word)] == word and (c == 0 or row[c - 1] == ".") and \
                    (c + len(word) == 17 or row[c + len(word)] == "."):
                return r, c
    return None


word = next(w for w in order if across(w))
row, column = across(word)
tile = tiles[word][0]
cell = table.getAccessibleAt(row, column)

# Listen as a screen reader does, then play: the word found by typing it,
# picked up onto the first cell, taken to its own and dropped there.
heard = []


def on_change(event):
    # What the event brings, as a screen reader would speak it at once.
    source = event.source
    if source is not None:
        heard.append((event.type, source.getRoleName(), source.name, source.description))


def play():
    def key(*names):
        subprocess.run(["xdotool", "key", "--window", window_id, "--clearmodifiers"] + list(names), check=True)
    subprocess.run(["xdotool", "type", "--delay", "40", word.lower()], check=True)
    key("Return")
    key(*(["Right"] * column + ["Down"] * row))
    key("Return")
    GLib.timeout_add(1500, pyatspi.Registry.stop)
    return False


pyatspi.Registry.registerEventListener(on_change, "object:property-change:accessible-description",
                                       "object:property-change:accessible-name")
GLib.timeout_add(300, play)
pyatspi.Registry.start()
pyatspi.Registry.deregisterEventListener(on_change, "object:property-change:accessible-description",
                                         "object:property-change:accessible-name")

description = tile.description
expected = "%d letters, across from row %d, column %d" % (len(word), row + 1, column + 1)
print("%s now reads %r; its first cell reads %r" % (word, description, cell.name))
check(description == expected, "%s is described as %r, not %r" % (word, description, expected))
check(cell.name == word[0], "the cell at row %d, column %d reads %r, not %r" % (row + 1, column + 1, cell.name,
                                                                              word[0]))
check(any(kind.endswith("accessible-description") and name == word and said == expected
          for kind, role, name, said in heard),
      "no description change of %s to %r was heard" % (word, expected))
check(any(kind.endswith("accessible-name") and role == "table cell" and name == word[0]
          for kind, role, name, said in heard),
      "no cell was heard changing its name to %r" % word[0])
if len(status) == 4:
    check(shown("Words placed") == "1", "Words placed reads %r after the word" % shown("Words placed"))
    check(status["Words placed"].queryValue().currentValue == 1, "Words placed has not the value 1")
with open(artifacts + "/screen-reader-events.txt", "w") as log:
    for event in heard:
        log.write("%s | %s | %s | %s\n" % event)
sys.exit(1 if failures else 0)
