/*
 * Declares the advertisement popup, whose template builder fills the public references and whose
 * protected overrides use them while it is open. The result type is only forward declared, as the
 * popup passes it by pointer.
 */
#pragma once

#include <string_view>

#include "Platform/Core/CompositeDisposable.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/UI/Core/UIRootWithResultBase.h"
#include "Quillmoor/VIP/UI/VIPAdvertisementUIHandle.h"

namespace Platform::Localization {
class LocalizationParamsManager;
}
namespace Platform::Ui {
class Button;
}

namespace Tarnwick::Quillmoor::VIP {

class VIPAdvertisementUIResult;

// Tells a player without a pass what it gives; proceed leads to the purchase screen.
class VIPAdvertisementUIRoot final
    : public Tarnwick::UI::UIRootWithResultBase<VIPAdvertisementUIHandle, const VIPAdvertisementUIResult*> {
public:
    static constexpr std::string_view TypeName = "VIPAdvertisementUIRoot";
    // The key RegisterTemplate checks and registers under; a lookup has to use this same string.
    static constexpr std::string_view TemplateKey = "UIRoots/VIPAdvertisementUIRoot.prefab";

    VIPAdvertisementUIRoot() = default;
    VIPAdvertisementUIRoot(const VIPAdvertisementUIRoot&) = default;

    // "Background" and "Content" with "Crown", "Title", the perk lines "Gems", "BackpackSlots" and
    // "MaxEnergy", "ProceedButton" and "CloseButton".
    static void RegisterTemplate();

    // IdleWithResult throws if this or CloseButton is unset.
    Platform::Engine::ObjectRef<Platform::Ui::Button> ProceedButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> CloseButton;
    // This and the next two receive the gems, backpack slots and energy amounts whenever the
    // active config is delivered.
    Platform::Engine::ObjectRef<Platform::Localization::LocalizationParamsManager> GemsParamManager;
    Platform::Engine::ObjectRef<Platform::Localization::LocalizationParamsManager> BackpackSlotsParamManager;
    Platform::Engine::ObjectRef<Platform::Localization::LocalizationParamsManager> MaxEnergyParamManager;

protected:
    void Init() override;
    [[nodiscard]] Platform::Async::Task<const VIPAdvertisementUIResult*> IdleWithResult(
        Platform::Async::CancellationToken ct) override;
    void HandleAndroidBackButtonPressed() override;
    void OnDestroy() override;

private:
    // Holds the active config subscription: Init starts it afresh and OnDestroy disposes it.
    Platform::Engine::RuntimeOnly<Platform::CompositeDisposable> subscriptions_;
};

}  // namespace Tarnwick::Quillmoor::VIP
