/*
 * Checks in-game mail from the inbox data up to the popup the player clicks in. Mails are put into
 * the inbox, the aggregate answers queries about them, the popup lists them and marks them as
 * seen, and a claim consumes a mail and pays its attachments through the reward manager. A
 * recording reward manager replaces the real one, so a test can read what was paid and for which
 * reason. The popup tests run engine frames, because its rows and its closing take some time to
 * happen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Core/DateTime.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Di/SignalBusInstaller.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiPath.h"
#include "Quillmoor/Gameplay/InGameMail/DummyMailInbox.h"
#include "Quillmoor/Gameplay/InGameMail/GenericPlayerMail.h"
#include "Quillmoor/Gameplay/InGameMail/InGameMailAggregate.h"
#include "Quillmoor/Gameplay/InGameMail/InGameMailController.h"
#include "Quillmoor/Gameplay/InGameMail/InGameMailInstaller.h"
#include "Quillmoor/Gameplay/InGameMail/OnNewInGameMailReceivedSignal.h"
#include "Quillmoor/PlayerInbox/PlayerInboxPopupButton.h"
#include "Quillmoor/PlayerInbox/PlayerInboxPresenter.h"
#include "Quillmoor/PlayerInbox/PlayerInboxTemplate.h"
#include "Quillmoor/PlayerResources/Rewards/IPlayerRewardManager.h"
#include "Quillmoor/PlayerResources/Rewards/RewardGems.h"
#include "Support/ScreenFixture.h"

namespace Tarnwick::Quillmoor::Gameplay::InGameMail {
namespace {

using Reward = PlayerResources::IPlayerRewardManager::Reward;
using Kind = PlayerResources::Rewards::PlayerRewardDefinition::ResourceTypeEnum;

// Stores rewards in the order they are paid instead of changing any player resource.
class RecordingRewards final : public PlayerResources::IPlayerRewardManager {
public:
    void ApplyReward(const Reward& reward, std::string reason) override {
        paid.emplace_back(reward, std::move(reason));
    }
    // Goes through the synchronous method, so the payment is in the list before the completed task
    // is returned and a test needs no frames to see it.
    Platform::Async::Task<> ApplyRewardAsync(Reward reward, std::string reason) override {
        ApplyReward(reward, std::move(reason));
        return Platform::Async::Task<>::CompletedTask();
    }
    std::vector<std::pair<Reward, std::string>> paid;
};

// Builds a mail sent `age` before the current clock time, with one gem attachment. As the real
// clock is used, tests that look at the shown age should pick ages well away from a full day, such
// as 10 or 36 hours.
std::shared_ptr<GenericPlayerMail> Mail(int32_t id, Platform::TimeSpan age, int32_t gems = 2) {
    auto mail = std::make_shared<GenericPlayerMail>();
    mail->Id = id;
    mail->SentAt = Platform::DateTime::UtcNow() - age;
    mail->Attachments.push_back(std::make_shared<PlayerResources::Rewards::RewardGems>(gems));
    return mail;
}

class InGameMailTest : public Testing::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        container->Install<Platform::Di::SignalBusInstaller>();
        // The reward manager is the one mail dependency bound by hand. It is the fixture's
        // instance, so payments made inside the container end up in `rewards`.
        container->Bind<PlayerResources::IPlayerRewardManager>().FromInstance(rewards);
        container->Install<InGameMailInstaller>();
        container->ResolveRoots();
        inbox = container->Resolve<IMailInbox>();
        aggregate = container->Resolve<InGameMailAggregate>();
        mails = container->Resolve<InGameMailController>();
        bus = container->Resolve<Platform::Di::SignalBus>();
    }
    void TearDown() override {
        ScreenFixture::TearDown();
    }

    // The inbox popup of the main scene, set up from the container and shown; runs until its rows are made.
    PlayerInbox::PlayerInboxPresenter& Present() {
        // The popup is built once and reused, so a second call presents the same object again
        // instead of adding another to the scene.
        if (popup == nullptr) {
            popup = &PlayerInbox::PlayerInboxTemplate::BuildPopup(Root());
            popup->GetGameObject().SetActive(false);
            // Two different Setup methods: the qualified call reaches the base's, which takes the
            // back button, and the next one hands the popup its mail objects. Both have to run
            // before Present.
            popup->PresentableBase::Setup(backButton);
            popup->Setup(aggregate, mails, bus);
        }
        // The task is kept in the fixture because it completes when the popup closes, which is
        // later than this method returns.
        presented = popup->Present(std::any());
        RunFrames(30);
        return *popup;
    }
    // Reads the age texts in display order. It goes through `popup`, so Present must have run
    // first.
    [[nodiscard]] std::vector<std::string> RowTimes() const {
        std::vector<std::string> times;
        for (const auto& view : popup->MailViews()) {
            times.push_back(view->TimeText->GetText());
        }
        return times;
    }

    std::shared_ptr<Platform::Di::Container> container = Platform::Di::Container::Create();
    std::shared_ptr<RecordingRewards> rewards = std::make_shared<RecordingRewards>();
    std::shared_ptr<IMailInbox> inbox;
    std::shared_ptr<InGameMailAggregate> aggregate;
    std::shared_ptr<InGameMailController> mails;
    std::shared_ptr<Platform::Di::SignalBus> bus;
    // Not owned here; null means that the popup has not been built yet.
    PlayerInbox::PlayerInboxPresenter* popup = nullptr;
    Platform::Async::Task<> presented = Platform::Async::Task<>::CompletedTask();
};

// A new-mail signal reaches subscribers with its mail but does not store it: mail 7 is received
// while the inbox stays empty, and nothing is paid.
TEST_F(InGameMailTest, TheBuiltInInboxIsEmptyAndANewMailSignalOnlyRaisesTheEvent) {
    EXPECT_NE(std::dynamic_pointer_cast<DummyMailInbox>(inbox), nullptr);
    EXPECT_TRUE(aggregate->GetMails().empty());
    EXPECT_FALSE(aggregate->AnyNotSeenMails());

    std::vector<int32_t> received;
    const auto subscription = mails->OnNewMailReceived().Subscribe(
        [&](const std::shared_ptr<GenericPlayerMail>& mail) { received.push_back(mail->Id); });
    bus->Fire(OnNewInGameMailReceivedSignal{Mail(7, Platform::TimeSpan::FromHours(1))});
    EXPECT_EQ(received, std::vector<int32_t>{7});
    EXPECT_TRUE(aggregate->GetMails().empty());
    EXPECT_TRUE(rewards->paid.empty());

    // The empty inbox presents no rows and closes on its close button.
    auto& shown = Present();
    EXPECT_TRUE(shown.MailViews().empty());
    ASSERT_TRUE(ClickPath(Platform::Ui::UiPath::Of(shown.GetGameObject()) + "/Panel/CloseButton"));
    // Waits for the presentation to finish before looking at the object, since closing need not be
    // done when the click returns.
    RunUntil([&] { return presented.IsCompleted(); });
    EXPECT_FALSE(shown.GetGameObject().ActiveSelf());
}

// The button is already inactive when built. Activating it turns it off again at once, with no
// frame in between.
TEST_F(InGameMailTest, TheInboxButtonHidesItselfWheneverItIsEnabled) {
    auto& button = PlayerInbox::PlayerInboxTemplate::BuildButton(Root(), 100);
    EXPECT_FALSE(button.GetGameObject().ActiveSelf());
    button.GetGameObject().SetActive(true);
    EXPECT_FALSE(button.GetGameObject().ActiveSelf());
}

// Seeing a mail pays nothing; its claim pays once.
TEST_F(InGameMailTest, PresentingMarksSeenAndOnlyAClaimPaysOnce) {
    // Ten hours old, so it falls within the days the inbox lists and gets a row.
    inbox->SetMailInbox({Mail(1, Platform::TimeSpan::FromHours(10))});
    EXPECT_TRUE(aggregate->AnyNotSeenMails());
    int seenEvents = 0;
    const auto seen = mails->OnMailsSeen().Subscribe([&] { ++seenEvents; });

    auto& shown = Present();
    ASSERT_EQ(shown.MailViews().size(), 1u);
    EXPECT_TRUE(aggregate->HasBeenSeen(1));
    EXPECT_FALSE(aggregate->AnyNotSeenMails());
    // One event for the whole presentation, raised without paying anything.
    EXPECT_EQ(seenEvents, 1);
    EXPECT_TRUE(rewards->paid.empty());

    const auto& row = shown.MailViews()[0];
    ASSERT_TRUE(row->ClaimButton->GetGameObject().ActiveSelf());
    ASSERT_TRUE(ClickPath(Platform::Ui::UiPath::Of(row->ClaimButton->GetGameObject())));
    ASSERT_EQ(rewards->paid.size(), 1u);
    // The 2 gems are the default of the Mail helper.
    EXPECT_EQ(rewards->paid[0].first, Reward("", 2, Kind::Gem));
    EXPECT_EQ(rewards->paid[0].second, "consume_mail");
    EXPECT_TRUE(aggregate->GetMail(1)->IsConsumed);
    EXPECT_FALSE(row->ClaimButton->GetGameObject().ActiveSelf());
    EXPECT_TRUE(row->ClaimedText->ActiveSelf());

    // Asks the controller directly, as the button is hidden by now. A repeated claim is accepted
    // quietly and pays nothing, so paying once does not depend on the interface.
    mails->ConsumeMail(1);
    EXPECT_EQ(rewards->paid.size(), 1u);
}

// The mails go in unsorted, as 36 hours, 31 days and 10 hours old. The 31-day one is left out and
// the others are ordered by age, which gives ids 3 and 1.
TEST_F(InGameMailTest, TheInboxListsTheLastThirtyDaysNewestFirstWithTheirAge) {
    inbox->SetMailInbox({Mail(1, Platform::TimeSpan::FromHours(36)),
                         Mail(2, Platform::TimeSpan::FromDays(31)),
                         Mail(3, Platform::TimeSpan::FromHours(10))});
    auto& shown = Present();
    ASSERT_EQ(shown.MailViews().size(), 2u);
    EXPECT_EQ(shown.MailViews()[0]->MailModel->Id, 3);
    EXPECT_EQ(shown.MailViews()[1]->MailModel->Id, 1);
    EXPECT_EQ(RowTimes(), (std::vector<std::string>{"Today", "1 days ago"}));
    // The old one was not shown, so it was not seen either.
    EXPECT_FALSE(aggregate->HasBeenSeen(2));

    // Presenting again shows the rows afresh, not twice.
    Present();
    EXPECT_EQ(shown.MailViews().size(), 2u);
}

// Passes a fixed `now`, so the result does not depend on the clock. Days are full 24-hour spans
// rather than calendar dates: 23.9 hours before noon is 12:06 on the previous date and still reads
// "Today", while exactly 24 hours gives 1. Fractions are cut off, so 5.5 days become 5.
TEST_F(InGameMailTest, MailDatesCountWholeDays) {
    const Platform::DateTime now(2026, 3, 10, 12, 0, 0, 0, Platform::DateTimeKind::Utc);
    using PlayerInbox::PlayerInboxPresenter;
    EXPECT_EQ(PlayerInboxPresenter::FormatMailDate(now - Platform::TimeSpan::FromHours(23.9), now), "Today");
    EXPECT_EQ(PlayerInboxPresenter::FormatMailDate(now - Platform::TimeSpan::FromHours(24), now),
              "1 days ago");
    EXPECT_EQ(PlayerInboxPresenter::FormatMailDate(now - Platform::TimeSpan::FromHours(36), now),
              "1 days ago");
    EXPECT_EQ(PlayerInboxPresenter::FormatMailDate(now - Platform::TimeSpan::FromDays(5.5), now),
              "5 days ago");
}

// The inbox accepts two mails with id 4, and the lookup is what fails. It needs exactly one match
// and throws the same exception for a duplicate as for an id that does not exist.
TEST_F(InGameMailTest, AMailIdMustBeUnique) {
    inbox->SetMailInbox(
        {Mail(4, Platform::TimeSpan::FromHours(1)), Mail(4, Platform::TimeSpan::FromHours(2))});
    EXPECT_THROW((void)aggregate->GetMail(4), std::out_of_range);
    EXPECT_THROW((void)aggregate->GetMail(5), std::out_of_range);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Gameplay::InGameMail
