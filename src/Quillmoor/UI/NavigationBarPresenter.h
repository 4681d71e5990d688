#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Common/Option/Option.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/UI/INavigationBarPresenter.h"

namespace Platform::Di {
class Container;
}
namespace Platform::Engine {
class GameObject;
}
namespace Tarnwick::Quillmoor::Gifts {
class GiftHolderPresenter;
}
namespace Tarnwick::Quillmoor::Social {
class SocialButtonPresenter;
}
namespace Tarnwick::Quillmoor::Teams {
class ITeamsController;
}

namespace Tarnwick::Quillmoor::UI {

class EventButtonPresenter;
class ShopAndPlayButtonPresenter;
class SocialFoldoutPresenter;

// The row of buttons along the bottom of the main screen. The main-screen manager passes the view and the
// tutorial's allowances, the tutorials pass flags; whichever came last decides what shows.
class NavigationBarPresenter : public Platform::Engine::Component, public INavigationBarPresenter {
public:
    Platform::Engine::ObjectRef<UI::ShopAndPlayButtonPresenter> ShopAndPlayButtonPresenter;
    Platform::Engine::ObjectRef<UI::EventButtonPresenter> EventButtonPresenter;
    Platform::Engine::ObjectRef<Gifts::GiftHolderPresenter> GiftHolderPresenter;
    Platform::Engine::ObjectRef<Social::SocialButtonPresenter> SocialButtonPresenter;
    Platform::Engine::ObjectRef<UI::SocialFoldoutPresenter> SocialFoldoutPresenter;
    // Read through TasksButtonPresenter().
    Platform::Engine::ObjectRef<Gameplay::Tasks::UI::TasksButtonPresenter> tasksButtonPresenter;

    // Injects the container into the shop-and-play slot, the events, social, fold-out and tasks buttons.
    void Setup(Platform::Di::Container& container, std::shared_ptr<Teams::ITeamsController> teamsController);
    using InjectMethod = Platform::Di::InjectMethod<&NavigationBarPresenter::Setup, Platform::Di::Container,
                                                    Platform::Di::Optional<Teams::ITeamsController>>;

    void SetState(NavigationBarButtonsState state) override;
    [[nodiscard]] Gameplay::Tasks::UI::TasksButtonPresenter* TasksButtonPresenter() const override;

    // In the town view only the play button; on the board the rest, each as allowed.
    void UpdateVisuals(bool isInMetaScreen, bool isPlayButtonVisible, bool isShopButtonVisible,
                       bool isEventButtonVisible, bool isSocialButtonVisible, int32_t giftCount,
                       bool isTaskButtonVisible);
    void SetGiftHolderVisibility(bool isVisible);
    void SetPlayButtonVisibility(bool isVisible);
    // The open social fold-out lies over the board.
    [[nodiscard]] bool IsCoveringGameBoardArea() const;
    // For scripts, as JSON: each button shown, the events button's lock and level, the fold-out's state.
    [[nodiscard]] std::string DumpState() const;

private:
    // Teams switched on, asked afresh each time.
    [[nodiscard]] bool TeamsOn() const;
    void ShowSocial(bool isVisible);

    Tarnwick::Common::Option<std::shared_ptr<Teams::ITeamsController>> teamsController_;
};

}  // namespace Tarnwick::Quillmoor::UI
