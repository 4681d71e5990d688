/*
 * Declares the screen that shows the upgraded generator: public widget references for the picture
 * and texts, plus overrides of the base class hooks for setup, waiting and the back key.
 */
#pragma once

#include <string_view>

#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/CreatorMaterial/UI/CreatorMaterialUpgradeUIHandle.h"
#include "Quillmoor/UI/Core/UIRootBase.h"

namespace Tarnwick::Quillmoor::CreatorMaterial {

// The upgraded generator with one line per improvement; a tap anywhere (or the back key) closes it.
class CreatorMaterialUpgradeUIRoot final : public Tarnwick::UI::UIRootBase<CreatorMaterialUpgradeUIHandle> {
public:
    static constexpr std::string_view TypeName = "CreatorMaterialUpgradeUIRoot";

    // The defaulted constructor assigns none of these references, so they are usable only once
    // something else has filled them in.
    Platform::Engine::ObjectRef<Platform::Ui::Button> FullScreenButton;
    Platform::Engine::ObjectRef<Platform::Ui::Image> CreatorImage;
    Platform::Engine::ObjectRef<Platform::Ui::Text> ItemNameText;
    Platform::Engine::ObjectRef<Platform::Ui::Text> MaxCapacityText;
    Platform::Engine::ObjectRef<Platform::Ui::Text> HigherLevelItemsText;
    Platform::Engine::ObjectRef<Platform::Ui::Text> FasterRechargeText;

    CreatorMaterialUpgradeUIRoot() = default;
    CreatorMaterialUpgradeUIRoot(const CreatorMaterialUpgradeUIRoot&) = default;

protected:
    void Init() override;
    [[nodiscard]] Platform::Async::Task<> Idle(Platform::Async::CancellationToken ct) override;
    // The back key has its own hook because it does not arrive as a click on FullScreenButton.
    void HandleAndroidBackButtonPressed() override;
};

}  // namespace Tarnwick::Quillmoor::CreatorMaterial
