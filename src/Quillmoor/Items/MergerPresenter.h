#pragma once

#include "Platform/Engine/Component.h"

namespace Tarnwick::Quillmoor::Items {

// The merge feedback on the board. A scene placeholder until its feature lands.
class MergerPresenter : public Platform::Engine::Component {};

}  // namespace Tarnwick::Quillmoor::Items
