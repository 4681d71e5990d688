// Compiled into every test executable: a test run straight from the shell, not only under CTest, finds
// content/ and the source tree, and draws and plays into nothing. A value set in the environment wins.
#include <cstdlib>

namespace {

const bool kSourceTreeSet = [] {
    setenv("QUILL_SOURCE_DIR", QUILL_SOURCE_TREE, 0);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();

}  // namespace
