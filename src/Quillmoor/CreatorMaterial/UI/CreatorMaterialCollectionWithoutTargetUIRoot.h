/*
 * Declares a screen whose parts are public references, wired by the template builder before Init
 * reads them. The handle supplies the material's name, currency id and amount; Idle and the back
 * key handler share the button.
 */
#pragma once

#include <string>
#include <string_view>

#include "Platform/Engine/ObjectRef.h"
#include "Platform/Localization/LocalizationParamsManager.h"
#include "Platform/Ui/Button.h"
#include "Quillmoor/CreatorMaterial/UI/CreatorMaterialCollectionWithoutTargetUIHandle.h"
#include "Quillmoor/PlayerResources/UI/SimpleResourcePresenter.h"
#include "Quillmoor/UI/Core/UIRootBase.h"

namespace Tarnwick::Quillmoor::CreatorMaterial {

// The gained material when no creator on the board takes it; a tap anywhere (or the back key) closes it.
class CreatorMaterialCollectionWithoutTargetUIRoot final
    : public Tarnwick::UI::UIRootBase<CreatorMaterialCollectionWithoutTargetUIHandle> {
public:
    static constexpr std::string_view TypeName = "CreatorMaterialCollectionWithoutTargetUIRoot";

    // Both the wait in Idle and the back key go through this one button.
    Platform::Engine::ObjectRef<Platform::Ui::Button> FullScreenButton;
    Platform::Engine::ObjectRef<SimpleResourcePresenter> ResourcePresenter;
    Platform::Engine::ObjectRef<Platform::Localization::LocalizationParamsManager> LocalizationParameters;
    // The name of the parameter that receives the material's localized name. It has to match the
    // placeholder in the title's term; the builder sets it to MATERIALNAME.
    std::string CreatorMaterialNameParameterId;

    CreatorMaterialCollectionWithoutTargetUIRoot() = default;
    CreatorMaterialCollectionWithoutTargetUIRoot(const CreatorMaterialCollectionWithoutTargetUIRoot&) =
        default;

protected:
    void Init() override;
    [[nodiscard]] Platform::Async::Task<> Idle(Platform::Async::CancellationToken ct) override;
    void HandleAndroidBackButtonPressed() override;
};

}  // namespace Tarnwick::Quillmoor::CreatorMaterial
