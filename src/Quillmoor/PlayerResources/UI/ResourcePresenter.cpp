/*
 * Handles taps on a header widget and opens the shop at the widget's section. Setup stores the
 * optional services, Awake finds the button, and OnEnable and OnDisable tie the click subscription
 * to the time the widget is enabled. A click then passes CanOpenShop, plays a haptic and starts
 * the shop flow, with the navigation source supplied by the subclass.
 */
#include "Quillmoor/PlayerResources/UI/ResourcePresenter.h"

#include <utility>

#include "Platform/Async/Forget.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Ui/Button.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialController.h"
#include "Quillmoor/Haptics/HapticType.h"
#include "Quillmoor/Haptics/IHapticsController.h"
#include "Quillmoor/Shop/IShopFlowController.h"
#include "Quillmoor/UI/Core/UIController.h"

namespace Tarnwick::Quillmoor::PlayerResources {

void ResourcePresenter::Setup(
    std::shared_ptr<UI::UIController> uiController,
    std::shared_ptr<Shop::IShopFlowController> shopFlowController,
    std::shared_ptr<Platform::Async::CancellationToken> cancellationToken,
    std::shared_ptr<Haptics::IHapticsController> hapticsController,
    std::shared_ptr<Gameplay::PromptTutorial::ITutorialController> tutorialController) {
    this->uiController = std::move(uiController);
    this->shopFlowController = std::move(shopFlowController);
    // Stored by value, with a default token when none was injected, so OnClick can pass it on
    // without a check.
    this->cancellationToken = cancellationToken ? *cancellationToken : Platform::Async::CancellationToken();
    // Without haptics the option keeps what it had, unlike the other services, which a repeated
    // Setup overwrites even with null.
    if (hapticsController) {
        this->hapticsController = std::move(hapticsController);
    }
    this->tutorialController = std::move(tutorialController);
}

void ResourcePresenter::InjectFrom(Platform::Di::Container& container) {
    container.Inject(*this);
}

void ResourcePresenter::Awake() {
    // Stays empty when the object has no button; OnEnable then subscribes to nothing.
    button = GetComponent<Platform::Ui::Button>();
}

void ResourcePresenter::OnEnable() {
    if (button.Get() != nullptr) {
        // Replacing the subscription drops any earlier one, so a click runs the handler once.
        *listener_ = button->OnClick().Subscribe([this] { OnClick(); });
    }
}

void ResourcePresenter::OnDisable() {
    *listener_ = Platform::Subscription();
}

// A missing service does not block the shop: without a UI controller no popup is assumed, and
// without a tutorial controller the tutorial counts as completed.
bool ResourcePresenter::CanOpenShop() const {
    if (uiController && uiController->IsAnyPopupActive()) {
        return false;
    }
    return !tutorialController || tutorialController->IsTutorialCompleted();
}

void ResourcePresenter::OnClick() {
    if (!CanOpenShop()) {
        return;
    }
    // Comes after the CanOpenShop check, so a refused tap gives no feedback, but before the shop
    // check, so a tap with no shop available still does.
    hapticsController.MatchSome([](const std::shared_ptr<Haptics::IHapticsController>& haptics) {
        haptics->Play(Haptics::HapticType::Selection);
    });
    if (!shopFlowController) {
        Platform::Engine::Debug::Log("Header button \"" + TargetSection + "\": shop not available");
        return;
    }
    // The click handler cannot wait for the shop, so the task is let go; the token is what can
    // still cancel it.
    Platform::Async::Forget(
        shopFlowController->ShowShop(TargetSection, NavigationSource(), cancellationToken));
}

}  // namespace Tarnwick::Quillmoor::PlayerResources
