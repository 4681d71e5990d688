#pragma once

#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"

namespace Platform::Engine {
class Transform;
}
namespace Platform::Ui {
class Button;
}

namespace Tarnwick::Quillmoor::Shop {

class IShopFlowController;

// The main screen's shop button: a tap opens the shop, without waiting for it to close.
class ShopButtonPresenter final : public Platform::Engine::Component {
public:
    ShopButtonPresenter() = default;
    ShopButtonPresenter(const ShopButtonPresenter&) = default;

    static constexpr float Size = 180;

    // The main screen's button, centred in `parent`: "ShopButton" with its label and its marker
    // "Notification" (a ShopNotificationPresenter on the button).
    static ShopButtonPresenter& Build(Platform::Engine::Transform& parent);

    void Setup(std::shared_ptr<IShopFlowController> shopFlowController,
               std::shared_ptr<Platform::Async::CancellationToken> cancellationToken);
    using InjectMethod =
        Platform::Di::InjectMethod<&ShopButtonPresenter::Setup, Platform::Di::Optional<IShopFlowController>,
                                   Platform::Di::Optional<Platform::Async::CancellationToken>>;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick();

    Platform::Engine::ObjectRef<Platform::Ui::Button> button;
    std::shared_ptr<IShopFlowController> shopFlowController_;
    Platform::Async::CancellationToken cancellationToken_;
    Platform::Engine::RuntimeOnly<Platform::Subscription> listener_;
};

}  // namespace Tarnwick::Quillmoor::Shop
