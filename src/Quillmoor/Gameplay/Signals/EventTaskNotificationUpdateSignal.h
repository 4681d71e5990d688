#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::Gameplay::Signals {

// How many live-event tasks can be claimed now, for the events button's badge.
class EventTaskNotificationUpdateSignal {
public:
    explicit EventTaskNotificationUpdateSignal(int32_t completeCount) : completeCount_(completeCount) {}

    [[nodiscard]] int32_t CompleteCount() const { return completeCount_; }

private:
    int32_t completeCount_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Signals
