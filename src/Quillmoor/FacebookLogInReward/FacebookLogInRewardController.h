/*
 * Declares the controller behind the social log-in reward, with its work split into coroutines
 * that each take a cancellation token. Control enters through three public tasks, one for each of
 * the post-login, start-up and idle interfaces it implements, while private helpers cover the
 * reminder and the success popup. There is no field for progress here: the members are injected
 * collaborators plus the container. The reward configuration is optional, so code using it has to
 * unwrap an option first.
 */
#pragma once

#include <memory>
#include <string>

#include "Common/Option/Option.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/ApplicationFlow/IApplicationFlowIdleHandler.h"
#include "Quillmoor/Facebook/IFacebookPostLoginHandler.h"
#include "Quillmoor/FacebookLogInReward/IFacebookLogInRewardController.h"

namespace Platform::Di {
class Container;
}
namespace Tarnwick::Time {
// Written as Time:: in the class below, which name lookup finds by searching outward from the
// inner namespace. A namespace Tarnwick::Quillmoor::Time visible here would be found first and
// hide this one.
class ITimeController;
}
namespace Tarnwick::UI {
class IUIRootController;
}
namespace Tarnwick::Quillmoor::ApplicationFlow {
class IApplicationFlowController;
}
namespace Tarnwick::Quillmoor::Board {
class IItemManager;
}
namespace Tarnwick::Quillmoor::Facebook {
class IFacebookController;
}
namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}
namespace Tarnwick::Quillmoor::Items {
class IItemSettingsAggregate;
}
namespace Tarnwick::Quillmoor::PlayerLevel {
class IPlayerLevelAggregate;
}

namespace Tarnwick::Quillmoor::FacebookLogInReward {

namespace Config {
// The forward declaration is enough because the class only names this type behind pointers and
// references; code that reads the settings needs the full definition.
class IFacebookLogInRewardConfig;
}

// The first social-network log-in gives one configured item into the gift box, said on the success
// screen; a later log-in shows that screen without it. Players not logged in are reminded by the connect
// screen at idle moments, from a level on, at most so often and so many times. A logged-in player who
// finished the tutorial and never got the reward gets it at start.
class FacebookLogInRewardController final
    : public IFacebookLogInRewardController,
      public Facebook::IFacebookPostLoginHandler,
      public ApplicationFlow::IApplicationFlowIdleHandler,
      public Platform::Di::IInitializable,
      public Platform::IDisposable,
      public std::enable_shared_from_this<FacebookLogInRewardController> {
public:
    using ConfigOption = Tarnwick::Common::Option<std::shared_ptr<const Config::IFacebookLogInRewardConfig>>;
    using Inject =
        Platform::Di::Inject<Facebook::IFacebookController, GameSave::IGameSaveController,
                             Tarnwick::UI::IUIRootController, ConfigOption, Items::IItemSettingsAggregate,
                             Platform::Di::Container, Time::ITimeController,
                             PlayerLevel::IPlayerLevelAggregate, ApplicationFlow::IApplicationFlowController>;
    using Interfaces =
        Platform::Di::Interfaces<IFacebookLogInRewardController, Facebook::IFacebookPostLoginHandler,
                                 ApplicationFlow::IApplicationFlowIdleHandler>;

    // The parameters follow the order of the Inject list above, so a change to one must be made in
    // both. The container comes as a plain reference, not a shared pointer: this object does not
    // keep it alive, and it must outlive the controller.
    FacebookLogInRewardController(
        std::shared_ptr<Facebook::IFacebookController> facebookController,
        std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
        std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
        std::shared_ptr<const ConfigOption> facebookLogInRewardConfig,
        std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate,
        Platform::Di::Container& container, std::shared_ptr<Time::ITimeController> timeController,
        std::shared_ptr<PlayerLevel::IPlayerLevelAggregate> playerLevelAggregate,
        std::shared_ptr<ApplicationFlow::IApplicationFlowController> applicationFlowController);
    ~FacebookLogInRewardController() override;
    // Deleting the copy operations also leaves the class without moves, so the instance stays at
    // one address and has one identity. It has to be owned by a shared_ptr for shared_from_this to
    // work; otherwise that call throws std::bad_weak_ptr.
    FacebookLogInRewardController(const FacebookLogInRewardController&) = delete;
    FacebookLogInRewardController& operator=(const FacebookLogInRewardController&) = delete;

    // This and Dispose come from base interfaces that are not in the Interfaces list above, which
    // names just the three feature interfaces.
    void Initialize() override;
    void Dispose() override;

    // Marked nodiscard, so dropping the task draws a compiler warning when called through this
    // class; the next two tasks carry no such mark.
    [[nodiscard]] Platform::Async::Task<> OnPostLoginFlow(Platform::Async::CancellationToken ct) override;
    Platform::Async::Task<> TryClaimRewardDuringStartup(Platform::Async::CancellationToken ct) override;
    Platform::Async::Task<> Handle(Platform::Async::CancellationToken ct) override;

    // Overrides nothing, so it is reachable through the concrete class and not through the
    // interfaces.
    [[nodiscard]] bool HasGivenLogInReward() const;

private:
    [[nodiscard]] Platform::Async::Task<> TryShowLogInReminder(Platform::Async::CancellationToken ct);
    [[nodiscard]] Platform::Async::Task<> ShowSuccessPopupAndClaimReward(
        Platform::Async::CancellationToken ct);
    [[nodiscard]] Platform::Async::Task<> ShowSuccessPopupWithoutReward(
        Platform::Async::CancellationToken ct);
    // The flag tells the two kinds of popup apart, with and without a reward, matching the two
    // helpers above.
    [[nodiscard]] Platform::Async::Task<> ShowSuccessPopup(bool hasReward,
                                                           Platform::Async::CancellationToken ct);
    // Both reminder checks take the configuration itself and not the option, so a caller must
    // already have established that one exists. They are const and cannot reassign the
    // controller's members.
    [[nodiscard]] bool HasSeenReminderRecently(const Config::IFacebookLogInRewardConfig& config) const;
    [[nodiscard]] bool HasSeenReminderOftenEnough(const Config::IFacebookLogInRewardConfig& config) const;
    // The board's rules object once the main scene has made it; none before, and none without a board.
    [[nodiscard]] Board::IItemManager* ResolveItemManager();

    std::shared_ptr<Facebook::IFacebookController> facebookController;
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController;
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController;
    // Two layers: the shared pointer leads to an option, and the option may in turn hold a pointer
    // to the configuration. Having the outer pointer does not mean that a configuration is
    // present.
    std::shared_ptr<const ConfigOption> facebookLogInRewardConfig;
    std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate;
    // The game context's container, which holds this controller.
    Platform::Di::Container& container_;
    std::shared_ptr<Time::ITimeController> timeController;
    std::shared_ptr<PlayerLevel::IPlayerLevelAggregate> playerLevelAggregate;
    std::shared_ptr<ApplicationFlow::IApplicationFlowController> applicationFlowController;
};

}  // namespace Tarnwick::Quillmoor::FacebookLogInReward
