/*
 * Declares a screen whose whole life is one wait: Idle watches both buttons, and the back button
 * handler goes through OkButton rather than closing anything itself.
 */
#pragma once

#include <string_view>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/Items/UI/ItemStarLevelTutorialUIHandle.h"
#include "Quillmoor/UI/Core/UIRootBase.h"

namespace Platform::Ui {
class Button;
}

namespace Tarnwick::Quillmoor::Items::UI {

// Explains star items once; OK, a tap on the backdrop or the back button dismiss it.
class ItemStarLevelTutorialUIRoot final : public Tarnwick::UI::UIRootBase<ItemStarLevelTutorialUIHandle> {
public:
    static constexpr std::string_view TypeName = "ItemStarLevelTutorialUIRoot";

    ItemStarLevelTutorialUIRoot() = default;
    ItemStarLevelTutorialUIRoot(const ItemStarLevelTutorialUIRoot&) = default;

    // Both references must be set before Idle runs; it throws std::logic_error when either is
    // missing.
    Platform::Engine::ObjectRef<Platform::Ui::Button> BackgroundButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> OkButton;

protected:
    // Empty because the handle carries no inputs to apply.
    void Init() override {}
    [[nodiscard]] Platform::Async::Task<> Idle(Platform::Async::CancellationToken ct) override;
    void HandleAndroidBackButtonPressed() override;
};

}  // namespace Tarnwick::Quillmoor::Items::UI
