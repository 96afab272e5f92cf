# SPDX-License-Identifier: GPL-3.0-or-later
"""The keys that solve a puzzle, word by word, as a keyboard player presses them.

Reads the puzzle as quorvane-puzzle prints it from standard input and prints
one line per word, in list order: the word, its row and column (from 1), its
direction ("across" or "down") and the xdotool key names that focus its tile
(Home, Right past whole list columns, Down within one), lift it onto the
board cursor, turn it if it runs down, take it to its first cell and drop it
there. The board cursor starts on the first cell and is then the cell of the
last drop.
"""
import sys

lines = sys.stdin.read().split("\n")
grid = lines[1:18]
words = lines[18].split()[1:]
order = sorted(words, key=lambda w: (len(w), w))


def runs(word):
    """Where the word runs in the solution: (row, column, across) from 0."""
    for r, row in enumerate(grid):
        for c in range(17):
            if row[c:c + len(word)] == word and (c == 0 or row[c - 1] == ".") and \
                    (c + len(word) == 17 or row[c + len(word)] == "."):
                yield r, c, True
    for c in range(17):
        column = "".join(row[c] for row in grid)
        for r in range(17):
            if column[r:r + len(word)] == word and (r == 0 or column[r - 1] == ".") and \
                    (r + len(word) == 17 or column[r + len(word)] == "."):
                yield r, c, False


cursor = (0, 0)
taken = set()
for t, word in enumerate(order):
    r, c, across = next(place for place in runs(word) if place not in taken)
    taken.add((r, c, across))
    keys = ["Home"] + ["Right"] * (t // 17) + ["Down"] * (t % 17) + ["Return"]
    if not across:
        keys.append("space")
    dr, dc = r - cursor[0], c - cursor[1]
    keys += ["Down" if dr > 0 else "Up"] * abs(dr) + ["Right" if dc > 0 else "Left"] * abs(dc)
    keys.append("Return")
    cursor = (r, c)
    print(word, r + 1, c + 1, "across" if across else "down", " ".join(keys))
