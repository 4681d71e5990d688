#pragma once

#include <any>
#include <string>

namespace Tarnwick::Quillmoor::UI {

// One popup waiting in the queue: its object's name and what its presentable is given.
struct PopupQueueEntry {
    std::string PopupName;
    std::any Payload;
};

}  // namespace Tarnwick::Quillmoor::UI
