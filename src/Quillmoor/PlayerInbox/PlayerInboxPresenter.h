/*
 * Declares the popup's scene references, its services and the per-showing state behind Present.
 * The public references are filled by whoever builds the popup, the services arrive through
 * InjectDependencies or a direct Setup call, and both must be in place before Present. OnEnable
 * and OnDisable bound the time in which consumed mails are listened for, while the row list
 * outlives a showing and is replaced by the next one.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/DateTime.h"
#include "Platform/Core/Event.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/PlayableDirector.h"
#include "Platform/Ui/TimelineAsset.h"
#include "Quillmoor/PlayerInbox/PlayerInboxPresentationPayload.h"
#include "Quillmoor/PlayerInbox/PlayerMailView.h"
#include "Quillmoor/PlayerResources/UI/RewardPresenter.h"
#include "Quillmoor/UI/Core/PresentableBase.h"

namespace Platform::Di {
class SignalBus;
}
namespace Tarnwick::Quillmoor::Gameplay::InGameMail {
class GenericPlayerMail;
class InGameMailAggregate;
class InGameMailController;
struct OnMailConsumedSignal;
}  // namespace Tarnwick::Quillmoor::Gameplay::InGameMail

namespace Tarnwick::Quillmoor::PlayerInbox {

// "PlayerInboxPopup": the mails of the last 30 days, newest first, each with its rewards and a claim
// button. Showing them marks them seen; only a claim pays. It closes on its close button or a background tap.
class PlayerInboxPresenter : public PresentableBase<PlayerInboxPresentationPayload> {
public:
    static constexpr const char* PopupName = "PlayerInboxPopup";
    static constexpr const char* TodayTerm = "PlayerInbox/Today";
    static constexpr const char* DaysAgoTerm = "PlayerInbox/DaysAgo";
    // Counted back from the moment the rows are built: opened on 31 March at noon, the popup asks
    // for mails since 1 March at noon.
    static constexpr int ListedDays = 30;

    // Copied once per mail into MailViewContainer; if either is unset, no rows are made.
    Platform::Engine::ObjectRef<PlayerMailView> MailViewTemplate;
    // Copied once per reward into a row's gift container; when unset, rows appear without rewards.
    Platform::Engine::ObjectRef<RewardPresenter> MailRewardTemplate;
    Platform::Engine::ObjectRef<Platform::Engine::Transform> MailViewContainer;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> Background;
    Platform::Engine::ObjectRef<Platform::Ui::Button> CloseButton;
    // A null timeline skips its animation, for opening and closing alike.
    std::shared_ptr<const Platform::Ui::TimelineAsset> OpenTimeline;
    std::shared_ptr<const Platform::Ui::TimelineAsset> CloseTimeline;
    Platform::Engine::ObjectRef<Platform::Ui::PlayableDirector> TimelineDirector;

    PlayerInboxPresenter() = default;
    // Copying into a new presenter is allowed, but an existing one can't be overwritten.
    PlayerInboxPresenter(const PlayerInboxPresenter&) = default;
    PlayerInboxPresenter& operator=(const PlayerInboxPresenter&) = delete;

    void Setup(std::shared_ptr<Gameplay::InGameMail::InGameMailAggregate> inGameMailAggregate,
               std::shared_ptr<Gameplay::InGameMail::InGameMailController> inGameMailController,
               std::shared_ptr<Platform::Di::SignalBus> signalBus);
    void InjectDependencies(Platform::Di::Container& container) override;

    using PresentableBase::Present;
    // Declaring this override would hide the base's other Present overloads, which the
    // using-declaration keeps visible.
    [[nodiscard]] Platform::Async::Task<> Present(const PlayerInboxPresentationPayload& payload) override;

    [[nodiscard]] const std::vector<Platform::Engine::ObjectRef<PlayerMailView>>& MailViews() const {
        return *mailViews_;
    }
    // Raised once per showing, after the rows are built and their mails marked seen.
    [[nodiscard]] Platform::Event<>& OnMailsViewed() { return *onMailsViewed_; }

    // "Today" within a whole day of sending, else "{0} days ago" with the whole days.
    [[nodiscard]] static std::string FormatMailDate(const Platform::DateTime& sentAt,
                                                    const Platform::DateTime& now);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ClearMails();
    void InstantiateMails();
    void CreatePlayerMailView(const std::shared_ptr<Gameplay::InGameMail::GenericPlayerMail>& mail);
    void OnMailConsumed(const Gameplay::InGameMail::OnMailConsumedSignal& signal);
    void UpdateMailViewStatus(PlayerMailView& view);
    void MailViewClaimButtonClicked(const Platform::Engine::ObjectRef<PlayerMailView>& view);
    void MarkMailsSeen();
    [[nodiscard]] Platform::Async::Task<> PlayTimeline(
        const std::shared_ptr<const Platform::Ui::TimelineAsset>& timeline);

    std::shared_ptr<Gameplay::InGameMail::InGameMailAggregate> inGameMailAggregate_;
    std::shared_ptr<Gameplay::InGameMail::InGameMailController> inGameMailController_;
    std::shared_ptr<Platform::Di::SignalBus> signalBus_;
    // Kept after closing until the next showing clears it. An entry's row may have been destroyed,
    // so test each before use.
    Platform::Engine::RuntimeOnly<std::vector<Platform::Engine::ObjectRef<PlayerMailView>>> mailViews_;
    Platform::Engine::RuntimeOnly<Platform::Event<>> onMailsViewed_;
    Platform::Engine::RuntimeOnly<Platform::Subscription> consumedSubscription_;
    // Not aligned by index with mailViews_: a row without a claim button adds nothing here.
    Platform::Engine::RuntimeOnly<std::vector<Platform::Subscription>> claimListeners_;
};

}  // namespace Tarnwick::Quillmoor::PlayerInbox
