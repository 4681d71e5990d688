#pragma once

#include "Platform/Engine/Component.h"

namespace Tarnwick::Quillmoor::Items {

// The item details panel. A scene placeholder until its feature lands.
class ItemInfo : public Platform::Engine::Component {};

}  // namespace Tarnwick::Quillmoor::Items
