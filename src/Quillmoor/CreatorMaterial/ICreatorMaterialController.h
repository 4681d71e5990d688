#pragma once

#include <cstdint>
#include <string>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/Vector3.h"

namespace Tarnwick::Quillmoor::CreatorMaterial {

// The creator-material gain flows. Not bound until creator materials land.
class ICreatorMaterialController {
public:
    virtual ~ICreatorMaterialController() = default;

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
