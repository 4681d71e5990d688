#pragma once

#include <memory>

#include "Common/Option/Option.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/UI/NavigationBarButtonsState.h"

namespace Platform::Di {
class Container;
}
namespace Platform::Engine {
class GameObject;
}
namespace Platform::Ui {
class Button;
}

namespace Tarnwick::Quillmoor::Shop {
class ShopButtonPresenter;
class ShopNotificationPresenter;
}  // namespace Tarnwick::Quillmoor::Shop

namespace Tarnwick::Quillmoor::UI {

class InfoManager;

// The navigation bar's shared slot: the play button in the town view, the shop button on the board.
class ShopAndPlayButtonPresenter : public Platform::Engine::Component {
public:
    Platform::Engine::ObjectRef<Shop::ShopButtonPresenter> ShopButton;
    Platform::Engine::ObjectRef<Shop::ShopNotificationPresenter> ShopNotificationPresenter;
    Platform::Engine::ObjectRef<Platform::Ui::Button> PlayButton;

    void Setup(Platform::Di::Container& container, std::shared_ptr<InfoManager> infoManager);
    using InjectMethod =
        Platform::Di::InjectMethod<&ShopAndPlayButtonPresenter::Setup, Platform::Di::Container,
                                   Platform::Di::Optional<InfoManager>>;

    // The play button only in the town view, the shop button only on the board.
    void UpdateVisuals(bool isInMetaScreen, bool isPlayButtonVisible, bool isShopButtonVisible);
    void UpdateVisuals(NavigationBarButtonsState state);
    void SetPlayButtonVisibility(bool isVisible);
    void SetShopButtonVisibility(bool isVisible);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnPlayClicked();

    Tarnwick::Common::Option<std::shared_ptr<InfoManager>> infoManager_;
    Platform::Engine::RuntimeOnly<Platform::Subscription> playClicked_;
};

}  // namespace Tarnwick::Quillmoor::UI
