/*
 * Clicks social buttons built from real UI objects and checks the results: a notification dot, a
 * presented popup or the links opened. The first fixture wires a container with a signal bus and
 * an in-memory save; its tests change the save, then fire a signal or enable the button again to
 * make the presenter look at it. The second fixture needs no container. It replaces the device
 * clock and the link opener with fakes that share one clock, so the time an app link takes decides
 * whether a web link follows.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/DeviceClock.h"
#include "Platform/Core/FakeDeviceClock.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Di/SignalBusInstaller.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UiFactory.h"
#include "Platform/Ui/UiPath.h"
#include "Quillmoor/GameSave/InviteFriendsSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesAggregate.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesSettings.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesSettingsAggregate.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/Signals.h"
#include "Quillmoor/Social/ILinkOpener.h"
#include "Quillmoor/Social/JoinFacebookGroupButtonPresenter.h"
#include "Quillmoor/Social/LikeFacebookPageButtonPresenter.h"
#include "Quillmoor/Social/SocialButtonPresenter.h"
#include "Quillmoor/UI/Common/NotificationPresenter.h"
#include "Quillmoor/UI/Core/IPresentable.h"
#include "Quillmoor/UI/Core/UIController.h"
#include "Support/MemorySaveController.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::Social {
namespace {

namespace Signals = Gameplay::IncentivizedInvites::Signals;

// Counts how often the popup layer presents it.
class CountingPopup final : public Platform::Engine::Component, public Quillmoor::UI::IPresentable<> {
public:
    int presented = 0;
    // Completes at once, so a caller awaiting the popup is not held up and only the number of
    // calls matters.
    Platform::Async::Task<> Present(std::any /*payload*/) override {
        ++presented;
        return Platform::Async::Task<>::CompletedTask();
    }
};

class SocialButtonTest : public Platform::Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto* layer = Platform::Engine::GameObject::Create("PopupLayer");
        popups = &layer->AddComponent<Quillmoor::UI::UIController>();
        popupParent =
            Platform::Engine::GameObject::Create(Quillmoor::UI::UIController::PopupParentName, &Root());
        popupParent->AddComponent<Platform::Ui::RectTransform>().Stretch();
        auto settings = std::make_shared<Gameplay::IncentivizedInvites::IncentivizedInvitesSettings>();
        // The same pair, 3 and 10, is used for the pending reward that Waiting puts into the save.
        settings->Rewards = {{3, 10}};
        container = Platform::Di::Container::Create();
        container->Install<Platform::Di::SignalBusInstaller>();
        container->Bind<GameSave::IGameSaveController>().FromInstance(save);
        container->Bind<Gameplay::IncentivizedInvites::IncentivizedInvitesSettings>().FromInstance(settings);
        container->Bind<Gameplay::IncentivizedInvites::IncentivizedInvitesAggregate>().AsSingle();
        container->Bind<Gameplay::IncentivizedInvites::IncentivizedInvitesSettingsAggregate>().AsSingle();
        // The controller is a component owned by its game object, so the container gets a pointer
        // that must not delete it.
        container->Bind<Quillmoor::UI::UIController>().FromInstance(Platform::Di::NonOwning(popups));
        container->DeclareSignal<Signals::IncentivizedInvitesReferralUsersUpdatedSignal>();
        container->DeclareSignal<Signals::ClaimedPendingReferralUsers>();
        container->DeclareSignal<Signals::NewIncentivizedInvitesRewardsUnlocked>();
        container->DeclareSignal<Signals::ClaimedReward>();
        container->ResolveRoots();
        // Runs after the bindings are in place, since the controller is handed the finished
        // container.
        popups->Setup(*container);
        bus = container->Resolve<Platform::Di::SignalBus>();

        auto& button = Platform::Ui::UiFactory::CreateButton(Root(), "SocialButton", "", {150, 150});
        auto& dot = Platform::Ui::UiFactory::CreateImage(button.GetTransform(), "Notification", {40, 40},
                                                         Platform::Ui::Color::White());
        // The presenter is deliberately not injected here. Each test decides that, and one depends
        // on it having no services.
        presenter = &button.GetGameObject().AddComponent<SocialButtonPresenter>();
        presenter->NotificationPresenter = &dot.GetGameObject().AddComponent<NotificationPresenter>();
        dotObject = &dot.GetGameObject();
    }

    // Builds a fresh invite save and replaces the old one, so calls do not add up: Waiting(false,
    // false) clears everything. It fires no signal; the test has to do that or enable the button
    // again.
    void Waiting(bool referralUsers, bool rewards) {
        auto invites = std::make_shared<GameSave::InviteFriendsSave>();
        if (referralUsers) {
            invites->PendingReferralUsers().push_back("friend-1");
        }
        if (rewards) {
            invites->PendingRewards().push_back(
                std::make_shared<Gameplay::IncentivizedInvites::IncentivizedInvitesRewardModel>(3, 10));
        }
        save->Document().SetInviteFriendsSave(invites);
    }
    // Goes through the UI path to the button, so the click listener itself is exercised and not a
    // presenter method called directly.
    void Click() { ClickPath(Platform::Ui::UiPath::Of(presenter->GetGameObject())); }

    std::shared_ptr<Quillmoor::Testing::MemorySaveController> save =
        std::make_shared<Quillmoor::Testing::MemorySaveController>();
    std::shared_ptr<Platform::Di::Container> container;
    std::shared_ptr<Platform::Di::SignalBus> bus;
    Quillmoor::UI::UIController* popups = nullptr;
    Platform::Engine::GameObject* popupParent = nullptr;
    SocialButtonPresenter* presenter = nullptr;
    Platform::Engine::GameObject* dotObject = nullptr;
};

