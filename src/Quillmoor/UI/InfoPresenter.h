#pragma once

#include "Platform/Engine/Component.h"

namespace Tarnwick::Quillmoor::UI {

// The main screen's info bar for the selected item. A scene placeholder until its feature lands.
class InfoPresenter : public Platform::Engine::Component {};

}  // namespace Tarnwick::Quillmoor::UI
