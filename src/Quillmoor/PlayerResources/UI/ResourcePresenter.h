#pragma once

#include <memory>
#include <string>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/Shop/ShopNavigationSource.h"

namespace Platform::Di {
class Container;
}
namespace Platform::Ui {
class Button;
}
namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {
class ITutorialController;
}
namespace Tarnwick::Quillmoor::Haptics {
class IHapticsController;
}
namespace Tarnwick::Quillmoor::Shop {
class IShopFlowController;
}
namespace Tarnwick::Quillmoor::UI {
class UIController;
}

namespace Tarnwick::Quillmoor::PlayerResources {

// A header widget's button: a tap opens the shop at the widget's section, unless a popup is up or the
// first tutorial is still running. The button sits on the same object.
class ResourcePresenter : public Platform::Engine::Component {
public:
    // The shop section the tap opens; each widget class has its own default.
    std::string TargetSection;

    void Setup(std::shared_ptr<UI::UIController> uiController,
               std::shared_ptr<Shop::IShopFlowController> shopFlowController,
               std::shared_ptr<Platform::Async::CancellationToken> cancellationToken,
               std::shared_ptr<Haptics::IHapticsController> hapticsController,
               std::shared_ptr<Gameplay::PromptTutorial::ITutorialController> tutorialController);
    // The shop is not built yet in every context, nor haptics on every device.
    using InjectMethod =
        Platform::Di::InjectMethod<&ResourcePresenter::Setup, Platform::Di::Optional<UI::UIController>,
                                   Platform::Di::Optional<Shop::IShopFlowController>,
                                   Platform::Di::Optional<Platform::Async::CancellationToken>,
                                   Platform::Di::Optional<Haptics::IHapticsController>,
                                   Platform::Di::Optional<Gameplay::PromptTutorial::ITutorialController>>;

    // Lets the container give this widget its services; a widget with services of its own overrides it.
    virtual void InjectFrom(Platform::Di::Container& container);

    [[nodiscard]] Platform::Ui::Button* Button() const { return button.Get(); }

protected:
    explicit ResourcePresenter(std::string targetSection) : TargetSection(std::move(targetSection)) {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnClick();
    // Where the shop's analytics say the player came from.
    [[nodiscard]] virtual Shop::ShopNavigationSource NavigationSource() const = 0;
    // False while a popup is up or the first tutorial is not completed.
    [[nodiscard]] bool CanOpenShop() const;

    Platform::Engine::ObjectRef<Platform::Ui::Button> button;
    std::shared_ptr<UI::UIController> uiController;
    std::shared_ptr<Shop::IShopFlowController> shopFlowController;
    Platform::Async::CancellationToken cancellationToken;
    Tarnwick::Common::Option<std::shared_ptr<Haptics::IHapticsController>> hapticsController;
    std::shared_ptr<Gameplay::PromptTutorial::ITutorialController> tutorialController;

private:
    Platform::Engine::RuntimeOnly<Platform::Subscription> listener_;
};

}  // namespace Tarnwick::Quillmoor::PlayerResources
