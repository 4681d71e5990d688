#pragma once

#include <cstdint>
#include <memory>

#include "Common/Option/Option.h"
#include "Quillmoor/Teams/ITeamsConfig.h"

namespace Tarnwick::Quillmoor::Teams {

class TeamsConfigOptionExtensions {
public:
    static constexpr int32_t DefaultUnlockLevel = 12;

    TeamsConfigOptionExtensions() = delete;

    // The configured unlock level; without a configuration teams open at the default level.
    [[nodiscard]] static int32_t GetUnlockLevel(
        const Tarnwick::Common::Option<std::shared_ptr<ITeamsConfig>>& teamsConfig) {
        const auto config = teamsConfig.GetOrElse(nullptr);
        return config ? config->UnlockLevel() : DefaultUnlockLevel;
    }
};

}  // namespace Tarnwick::Quillmoor::Teams
