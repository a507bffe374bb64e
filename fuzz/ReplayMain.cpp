// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a fuzz target's entry point over every file of the folders (or the
// files) named on the command line, in name order. Built with the normal
// compiler, it keeps every input the fuzzer ever found a fault with, and
// the corpus inputs, in the ordinary test run: a fault once fixed stays fixed.

#include "FuzzSupport.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

namespace fs = std::filesystem;

int main(int argc, char **argv)
{
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        const fs::path named(argv[i]);
        if (fs::is_directory(named)) {
            for (const fs::directory_entry &entry : fs::recursive_directory_iterator(named)) {
                if (entry.is_regular_file())
                    inputs.push_back(entry.path());
            }
        } else if (fs::is_regular_file(named)) {
            inputs.push_back(named);
        } else {
            std::cerr << "No such input file or folder: " << named << '\n';
            return 2;
        }
    }
    if (inputs.empty()) {
        // An empty corpus would pass without testing anything.
        std::cerr << "No inputs to run.\n";
        return 2;
    }
    std::sort(inputs.begin(), inputs.end());
    for (const fs::path &input : inputs) {
        std::ifstream file(input, std::ios::binary);
        if (!file) {
            std::cerr << "Cannot read " << input << '\n';
            return 2;
        }
        const std::vector<char> content{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        // Named before it runs: a crash then shows which input caused it.
        std::cout << input.filename().string() << std::endl;
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(content.data()), content.size());
    }
    std::cout << inputs.size() << " inputs ran without a fault\n";
    return 0;
}
