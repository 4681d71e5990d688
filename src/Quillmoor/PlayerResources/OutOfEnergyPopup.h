#pragma once

#include <any>

#include "Platform/Async/Task.h"
#include "Platform/Engine/Component.h"
#include "Quillmoor/UI/Core/IPresentable.h"

namespace Tarnwick::Quillmoor::PlayerResources {

// The popup shown when energy runs out. Until its feature lands a queued showing says so and ends at once,
// without opening anything, so the popup queue goes on.
class OutOfEnergyPopup : public Platform::Engine::Component, public UI::IPresentable<> {
public:
    [[nodiscard]] Platform::Async::Task<> Present(std::any payload) override;
};

}  // namespace Tarnwick::Quillmoor::PlayerResources
