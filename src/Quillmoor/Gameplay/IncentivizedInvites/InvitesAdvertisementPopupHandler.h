#pragma once

#include <memory>

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/IInvitesAdvertisementPopupHandler.h"

namespace Tarnwick::Quillmoor::UI {
class UIController;
}
namespace Tarnwick::Quillmoor::PlayerLevel {
class IPlayerLevelAggregate;
}

namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites {

class IncentivizedInvitesAggregate;
class IncentivizedInvitesSettings;

// Advertises the invite rewards after the player ran out of energy: from the unlock level on, while a tier
// is still locked, at most once per cooldown. The cooldown runs from the queueing and lives in the device's
// preferences, not in the save.
class InvitesAdvertisementPopupHandler final : public IInvitesAdvertisementPopupHandler {
public:
    static constexpr const char* PopupName = "InvitesAdvertisementPopup";
    static constexpr const char* LastTimePopupDisplayedKey = "LastTimeInvitesAdvertisementPopupDisplayed";

    using Interfaces = Platform::Di::Interfaces<IInvitesAdvertisementPopupHandler>;
    using Inject = Platform::Di::Inject<UI::UIController, IncentivizedInvitesAggregate,
                                        IncentivizedInvitesSettings, PlayerLevel::IPlayerLevelAggregate>;

    InvitesAdvertisementPopupHandler(
        std::shared_ptr<UI::UIController> uiController,
        std::shared_ptr<IncentivizedInvitesAggregate> aggregate,
        std::shared_ptr<IncentivizedInvitesSettings> settings,
        std::shared_ptr<PlayerLevel::IPlayerLevelAggregate> playerLevelAggregate);
    ~InvitesAdvertisementPopupHandler() override = default;
    InvitesAdvertisementPopupHandler(const InvitesAdvertisementPopupHandler&) = delete;
    InvitesAdvertisementPopupHandler& operator=(const InvitesAdvertisementPopupHandler&) = delete;

    // A stored text that does not read as a UTC time counts as never shown (with a warning).
    [[nodiscard]] Tarnwick::Common::Option<Platform::DateTime> LastTimePopupDisplayed() const;
    // None deletes the preference.
    void SetLastTimePopupDisplayed(const Tarnwick::Common::Option<Platform::DateTime>& time);

    void TryQueuePopup() override;
    void QueuePopup();
    void OnPopupQueued();
    [[nodiscard]] bool ShouldPresentPopup() const;
    [[nodiscard]] bool IsPlayerHighEnoughLevel() const;
    [[nodiscard]] bool IsPopupOnCooldown() const;

private:
    std::shared_ptr<UI::UIController> uiController_;
    std::shared_ptr<IncentivizedInvitesAggregate> aggregate_;
    std::shared_ptr<IncentivizedInvitesSettings> settings_;
    std::shared_ptr<PlayerLevel::IPlayerLevelAggregate> playerLevelAggregate_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites
