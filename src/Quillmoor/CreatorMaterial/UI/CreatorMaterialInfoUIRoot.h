/*
 * Declares a screen with fixed content: its texts and icon come from the template, and the close
 * button is the one part it keeps a reference to.
 */
#pragma once

#include <string_view>

#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/Button.h"
#include "Quillmoor/CreatorMaterial/UI/CreatorMaterialInfoUIHandle.h"
#include "Quillmoor/UI/Core/UIRootBase.h"

namespace Tarnwick::Quillmoor::CreatorMaterial {

// What creator materials are for; closes on its close button or the back key.
class CreatorMaterialInfoUIRoot final : public Tarnwick::UI::UIRootBase<CreatorMaterialInfoUIHandle> {
public:
    static constexpr std::string_view TypeName = "CreatorMaterialInfoUIRoot";

    Platform::Engine::ObjectRef<Platform::Ui::Button> CloseButton;

    CreatorMaterialInfoUIRoot() = default;
    CreatorMaterialInfoUIRoot(const CreatorMaterialInfoUIRoot&) = default;

protected:
    // Nothing to fill in, since the handle carries no data and the texts are localized by the
    // template.
    void Init() override {}
    [[nodiscard]] Platform::Async::Task<> Idle(Platform::Async::CancellationToken ct) override;
    void HandleAndroidBackButtonPressed() override;
};

}  // namespace Tarnwick::Quillmoor::CreatorMaterial
