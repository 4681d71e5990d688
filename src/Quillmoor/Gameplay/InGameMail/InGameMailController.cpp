/*
 * Runs the player's actions on a mail and announces the outcome. A claim or a seen mark finds its
 * mail by id through the aggregate and changes it through a small command object; claims then go
 * out on the signal bus, while seen marks and new mails are told through the controller's own
 * events. An id that does not match exactly one mail throws from the aggregate before anything is
 * changed, paid or announced.
 */
#include "Quillmoor/Gameplay/InGameMail/InGameMailController.h"

#include <stdexcept>
#include <utility>

#include "Platform/Di/SignalBus.h"
#include "Quillmoor/Gameplay/InGameMail/GenericPlayerMail.h"
#include "Quillmoor/Gameplay/InGameMail/InGameMailAggregate.h"
#include "Quillmoor/Gameplay/InGameMail/OnMailConsumedSignal.h"
#include "Quillmoor/Gameplay/InGameMail/PlayerConsumeMail.h"
#include "Quillmoor/Gameplay/InGameMail/PlayerMarkMailSeen.h"
#include "Quillmoor/PlayerResources/Rewards/IPlayerRewardManager.h"
#include "Quillmoor/PlayerResources/Rewards/PlayerRewardDefinition.h"

namespace Tarnwick::Quillmoor::Gameplay::InGameMail {

InGameMailController::InGameMailController(
    std::shared_ptr<InGameMailAggregate> inGameMailAggregate,
    std::shared_ptr<PlayerResources::IPlayerRewardManager> playerRewardManager,
    std::shared_ptr<Platform::Di::SignalBus> signalBus)
    : inGameMailAggregate_(std::move(inGameMailAggregate)),
      playerRewardManager_(std::move(playerRewardManager)),
      signalBus_(std::move(signalBus)) {
    if (!inGameMailAggregate_ || !playerRewardManager_ || !signalBus_) {
        throw std::invalid_argument("InGameMailController is missing a service");
    }
}

void InGameMailController::OnNewInGameMailEvent(const std::shared_ptr<GenericPlayerMail>& mail) {
    onNewMailReceived_.Invoke(mail);
}

void InGameMailController::ConsumeMail(int32_t mailId) {
    const auto mail = inGameMailAggregate_->GetMail(mailId);
    // Must be read before PlayerConsumeMail runs: the command sets the flag on this same shared
    // mail, so a later read would give true and the rewards would not be paid.
    const bool consumedBefore = mail->IsConsumed;
    // The mail is marked before its rewards go out, so a second claim made while they are being
    // applied finds it consumed and pays nothing.
    PlayerConsumeMail(mailId).Execute(*inGameMailAggregate_);
    if (!consumedBefore) {
        for (const auto& reward :
             PlayerResources::Rewards::PlayerRewardDefinition::GetRewards(mail->Attachments)) {
            playerRewardManager_->ApplyReward(reward, RewardReason);
        }
    }
    signalBus_->Fire(OnMailConsumedSignal{mailId});
}

void InGameMailController::MarkMailSeen(int32_t mailId) {
    PlayerMarkMailSeen(mailId, Platform::DateTime::UtcNow()).Execute(*inGameMailAggregate_);
    // Asked after the mark, so seeing the last unseen mail fires the event. Marking an already
    // seen mail again while none is unseen fires it again.
    if (!inGameMailAggregate_->AnyNotSeenMails()) {
        onMailsSeen_.Invoke();
    }
}

}  // namespace Tarnwick::Quillmoor::Gameplay::InGameMail
