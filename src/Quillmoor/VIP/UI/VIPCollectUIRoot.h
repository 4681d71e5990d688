#pragma once

#include <cstdint>
#include <string_view>

#include "Common/Option/Option.h"
#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/UI/Core/UIRootBase.h"
#include "Quillmoor/VIP/UI/VIPCollectUIHandle.h"

namespace Platform::Ui {
class Button;
class RectTransform;
}  // namespace Platform::Ui
namespace Tarnwick::Quillmoor::Shop {
class AnimatedCollectingResourcePresenter;
class ShopCollectPurchaseItemPresenter;
}  // namespace Tarnwick::Quillmoor::Shop

namespace Tarnwick::Quillmoor::VIP {

// The pass's daily gems: one entry with the amount, and the collect button that counts them into the gems
// counter. The back key does nothing here.
class VIPCollectUIRoot final : public Tarnwick::UI::UIRootBase<VIPCollectUIHandle> {
public:
    static constexpr std::string_view TypeName = "VIPCollectUIRoot";
    static constexpr std::string_view TemplateKey = "UIRoots/VIPCollectUIRoot.prefab";
    static constexpr std::string_view TitleTerm = "Popups/VIP/Collect/Title";
    static constexpr std::string_view CollectTerm = "Popups/VIP/Collect/Button";

    VIPCollectUIRoot() = default;
    VIPCollectUIRoot(const VIPCollectUIRoot&) = default;

    // "Background" and "Content" with "Title", "Icons/Crown" as "Crown", the counter "Gems" ("Icon" and
    // "Amount"), "Items" holding the entry, and "CollectButton".
    static void RegisterTemplate();

    Platform::Engine::ObjectRef<Shop::ShopCollectPurchaseItemPresenter> ItemTemplate;
    Platform::Engine::ObjectRef<Platform::Ui::RectTransform> ItemsTransform;
    Platform::Engine::ObjectRef<Shop::AnimatedCollectingResourcePresenter> GemsResourcePresenter;
    Platform::Engine::ObjectRef<Platform::Ui::Button> CollectButton;
    float ResourcesStaggeredLaunchDelay = 0.5F;
    float CollectButtonDisappearDuration = 0.3F;

protected:
    void Init() override;
    [[nodiscard]] Platform::Async::Task<> Idle(Platform::Async::CancellationToken ct) override;
    void HandleAndroidBackButtonPressed() override {}

private:
    [[nodiscard]] int32_t Collected() const;

    Platform::Engine::ObjectRef<Shop::ShopCollectPurchaseItemPresenter> gemsItemPresenter;
};

}  // namespace Tarnwick::Quillmoor::VIP
