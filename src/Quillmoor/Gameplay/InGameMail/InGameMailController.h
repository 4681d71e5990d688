/*
 * Declares the controller that other code uses to claim mails, mark them seen and listen for mail
 * events. Claims are also offered through IInGameMailController, while marking and the two events
 * need the concrete class. The constructor throws std::invalid_argument when a service is null, so
 * the methods use all three without checking.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "Platform/Core/Event.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Gameplay/InGameMail/IInGameMailController.h"

namespace Platform::Di {
class SignalBus;
}
namespace Tarnwick::Quillmoor::PlayerResources {
class IPlayerRewardManager;
}

namespace Tarnwick::Quillmoor::Gameplay::InGameMail {

class GenericPlayerMail;
class InGameMailAggregate;

// Claims mails and marks them seen. A mail pays its rewards once, when it is claimed; seeing it pays
// nothing.
class InGameMailController final : public IInGameMailController {
public:
    // Passed to the reward manager with each reward a mail pays.
    static constexpr const char* RewardReason = "consume_mail";

    using Inject = Platform::Di::Inject<InGameMailAggregate, PlayerResources::IPlayerRewardManager,
                                        Platform::Di::SignalBus>;
    using Interfaces = Platform::Di::Interfaces<IInGameMailController>;

    InGameMailController(std::shared_ptr<InGameMailAggregate> inGameMailAggregate,
                         std::shared_ptr<PlayerResources::IPlayerRewardManager> playerRewardManager,
                         std::shared_ptr<Platform::Di::SignalBus> signalBus);

    // The event is returned by reference so that listeners attach to the controller's own member,
    // not to a copy.
    Platform::Event<const std::shared_ptr<GenericPlayerMail>&>& OnNewMailReceived() {
        return onNewMailReceived_;
    }
    Platform::Event<>& OnMailsSeen() { return onMailsSeen_; }

    // Entry point for the new-mail signal; it passes the mail on to the listeners and does not
    // store it in the inbox.
    void OnNewInGameMailEvent(const std::shared_ptr<GenericPlayerMail>& mail);
    void ConsumeMail(int32_t mailId) override;
    // Stamps the mail with the current UTC time, replacing an earlier stamp, and throws
    // std::out_of_range when the id is unknown or held twice.
    void MarkMailSeen(int32_t mailId);

private:
    // Held as the concrete class because GetMail and AnyNotSeenMails are not part of
    // IInGameMailAggregate.
    std::shared_ptr<InGameMailAggregate> inGameMailAggregate_;
    std::shared_ptr<PlayerResources::IPlayerRewardManager> playerRewardManager_;
    std::shared_ptr<Platform::Di::SignalBus> signalBus_;
    Platform::Event<const std::shared_ptr<GenericPlayerMail>&> onNewMailReceived_;
    Platform::Event<> onMailsSeen_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::InGameMail