TEST_F(SocialButtonTest, TheDotShowsExactlyWhileInvitedPlayersOrRewardsWait) {
    struct Case {
        bool users;
        bool rewards;
        bool dot;
    };
    container->Inject(*presenter);
    // The first case fires the signal with nothing waiting, which shows that the dot follows the
    // save and not the mere arrival of a signal. The other two show that either kind is enough by
    // itself.
    for (const auto& c : std::vector<Case>{{false, false, false}, {true, false, true}, {false, true, true}}) {
        Waiting(c.users, c.rewards);
        bus->Fire(Signals::NewIncentivizedInvitesRewardsUnlocked{});
        EXPECT_EQ(dotObject->ActiveSelf(), c.dot) << c.users << c.rewards;
    }
    // The last claim hides it.
    Waiting(false, false);
    // A different signal from the one in the loop, so this also proves that the presenter listens
    // to claims.
    bus->Fire(Signals::ClaimedReward{});
    EXPECT_FALSE(dotObject->ActiveSelf());
}

TEST_F(SocialButtonTest, EnablingAgainLeavesOneClickListenerAndDisablingStopsFollowingTheSignals) {
    // The popup is placed in advance under the popup parent, with the name the presenter uses, and
    // starts inactive. The click must present this very object for the counter to move.
    auto* friends = Platform::Engine::GameObject::Create(SocialButtonPresenter::FriendsPopupName,
                                                         &popupParent->GetTransform());
    auto& counter = friends->AddComponent<CountingPopup>();
    friends->SetActive(false);
    container->Inject(*presenter);
    // Switching off and on repeats the enable step. If the old click listener were left in place,
    // the single click below would present the popup twice and the count would be 2.
    presenter->GetGameObject().SetActive(false);
    presenter->GetGameObject().SetActive(true);
    Click();
    EXPECT_EQ(counter.presented, 1);
    presenter->GetGameObject().SetActive(false);
    // The save now has a player waiting, so a presenter still subscribed while disabled would turn
    // the dot on at the next signal.
    Waiting(true, false);
    bus->Fire(Signals::ClaimedPendingReferralUsers{});
    EXPECT_FALSE(dotObject->ActiveSelf());
    // Enabled again it looks afresh and follows the signals once more.
    presenter->GetGameObject().SetActive(true);
    // No signal was fired since enabling, so the dot can only have come from the presenter reading
    // the save as it was enabled.
    EXPECT_TRUE(dotObject->ActiveSelf());
    Waiting(false, false);
    bus->Fire(Signals::ClaimedReward{});
    EXPECT_FALSE(dotObject->ActiveSelf());
}

TEST_F(SocialButtonTest, WithoutItsServicesTheDotStaysHiddenAndAClickDoesNothing) {
    // Both kinds are waiting, so the hidden dot below is due to the absent services and not to an
    // empty save.
    Waiting(true, true);
    presenter->GetGameObject().SetActive(false);
    // Runs the enable step without an earlier Inject; neither this nor the click may log anything.
    presenter->GetGameObject().SetActive(true);
    EXPECT_FALSE(dotObject->ActiveSelf());
    Click();
    EXPECT_EQ(Logs().Entries().size(), 0u);
}

// Records each link in order and simulates a slow app by moving the fake clock instead of waiting.
// The clock must be set before a link that is not a web page is opened.
class FakeOpener final : public ILinkOpener {
public:
    // How long opening a link that is not a web page takes on the device clock.
    Platform::TimeSpan appLinkTakes = Platform::TimeSpan::FromMilliseconds(0);
    std::shared_ptr<Platform::FakeDeviceClock> clock;
    std::vector<std::string> opened;
    void Open(const std::string& url) override {
        opened.push_back(url);
        if (!url.starts_with("https://")) {
            clock->Advance(appLinkTakes);
        }
    }
};

class LinkButtonsTest : public Platform::Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The device clock is global. The presenter and the opener must share this instance, or
        // the time the opener adds would go unnoticed.
        Platform::DeviceClock::Set(clock);
        opener->clock = clock;
    }
    void TearDown() override {
        // Restores the global clock so that later tests do not inherit the fake one.
        Platform::DeviceClock::Reset();
        UiFixture::TearDown();
    }
    // The platform is set as a field, so the Android and iOS paths can be tested on any machine.
    LikeFacebookPageButtonPresenter& Page(SocialLinkPlatform platform) {
        auto& button = Platform::Ui::UiFactory::CreateButton(Root(), "LikePageButton", "", {300, 100});
        auto& page = button.GetGameObject().AddComponent<LikeFacebookPageButtonPresenter>();
        page.LinkPlatform = platform;
        page.Opener = opener;
        page.PageId = "our-page";
        return page;
    }

    std::shared_ptr<Platform::FakeDeviceClock> clock = std::make_shared<Platform::FakeDeviceClock>();
    std::shared_ptr<FakeOpener> opener = std::make_shared<FakeOpener>();
};

TEST_F(LinkButtonsTest, ThePageOpensInTheAppWhenItAnswersInTimeAndOnTheWebOtherwise) {
    struct Case {
        std::string name;
        SocialLinkPlatform platform;
        int appMs;
        std::vector<std::string> opened;
    };
    // The Android cases pin the limit: 100 ms still counts as in time and opens the app link
    // alone, while 101 ms adds the web page. The iOS values lie well to either side of it. Other
    // platforms go straight to the web. The app links also differ, with page on Android and
    // profile on iOS.
    const std::vector<Case> cases = {
        {"desktop", SocialLinkPlatform::Other, 0, {"https://www.facebook.com/our-page"}},
        {"android in time", SocialLinkPlatform::Android, 100, {"fb://page/our-page"}},
        {"android too slow",
         SocialLinkPlatform::Android,
         101,
         {"fb://page/our-page", "https://www.facebook.com/our-page"}},
        {"ios in time", SocialLinkPlatform::IOS, 40, {"fb://profile/our-page"}},
        {"ios too slow",
         SocialLinkPlatform::IOS,
         500,
         {"fb://profile/our-page", "https://www.facebook.com/our-page"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One opener serves all cases, so links from the previous case would otherwise spoil the
        // comparison.
        opener->opened.clear();
        opener->appLinkTakes = Platform::TimeSpan::FromMilliseconds(c.appMs);
        auto& page = Page(c.platform);
        ClickPath(Platform::Ui::UiPath::Of(page.GetGameObject()));
        EXPECT_EQ(opener->opened, c.opened);
        // Each case creates a button of the same name under the same root, and clicks go by path.
        // Removing it at once keeps the next path unambiguous.
        Platform::Engine::Object::DestroyImmediate(&page.GetGameObject());
    }
}

TEST_F(LinkButtonsTest, TheGroupButtonOpensTheGroupsWebPage) {
    auto& button = Platform::Ui::UiFactory::CreateButton(Root(), "JoinGroupButton", "", {300, 100});
    auto& group = button.GetGameObject().AddComponent<JoinFacebookGroupButtonPresenter>();
    group.Opener = opener;
    ClickPath(Platform::Ui::UiPath::Of(group.GetGameObject()));
    // Comparing the whole list also shows that no app link was tried first.
    EXPECT_EQ(opener->opened, std::vector<std::string>{"https://www.facebook.com/groups/quillmoorplayers"});
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Social
