/*
 * Declares the component behind one shop unit. It is set up through two calls that share the name
 * Setup: injection supplies the services, and the IShopUnitView override supplies the unit's data.
 * WaitForPurchaseAttempt then hands the caller a task that ends in a ShopUnitViewResult. The
 * public references point at parts of the template, while the private members have a place for
 * what each Setup call brings.
 */
#pragma once

#include <memory>

#include "Common/Option/Option.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/Sprite.h"
#include "Quillmoor/Shop/UI/IShopUnitView.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::Localization {
class Localize;
}
namespace Platform::Ui {
class Button;
class Image;
class Text;
}  // namespace Platform::Ui
namespace Tarnwick::Quillmoor::UIBlock {
class IUIBlockController;
}

namespace Tarnwick::Quillmoor::Shop {

class IShopFlowController;
class ShopAggregate;

// The view of an ordinary shop unit: picture, item count, stock or sold-out marker, price with its coin,
// gem or ad icon, and its tag. A tap opens the unit's product popup.
class ShopItemPresenter final : public Platform::Engine::Component, public IShopUnitView {
public:
    static constexpr const char* AmountParameter = "AMOUNT";

    ShopItemPresenter() = default;
    // A copy shares the aggregate through its shared_ptr and does not get one of its own.
    ShopItemPresenter(const ShopItemPresenter&) = default;

    // Set in the template.
    Platform::Engine::ObjectRef<Platform::Ui::Button> Button;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> OutOfStockObject;
    Platform::Engine::ObjectRef<Platform::Ui::Image> ItemIconImage;
    Platform::Engine::ObjectRef<Platform::Localization::Localize> ExtraInfoText;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> ExtraInfoObject;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> BuyButtonSceneObject;
    Platform::Engine::ObjectRef<Platform::Ui::Image> CurrencyIconImage;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> AmountInfoObject;
    Platform::Engine::ObjectRef<Platform::Ui::Text> BuyButtonText;
    Platform::Engine::ObjectRef<Platform::Ui::Text> AmountOfItems;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> BestValueTagLabel;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> PopularTagLabel;
    Platform::Ui::SpritePtr AdPlaySprite;

    // The overload used by injection. Because Setup is overloaded, its bare address is ambiguous,
    // and the cast to SetupMethod below picks this one; a change to these parameters must be made
    // there and in InjectMethod too. The aggregate is required, the other two services are
    // optional.
    void Setup(std::shared_ptr<ShopAggregate> shopAggregate,
               std::shared_ptr<IShopFlowController> shopFlowController,
               std::shared_ptr<UIBlock::IUIBlockController> uiBlockController);
    using SetupMethod = void (ShopItemPresenter::*)(std::shared_ptr<ShopAggregate>,
                                                    std::shared_ptr<IShopFlowController>,
                                                    std::shared_ptr<UIBlock::IUIBlockController>);
    using InjectMethod =
        Platform::Di::InjectMethod<static_cast<SetupMethod>(&ShopItemPresenter::Setup), ShopAggregate,
                                   Platform::Di::Optional<IShopFlowController>,
                                   Platform::Di::Optional<UIBlock::IUIBlockController>>;

    // The overload for the unit's data, told apart by its single parameter. Taking a shared
    // pointer lets the data outlive the caller's own reference.
    void Setup(std::shared_ptr<ShopDataVariables> shopData) override;
    [[nodiscard]] Platform::Async::Task<ShopUnitViewResult> WaitForPurchaseAttempt(
        Platform::Async::CancellationToken ct) override;

    void UpdateVisuals(const ShopDataVariables& unit);

private:
    [[nodiscard]] Platform::Ui::SpritePtr FindIcon(const ShopDataVariables& unit) const;

    std::shared_ptr<ShopAggregate> shopAggregate;
    // An Option, as is the next field, because injection may find no such service; the aggregate
    // above is a plain pointer because it is required.
    Tarnwick::Common::Option<std::shared_ptr<IShopFlowController>> shopFlowController;
    Tarnwick::Common::Option<std::shared_ptr<UIBlock::IUIBlockController>> uiBlockController;
    // Starts empty, so a presenter that has its services but no unit yet can be told from one that
    // has both.
    Tarnwick::Common::Option<std::shared_ptr<ShopDataVariables>> shopData;
};

}  // namespace Tarnwick::Quillmoor::Shop
