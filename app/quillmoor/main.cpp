// The game. Grows with the engine and game layers.
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    long frames = -1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            frames = std::strtol(argv[++i], nullptr, 10);
        }
    }
    for (long frame = 0; frames < 0 || frame < frames; ++frame) {
        if (frames < 0) break;
    }
    return 0;
}
