#pragma once

#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Board/IBubbleController.h"

namespace Tarnwick::Quillmoor::Board {

// Until bubbles are built: merges count towards nothing.
class NoBubbleController final : public IBubbleController {
public:
    using Interfaces = Platform::Di::Interfaces<IBubbleController>;

    void HandleItemsMerged(const Gameplay::Data::IItemData& /*itemData*/) override {}
};

}  // namespace Tarnwick::Quillmoor::Board
