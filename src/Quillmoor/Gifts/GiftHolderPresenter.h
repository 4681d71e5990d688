#pragma once

#include "Platform/Engine/Component.h"

namespace Tarnwick::Quillmoor::Gifts {

// The main screen's holder of received gifts. A scene placeholder until its feature lands.
class GiftHolderPresenter : public Platform::Engine::Component {};

}  // namespace Tarnwick::Quillmoor::Gifts
