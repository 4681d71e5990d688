#pragma once

#include <cstdint>

#include "Common/Option/Option.h"
#include "Platform/Core/Event.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"

namespace Tarnwick::Quillmoor::PlayerLevel {

class IPlayerLevelController : public IPlayerLevelAggregate {
public:
    // Raised with the new level after each level-up.
    [[nodiscard]] virtual Platform::Event<int32_t>& LevelUp() = 0;
    // Cuts saved experience to one below the next requirement when it already suffices.
    virtual void AdjustExcessiveExperience() = 0;
    [[nodiscard]] virtual bool HasReachedRequiredExperienceToLevelUp() const = 0;
    // The forced requirement when set, else the table's row for the next level; int32 max (logged) without
    // one.
    [[nodiscard]] virtual int32_t GetRequiredExperienceForNextLevel() const = 0;
    // At most one level per call.
    virtual bool TryLevelUp() = 0;
    virtual void ForceNextLevelRequiredExperience(Tarnwick::Common::Option<int32_t> experience) = 0;
};

}  // namespace Tarnwick::Quillmoor::PlayerLevel
