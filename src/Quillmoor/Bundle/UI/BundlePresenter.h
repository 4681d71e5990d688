#pragma once

#include <memory>
#include <string>

#include "Common/Option/Option.h"
#include "Platform/Di/IInjectable.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Engine/Vector2.h"
#include "Quillmoor/Shop/UI/IShopUnitView.h"

namespace Platform::Engine {
class GameObject;
class Transform;
}  // namespace Platform::Engine
namespace Platform::Localization {
class Localize;
}
namespace Platform::Ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Ui
namespace Tarnwick::Time::UI {
class LocalizedDeadlinePresenter;
}
namespace Tarnwick::Quillmoor::Items {
class IItemSettingsAggregate;
}
namespace Tarnwick::Quillmoor::Shop {
class IShopManager;
class ShopAggregate;
}  // namespace Tarnwick::Quillmoor::Shop
namespace Tarnwick::Quillmoor::UI {
class IInfoManager;
class SpriteCatalog;
}  // namespace Tarnwick::Quillmoor::UI
namespace Tarnwick::Quillmoor::UIBlock {
class IUIBlockController;
}

namespace Tarnwick::Quillmoor::Bundle {

class IBundleController;
class IBundleDataConfig;

// The shop's card of a tiered bundle: the character, the title, the contents, the value, the price and the
// countdown; its purchase button buys the unit through the shop under a blocking input block.
class BundlePresenter final : public Platform::Engine::Component,
                              public Shop::IShopUnitView,
                              public Platform::Di::IInjectable {
public:
    static constexpr Platform::Engine::Vector2 CardSize{960, 420};
    static constexpr const char* BlockName = "WaitForPurchaseAttempt";

    BundlePresenter() = default;
    BundlePresenter(const BundlePresenter&) = default;

    // The card's template under `parent`, inactive.
    static Platform::Engine::GameObject& BuildTemplate(Platform::Engine::Transform& parent,
                                                       const std::string& name);

    // An inactive entry carrying a BundleItemPresenter.
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> ItemTemplate;
    Platform::Engine::ObjectRef<Time::UI::LocalizedDeadlinePresenter> DeadlinePresenter;
    // With the parameter "AMOUNT".
    Platform::Engine::ObjectRef<Platform::Localization::Localize> ValuePercentageTextComponent;
    Platform::Engine::ObjectRef<Platform::Localization::Localize> TitleTextCopmonent;
    Platform::Engine::ObjectRef<Platform::Ui::Image> CharacterImageComponent;
    Platform::Engine::ObjectRef<Platform::Ui::Text> PriceTextComponent;
    Platform::Engine::ObjectRef<Platform::Ui::RectTransform> ItemTray;
    Platform::Engine::ObjectRef<Platform::Ui::Button> PurchaseButton;

    // The game context's services; the block controller and the shop manager may be missing.
    void Inject(std::shared_ptr<IBundleController> bundleController,
                std::shared_ptr<Shop::ShopAggregate> shopAggregate,
                std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate,
                std::shared_ptr<UI::SpriteCatalog> bundleSpriteCatalog,
                std::shared_ptr<UI::SpriteCatalog> resourceSpriteCatalog,
                std::shared_ptr<UIBlock::IUIBlockController> uiBlockController,
                std::shared_ptr<Shop::IShopManager> shopManager,
                std::shared_ptr<UI::IInfoManager> mainScreen = nullptr);
    void InjectDependencies(Platform::Di::Container& container) override;

    void Setup(std::shared_ptr<Shop::ShopDataVariables> shopData) override;
    // A tap of the purchase button, then the unit's purchase; the unit comes back only when it was bought.
    [[nodiscard]] Platform::Async::Task<Shop::ShopUnitViewResult> WaitForPurchaseAttempt(
        Platform::Async::CancellationToken ct) override;
    // Every look below the card moves on to its next one.
    void NextSkin();

private:
    struct Services {
        std::shared_ptr<IBundleController> bundleController;
        std::shared_ptr<Shop::ShopAggregate> shopAggregate;
        std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate;
        std::shared_ptr<UI::SpriteCatalog> bundleSpriteCatalog;
        std::shared_ptr<UI::SpriteCatalog> resourceSpriteCatalog;
        Tarnwick::Common::Option<std::shared_ptr<UIBlock::IUIBlockController>> uiBlockController;
        Tarnwick::Common::Option<std::shared_ptr<Shop::IShopManager>> shopManager;
        // Draws the items' pictures.
        std::shared_ptr<UI::IInfoManager> mainScreen;
        Tarnwick::Common::Option<std::shared_ptr<const IBundleDataConfig>> bundleConfig;
        Tarnwick::Common::Option<std::shared_ptr<Shop::ShopDataVariables>> shopData;
    };

    void UpdateCard(const IBundleDataConfig& bundleConfig);

    Platform::Engine::RuntimeOnly<Services> services_;
};

}  // namespace Tarnwick::Quillmoor::Bundle
