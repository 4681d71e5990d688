#pragma once

#include <string>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"

namespace Platform::Ui {
class Image;
}

namespace Tarnwick::Quillmoor::TownMap {

// A small pin on a house for one of its house-warming chains; the house shows and paints it.
class HouseWarmingPinPresenter : public Platform::Engine::Component {
public:
    std::string TaskChainType;
    Platform::Engine::ObjectRef<Platform::Ui::Image> CharacterImage;
};

}  // namespace Tarnwick::Quillmoor::TownMap
