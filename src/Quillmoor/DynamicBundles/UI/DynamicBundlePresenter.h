#pragma once

#include <memory>
#include <string>

#include "Common/Option/Option.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/Shop/UI/IShopUnitView.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::Localization {
class Localize;
}
namespace Platform::Ui {
class Button;
class HorizontalLayoutGroup;
class Image;
class Text;
}  // namespace Platform::Ui
namespace Tarnwick::Time {
class ITimeController;
}
namespace Tarnwick::Quillmoor::Items {
class ItemSpriteCatalog;
}
namespace Tarnwick::Quillmoor::Shop {
class ShopAggregate;
}
namespace Tarnwick::Quillmoor::UI {
class SpriteCatalog;
}
namespace Tarnwick::Quillmoor::UIBlock {
class IUIBlockController;
}

namespace Tarnwick::Quillmoor::DynamicBundles {

class DynamicBundleItemPresenter;
class IDynamicBundle;
class IDynamicBundleController;

// One dynamic bundle: its tier picture and title, coins, gems, items, price and countdown; its buy button
// buys it through the dynamic bundle controller. The bundles popup and the shop page's slots use it.
class DynamicBundlePresenter final : public Platform::Engine::Component, public Shop::IShopUnitView {
public:
    static constexpr const char* EndedTimerText = "--:--:--";

    DynamicBundlePresenter() = default;
    DynamicBundlePresenter(const DynamicBundlePresenter&) = default;

    Platform::Engine::ObjectRef<Platform::Ui::Text> TimerLabel;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> GemsDisplay;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> CoinsDisplay;
    Platform::Engine::ObjectRef<Platform::Ui::Text> GemsAmountLabel;
    Platform::Engine::ObjectRef<Platform::Ui::Text> CoinsAmountLabel;
    Platform::Engine::ObjectRef<Platform::Ui::Button> BuyButton;
    Platform::Engine::ObjectRef<Platform::Ui::Text> BuyButtonLabel;
    Platform::Engine::ObjectRef<Platform::Ui::Image> TierImage;
    Platform::Engine::ObjectRef<Platform::Ui::HorizontalLayoutGroup> FirstItemRow;
    Platform::Engine::ObjectRef<Platform::Ui::HorizontalLayoutGroup> SecondItemRow;
    Platform::Engine::ObjectRef<DynamicBundleItemPresenter> ItemPresenterTemplate;
    // The game context's catalogs when the template sets none.
    std::shared_ptr<Items::ItemSpriteCatalog> ItemSpriteCatalog;
    std::shared_ptr<UI::SpriteCatalog> ResourceSpriteCatalog;
    std::shared_ptr<UI::SpriteCatalog> TierImageSpriteCatalog;
    Platform::Engine::ObjectRef<Platform::Localization::Localize> TitleLabel;
    std::string TitleTermTier1 = "Popups/DynamicBundles/Tier1";
    std::string TitleTermTier2 = "Popups/DynamicBundles/Tier2";
    std::string TitleTermTier3 = "Popups/DynamicBundles/Tier3";
    std::string TitleTermTier4 = "Popups/DynamicBundles/Tier4";
    std::string TitleTermTier5 = "Popups/DynamicBundles/Tier5";
    std::string TitleTermTier6 = "Popups/DynamicBundles/Tier6";

    void Setup(std::shared_ptr<const IDynamicBundle> bundle,
               std::shared_ptr<IDynamicBundleController> controller,
               std::shared_ptr<Time::ITimeController> clock,
               std::shared_ptr<Shop::ShopAggregate> shopAggregate,
               std::shared_ptr<UIBlock::IUIBlockController> uiBlockController);
    void Hide();

    // The unit handed to a view changes nothing: the bundle names its own.
    void Setup(std::shared_ptr<Shop::ShopDataVariables> /*shopData*/) override {}
    // A tap of the buy button, then the bundle's purchase under a blocking input block.
    [[nodiscard]] Platform::Async::Task<Shop::ShopUnitViewResult> WaitForPurchaseAttempt(
        Platform::Async::CancellationToken ct) override;

    [[nodiscard]] const Tarnwick::Common::Option<std::shared_ptr<const IDynamicBundle>>& DisplayedBundle()
        const {
        return displayedBundle_;
    }
    // The title term of a tier: its own for 2 to 6, the first one's for any other.
    [[nodiscard]] const std::string& TitleTermOf(int32_t tier) const;

private:
    void ShowItems(const IDynamicBundle& bundle);
    static Platform::Async::Task<> RunCountdown(Platform::Engine::ObjectRef<DynamicBundlePresenter> view,
                                                std::shared_ptr<Time::ITimeController> clock,
                                                Platform::Async::CancellationToken ct);

    Tarnwick::Common::Option<std::shared_ptr<const IDynamicBundle>> displayedBundle_;
    Tarnwick::Common::Option<std::shared_ptr<IDynamicBundleController>> dynamicBundleController_;
    Tarnwick::Common::Option<std::shared_ptr<UIBlock::IUIBlockController>> uiBlockController_;
    // Ends the running countdown when the view shows another bundle.
    int countdownGeneration_ = 0;
};

}  // namespace Tarnwick::Quillmoor::DynamicBundles
