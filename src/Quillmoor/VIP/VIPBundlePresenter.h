#pragma once

#include <memory>

#include "Common/Option/Option.h"
#include "Platform/Core/CompositeDisposable.h"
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
namespace Platform::Ui {
class Button;
class Text;
}  // namespace Platform::Ui
namespace Tarnwick::Time {
class ITimeProvider;
}
namespace Tarnwick::Time::UI {
class LocalizedDeadlinePresenter;
}
namespace Tarnwick::Quillmoor::Shop {
class ShopAggregate;
}

namespace Tarnwick::Quillmoor::VIP {

class IVIPController;
class IVIPFlowController;

// The pass's card on the shop page: crown, name, the price (or "extend" while a pass runs) on its buy
// button, and the running pass's countdown. Its buy button opens the purchase screen.
class VIPBundlePresenter final : public Platform::Engine::Component,
                                 public Shop::IShopUnitView,
                                 public Platform::Di::IInjectable {
public:
    static constexpr Platform::Engine::Vector2 CardSize{960, 380};

    VIPBundlePresenter() = default;
    VIPBundlePresenter(const VIPBundlePresenter&) = default;

    // The card under `parent`, named `name`: "Crown", "Title", "BuyButton" (with "PriceText" and "AddText")
    // and "TimerContainer" with "ActivityDeadlinePresenter".
    static Platform::Engine::GameObject& BuildTemplate(Platform::Engine::Transform& parent,
                                                       const std::string& name);

    void InjectDependencies(Platform::Di::Container& container) override;
    void Setup(std::shared_ptr<IVIPController> vipController,
               std::shared_ptr<IVIPFlowController> vipFlowController,
               std::shared_ptr<const Time::ITimeProvider> timeProvider,
               std::shared_ptr<Shop::ShopAggregate> shopAggregate);
    void Setup(std::shared_ptr<Shop::ShopDataVariables> shopData) override;
    [[nodiscard]] Platform::Async::Task<Shop::ShopUnitViewResult> WaitForPurchaseAttempt(
        Platform::Async::CancellationToken ct) override;

    Platform::Engine::ObjectRef<Platform::Ui::Button> BuyButton;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> TimerContainer;
    Platform::Engine::ObjectRef<Time::UI::LocalizedDeadlinePresenter> ActivityDeadlinePresenter;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> AddText;
    Platform::Engine::ObjectRef<Platform::Ui::Text> PriceText;

protected:
    void OnDestroy() override;

private:
    void UpdateDeadline();
    void UpdatePriceArea(bool isActive);

    // Run-time state; a copy starts without it.
    struct State {
        Tarnwick::Common::Option<std::shared_ptr<Shop::ShopDataVariables>> shopDataVariables;
        Tarnwick::Common::Option<std::shared_ptr<IVIPController>> vipController;
        Tarnwick::Common::Option<std::shared_ptr<IVIPFlowController>> vipFlowController;
        Tarnwick::Common::Option<std::shared_ptr<Shop::ShopAggregate>> shopAggregate;
        Platform::CompositeDisposable subscriptions;
    };
    Platform::Engine::RuntimeOnly<State> state_;
};

}  // namespace Tarnwick::Quillmoor::VIP
