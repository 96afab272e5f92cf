# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the total instruction count of a callgrind output file and prints it
# per puzzle. Run with -DCALLGRIND_OUT=<file> -DPUZZLES=<count>.
file(STRINGS ${CALLGRIND_OUT} totals REGEX "^(summary|totals):")
list(GET totals 0 line)
string(REGEX MATCH "[0-9]+" instructions "${line}")
math(EXPR per_puzzle "${instructions} / ${PUZZLES}")
message(STATUS "GeneratePuzzle: ${instructions} instructions for ${PUZZLES} puzzles, ${per_puzzle} per puzzle")
