/*
 * Declares the button component that leads to the friends window and carries the invite dot.
 * Services come in through Setup and live in runtime-only fields beside the subscriptions, while
 * the dot is a public reference. Subscriptions are made and dropped as a set, so a new one belongs
 * in AttachListeners with its counterpart in DetachListeners.
 */
#pragma once

#include <memory>
#include <vector>

#include "Platform/Core/Subscription.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"

class NotificationPresenter;

namespace Platform::Di {
class SignalBus;
}
namespace Platform::Ui {
class Button;
}
namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites {
class IncentivizedInvitesAggregate;
}
namespace Tarnwick::Quillmoor::UI {
class UIController;
}

namespace Tarnwick::Quillmoor::Social {

// Opens the friends window; its dot shows while invited players wait to be counted or rewards to be
// claimed.
class SocialButtonPresenter : public Platform::Engine::Component {
public:
    // Must stay equal to FriendsWindowView::PopupName, the name that window's root object is built
    // with.
    static constexpr const char* FriendsPopupName = "FriendsPopup";

    // The field has the same name as its type, so the type needs the leading "::" to be found in
    // the global namespace.
    Platform::Engine::ObjectRef<::NotificationPresenter> NotificationPresenter;

    // All three services are injected as optional, so each may be null and is checked where it is
    // used.
    void Setup(std::shared_ptr<Gameplay::IncentivizedInvites::IncentivizedInvitesAggregate> aggregate,
               std::shared_ptr<Platform::Di::SignalBus> signalBus,
               std::shared_ptr<Quillmoor::UI::UIController> uiController);
    using InjectMethod = Platform::Di::InjectMethod<
        &SocialButtonPresenter::Setup,
        Platform::Di::Optional<Gameplay::IncentivizedInvites::IncentivizedInvitesAggregate>,
        Platform::Di::Optional<Platform::Di::SignalBus>, Platform::Di::Optional<Quillmoor::UI::UIController>>;

    void PostSetup();
    void UpdateVisualisation();
    void HandleButtonClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void AttachListeners();
    void DetachListeners();
    // Defined in the .cpp, so it can only be instantiated there.
    template <class TSignal>
    void Follow(Platform::Di::SignalBus& bus);
    [[nodiscard]] Platform::Ui::Button* TheButton();

    Platform::Engine::RuntimeOnly<
        std::shared_ptr<Gameplay::IncentivizedInvites::IncentivizedInvitesAggregate>>
        aggregate_;
    Platform::Engine::RuntimeOnly<std::shared_ptr<Platform::Di::SignalBus>> signalBus_;
    Platform::Engine::RuntimeOnly<std::shared_ptr<Quillmoor::UI::UIController>> uiController_;
    // Filled by TheButton on first use.
    Platform::Engine::RuntimeOnly<Platform::Engine::ObjectRef<Platform::Ui::Button>> button_;
    // One entry for each invite signal the bus declares, four at most.
    Platform::Engine::RuntimeOnly<std::vector<Platform::Subscription>> signals_;
    Platform::Engine::RuntimeOnly<Platform::Subscription> clicked_;
};

}  // namespace Tarnwick::Quillmoor::Social
