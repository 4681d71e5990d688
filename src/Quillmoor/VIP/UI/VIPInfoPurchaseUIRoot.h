#pragma once

#include <string_view>

#include "Platform/Core/CompositeDisposable.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/UI/Core/UIRootWithResultBase.h"
#include "Quillmoor/VIP/UI/VIPInfoPurchaseUIHandle.h"
#include "Quillmoor/VIP/UI/VIPInfoPurchaseUIResult.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::Localization {
class LocalizationParamsManager;
}
namespace Platform::Ui {
class Button;
}
namespace Tarnwick::Time::UI {
class LocalizedDeadlinePresenter;
}

namespace Tarnwick::Quillmoor::VIP {

// The pass's purchase screen: what it gives under the settings in force, its price, and while a pass runs
// its countdown. A failed purchase leaves it open for another try; closing it gives Failure.
class VIPInfoPurchaseUIRoot final
    : public Tarnwick::UI::UIRootWithResultBase<VIPInfoPurchaseUIHandle, VIPInfoPurchaseUIResult> {
public:
    static constexpr std::string_view TypeName = "VIPInfoPurchaseUIRoot";
    static constexpr std::string_view TemplateKey = "UIRoots/VIPInfoPurchaseUIRoot.prefab";

    VIPInfoPurchaseUIRoot() = default;
    VIPInfoPurchaseUIRoot(const VIPInfoPurchaseUIRoot&) = default;

    // "Background" and "Content" with "Crown", "Title", the perk lines "Gems", "BackpackSlots", "MaxEnergy"
    // and "GemsTotal", "ActiveContainer" with "ActiveDeadline", "PurchaseButton" and "ExitButton".
    static void RegisterTemplate();

    Platform::Engine::ObjectRef<Platform::Ui::Button> PurchaseButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> ExitButton;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> ActiveContainer;
    Platform::Engine::ObjectRef<Time::UI::LocalizedDeadlinePresenter> ActiveDeadline;
    Platform::Engine::ObjectRef<Platform::Localization::LocalizationParamsManager> GemsParamManager;
    Platform::Engine::ObjectRef<Platform::Localization::LocalizationParamsManager> BackpackSlotsParamManager;
    Platform::Engine::ObjectRef<Platform::Localization::LocalizationParamsManager> MaxEnergyParamManager;
    Platform::Engine::ObjectRef<Platform::Localization::LocalizationParamsManager> GemsTotalParamManager;
    Platform::Engine::ObjectRef<Platform::Localization::LocalizationParamsManager> PriceParamManager;

protected:
    void Init() override;
    [[nodiscard]] Platform::Async::Task<VIPInfoPurchaseUIResult> IdleWithResult(
        Platform::Async::CancellationToken ct) override;
    void HandleAndroidBackButtonPressed() override;
    void OnDestroy() override;

private:
    Platform::Engine::RuntimeOnly<Platform::CompositeDisposable> subscriptions_;
};

}  // namespace Tarnwick::Quillmoor::VIP
