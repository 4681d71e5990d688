#pragma once

#include <string>
#include <vector>

namespace Platform::Dialogue {

// A line as the views get it: its id, its whole text in the runner's language (speaker, colon and words as
// the script writes them) and the values its inline expressions gave, in order.
struct Line {
    std::string Id;
    std::string Text;
    std::vector<std::string> Substitutions;
};

// One answer of a choice; `Index` is what the selection callback is given for it.
struct DialogueOption {
    Platform::Dialogue::Line Line;
    int Index = 0;
};

}  // namespace Platform::Dialogue
