// SPDX-License-Identifier: GPL-3.0-or-later
// qrv-encode WORDS.txt OUT.qrv
// Writes a word list (one upper-case word a line, blank lines and lines
// starting with '#' ignored) in the dictionary's four-bit letter code,
// ending with the end marker. Refuses any word with a character other than
// the letters A to Z, so a bad list never becomes a damaged dictionary.
#include "DictionaryLoader.h"

#include <fstream>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: qrv-encode WORDS.txt OUT.qrv\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "qrv-encode: cannot read " << argv[1] << '\n';
        return 1;
    }
    std::vector<std::string> words;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line.front() == '#')
            continue;
        for (const char letter : line) {
            if (letter < 'A' || letter > 'Z') {
                std::cerr << "qrv-encode: " << argv[1] << ':' << number
                          << ": only the letters A to Z may stand in a word\n";
                return 1;
            }
        }
        words.push_back(line);
    }
    const std::string bytes = quorvane::EncodeWords(words);
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::cerr << "qrv-encode: cannot write " << argv[2] << '\n';
        return 1;
    }
    return 0;
}
