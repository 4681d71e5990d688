// Seeds a returning player's save for end-to-end runs: `e2e_seed_board DATA_DIR SLOT=ID...` writes a board
// holding each ID at its SLOT (0-125), every other slot empty.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <string>

#include "Support/SaveSeeder.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s DATA_DIR [SLOT=ID]...\n", argv[0]);
        return 2;
    }
    std::map<int, std::string> items;
    for (int i = 2; i < argc; ++i) {
        const std::string entry = argv[i];
        const auto equals = entry.find('=');
        char* end = nullptr;
        const long slot = equals == std::string::npos ? -1 : std::strtol(entry.c_str(), &end, 10);
        if (equals == std::string::npos || end != entry.c_str() + equals || slot < 0 || slot > 125) {
            std::fprintf(stderr, "not SLOT=ID with a slot of 0-125: %s\n", entry.c_str());
            return 2;
        }
        items[static_cast<int>(slot)] = entry.substr(equals + 1);
    }
    try {
        Platform::Testing::SaveSeeder::Seed(argv[1], Platform::Testing::SaveSeeder::WithBoard(items));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "seeding failed: %s\n", error.what());
        return 1;
    }
    return 0;
}
