#pragma once

#include <cstdint>
#include <string>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/Vector3.h"

namespace Tarnwick::Quillmoor::CreatorMaterial {

// The creator-material gain flows: where a gained material goes and what the player sees of it.
class ICreatorMaterialController {
public:
    virtual ~ICreatorMaterialController() = default;

    // Records (transaction), stores and presents a gain from the board or a reward. From a source position
    // the material flies to its creator's info bar; without one it is shown full screen.
    virtual Platform::Async::Task<> OnCreatorCurrencyGained(
        std::string creatorMaterialId, int32_t amount, std::string reason,
        Platform::Async::CancellationToken ct,
        Tarnwick::Common::Option<Platform::Engine::Vector3> startPosition,
        Tarnwick::Common::Option<std::string> sourceItemId) = 0;
    // Presents a gain already stored (task rewards) without adding the amount again.
    virtual Platform::Async::Task<> ShowCreatorMaterialGainedFlow(
        std::string creatorMaterialId, int32_t amount, Platform::Async::CancellationToken ct,
        Tarnwick::Common::Option<Platform::Engine::Vector3> startPosition) = 0;

protected:
    ICreatorMaterialController() = default;
    ICreatorMaterialController(const ICreatorMaterialController&) = default;
    ICreatorMaterialController& operator=(const ICreatorMaterialController&) = default;
};

}  // namespace Tarnwick::Quillmoor::CreatorMaterial
