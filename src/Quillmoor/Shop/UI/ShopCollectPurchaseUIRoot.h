#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/Shop/UI/ShopCollectPurchaseUIHandle.h"
#include "Quillmoor/UI/Core/UIRootBase.h"

namespace Platform::Ui {
class Button;
class HorizontalLayoutGroup;
class Image;
class RectTransform;
}  // namespace Platform::Ui

namespace Tarnwick::Quillmoor::Shop {

class AnimatedCollectingResourcePresenter;
class ShopCollectPurchaseItemPresenter;

// What a purchase paid out, in up to two rows; the collect button sends the resources as swarms into their
// counters and each bought item, one copy per unit, into a glowing spot. The back key does nothing here.
class ShopCollectPurchaseUIRoot final : public Tarnwick::UI::UIRootBase<ShopCollectPurchaseUIHandle> {
public:
    static constexpr std::string_view TypeName = "ShopCollectPurchaseUIRoot";
    static constexpr std::string_view TemplateKey = "UIRoots/ShopCollectPurchaseUIRoot.prefab";
    static constexpr std::string_view TitleTerm = "Popups/Shop/Collect/Title";
    static constexpr std::string_view CollectTerm = "Popups/Shop/Collect/Button";

    ShopCollectPurchaseUIRoot() = default;
    ShopCollectPurchaseUIRoot(const ShopCollectPurchaseUIRoot&) = default;

    // "Background" and "Content" with "Title", the counters "Energy", "Coins" and "Gems" (each "Icon" and
    // "Amount"), "FirstItemRow", "SecondItemRow", "TargetGlow", "Target" and "CollectButton".
    static void RegisterTemplate();
    // The row (0 or 1) of the entry made after `made` others, of `count` entries.
    [[nodiscard]] static int RowOf(int made, int count);

    Platform::Engine::ObjectRef<Platform::Ui::Button> CollectButton;
    Platform::Engine::ObjectRef<AnimatedCollectingResourcePresenter> EnergyResourcePresenter;
    Platform::Engine::ObjectRef<AnimatedCollectingResourcePresenter> CoinsResourcePresenter;
    Platform::Engine::ObjectRef<AnimatedCollectingResourcePresenter> GemsResourcePresenter;
    Platform::Engine::ObjectRef<ShopCollectPurchaseItemPresenter> ItemTemplate;
    Platform::Engine::ObjectRef<Platform::Ui::HorizontalLayoutGroup> FirstItemRow;
    Platform::Engine::ObjectRef<Platform::Ui::HorizontalLayoutGroup> SecondItemRow;
    float ResourcesStaggeredLaunchDelay = 0.5F;
    Platform::Engine::ObjectRef<Platform::Ui::RectTransform> SingleItemTargetLocation;
    Platform::Engine::ObjectRef<Platform::Ui::RectTransform> SingleItemTargetLocationGlow;
    float CollectButtonDisappearDuration = 0.3F;
    float SingleItemTargetGlowAppearDuration = 0.2F;
    float SingleItemTargetGlowDisappearDuration = 0.2F;
    float SingleItemStaggeredLaunchDelay = 0.3F;
    float SingleItemStaggeredAmountLaunchDelay = 0.1F;
    float SingleItemFlyDuration = 1.0F;
    float SingleItemFlyScale = 2.0F;

protected:
    void Init() override;
    [[nodiscard]] Platform::Async::Task<> Idle(Platform::Async::CancellationToken ct) override;
    [[nodiscard]] Platform::Async::Task<> Hide(Platform::Async::CancellationToken ct) override;
    void HandleAndroidBackButtonPressed() override {}

private:
    struct State {
        Tarnwick::Common::Option<ShopCollectPurchaseItemPresenter*> energy;
        Tarnwick::Common::Option<ShopCollectPurchaseItemPresenter*> coins;
        Tarnwick::Common::Option<ShopCollectPurchaseItemPresenter*> gems;
        std::vector<std::pair<ShopCollectPurchaseItemPresenter*, int32_t>> items;
        std::vector<Platform::Async::Task<>> flights;
    };

    ShopCollectPurchaseItemPresenter* MakeEntry(int made, int count);
    Platform::Async::Task<> Fly(Platform::Ui::Image& copy, Platform::Async::CancellationToken ct);
    Platform::Async::Task<> EndFlights(Platform::Async::CancellationToken ct);

    Platform::Engine::RuntimeOnly<State> state_;
};

}  // namespace Tarnwick::Quillmoor::Shop
