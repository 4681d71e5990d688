// Compiled into every test executable: a test run straight from the shell, not only under CTest, finds
// content/ and the source tree. A value set in the environment wins.
#include <cstdlib>

namespace {

const bool kSourceTreeSet = [] {
    setenv("QUILL_SOURCE_DIR", QUILL_SOURCE_TREE, 0);
    return true;
}();

}  // namespace
