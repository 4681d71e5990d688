#pragma once

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

// Unlocks the tasks the player has become eligible for. Does nothing until the feature is built.
class EnsureEligibleTaskUnlocks {
public:
    virtual ~EnsureEligibleTaskUnlocks() = default;

    virtual void Execute() {}
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
