/*
 * Builds the surroundings the invite screens need: the real invites controller and aggregates in a
 * container, over an in-memory save and a fake invite service. SetUp creates only the popup layer;
 * a test must then call Make to wire the container, and may call Seed to fill the save before
 * showing a popup. When a screen asks for referral users, the fake extends the shared model and
 * fires a signal, which Make has bound to the controller. The save, the model and the fake belong
 * to the fixture and not to the container, so they keep their state if Make runs again.
 */
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Di/SignalBusInstaller.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Services/Invites/ReferralUser.h"
#include "Platform/Services/Invites/ServiceUser.h"
#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/GameSave/InviteFriendsSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesAggregate.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesController.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesRewardModelFactory.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesSettings.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesSettingsAggregate.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/Signals.h"
#include "Quillmoor/Social/GetSocial/GetSocialAggregate.h"
#include "Quillmoor/Social/GetSocial/GetSocialModel.h"
#include "Quillmoor/Social/GetSocial/IGetSocialController.h"
#include "Quillmoor/Social/GetSocial/ReferralUsersUpdatedSignal.h"
#include "Quillmoor/UI/Core/AndroidBackButton/IAndroidBackButtonController.h"
#include "Quillmoor/UI/Core/UIController.h"
#include "Support/MemorySaveController.h"
#include "Support/ScreenFixture.h"

namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites::Testing {

using Platform::Async::Task;

// Its three strings are fixed at construction, so one channel can be shared without changing under
// a reader.
class FakeChannel final : public Social::IInviteChannel {
public:
    FakeChannel(std::string id, std::string name, std::string iconUrl)
        : id_(std::move(id)), name_(std::move(name)), iconUrl_(std::move(iconUrl)) {}
    [[nodiscard]] std::string Id() const override { return id_; }
    [[nodiscard]] std::string Name() const override { return name_; }
    [[nodiscard]] std::string IconUrl() const override { return iconUrl_; }

private:
    std::string id_;
    std::string name_;
    std::string iconUrl_;
};

// The invite service as the screens see it: a channel list, the referral users the next update reports,
// and the invites sent.
class FakeGetSocial final : public Social::IGetSocialController {
public:
    // The order matters: the window tests expect their rows in the order the channels were added.
    std::vector<std::shared_ptr<const Social::IInviteChannel>> channels;
    // Reported by the next UpdateReferralUsers, added to what the model holds.
    std::vector<std::string> toReport;
    // Channel ids in the order the invites were sent.
    std::vector<std::string> sent;
    // Rises with each request for the list, which shows whether a screen asked again or reused
    // what it had.
    int channelRequests = 0;
    int updates = 0;
    // Both pointers are empty until Make sets them, and UpdateReferralUsers dereferences them, so
    // Make must come first.
    std::shared_ptr<Social::GetSocialModel> model;
    std::shared_ptr<Platform::Di::SignalBus> bus;

    // The tasks returned by this fake are already finished, so any delay a test sees comes from
    // the screen and not from the service.
    Task<> SetupAsync(Ct) override { return Task<>::CompletedTask(); }
    Task<std::vector<std::shared_ptr<const Social::IInviteChannel>>> GetInvitePlatforms(Ct) override {
        ++channelRequests;
        return Task<std::vector<std::shared_ptr<const Social::IInviteChannel>>>::FromResult(channels);
    }
    Task<> UpdateReferralUsers(Ct) override {
        ++updates;
        // This is a copy of the model's list; the model changes only when the extended list is set
        // below.
        auto users = model->ReferralUsers();
        for (const auto& id : toReport) {
            Platform::Services::Invites::ReferralUser user;
            user.Id = id;
            user.Event = "app_install";
            users.push_back(std::move(user));
        }
        // Emptied so that the next update does not add the same ids a second time.
        toReport.clear();
        // Set before the signal is fired, since the signal is sent without the users and a
        // listener has to read them from the model. The signal goes out even when nothing was
        // added.
        model->SetReferralUsers(std::move(users));
        bus->Fire(Social::ReferralUsersUpdatedSignal{});
        return Task<>::CompletedTask();
    }
    [[nodiscard]] Tarnwick::Common::Option<std::string> GetIdentity(const std::string&) override {
        return {};
    }
    Task<> ClaimPromoCode(std::string, Ct) override { return Task<>::CompletedTask(); }
    // Records the channel and succeeds at once; no failure can be simulated here.
    Task<> SendInvite(std::string channelId, Ct) override {
        sent.push_back(std::move(channelId));
        return Task<>::CompletedTask();
    }
    Task<std::vector<Platform::Services::Invites::ServiceUser>> GetFriends(Ct) override {
        return Task<std::vector<Platform::Services::Invites::ServiceUser>>::FromResult({});
    }
};

// The invite rewards of a game context (tiers (3, +10), (5, +20) unless told), over a save in memory, a
// fake invite service and a popup layer whose "Popups" the test builds its popups under.
class InviteScreensFixture : public Quillmoor::Testing::ScreenFixture {
protected:
    // Leaves the container unbuilt so that a test can still choose its reward tiers through Make.
    void SetUp() override {
        ScreenFixture::SetUp();
        auto* layer = Platform::Engine::GameObject::Create("PopupLayer");
        popups = &layer->AddComponent<Quillmoor::UI::UIController>();
        // Named by the controller's own constant and placed under the screen root. Tests put their
        // popups beneath it and then ask for them by popup name.
        popupParent =
            Platform::Engine::GameObject::Create(Quillmoor::UI::UIController::PopupParentName, &Root());
        popupParent->AddComponent<Platform::Ui::RectTransform>().Stretch();
    }
    void TearDown() override {
        // The container holds a non-owning pointer to the popup controller, so it is released
        // before the base fixture tears down.
        container.reset();
        ScreenFixture::TearDown();
    }

    // A second call replaces the container and the signal bus but leaves the save, the model and
    // the fake's counters as they were. A test that calls it in a loop therefore sees those
    // counters add up.
    void Make(std::vector<IncentivizedInvitesRewardSettings> tiers = {{3, 10}, {5, 20}}) {
        auto settings = std::make_shared<IncentivizedInvitesSettings>();
        settings->UnlockLevel = 8;
        settings->PopupCooldownSeconds = 86400;
        settings->Rewards = std::move(tiers);
        container = Platform::Di::Container::Create();
        // Installed first, because the signal declarations and bindings below depend on it.
        container->Install<Platform::Di::SignalBusInstaller>();
        container->Bind<GameSave::IGameSaveController>().FromInstance(save);
        container->Bind<Social::GetSocialModel>().FromInstance(model);
        container->Bind<Social::GetSocialAggregate>().AsSingle();
        container->Bind<Social::IGetSocialController>().FromInstance(getSocial);
        container->Bind<IncentivizedInvitesSettings>().FromInstance(settings);
        container->Bind<IncentivizedInvitesController>().AsSingle();
        container->Bind<IncentivizedInvitesAggregate>().AsSingle();
        container->Bind<IncentivizedInvitesSettingsAggregate>().AsSingle();
        container->Bind<IncentivizedInvitesRewardModelFactory>().AsSingle();
        // The game object owns the controller; the non-owning wrapper keeps the container from
        // deleting it too.
        container->Bind<Quillmoor::UI::UIController>().FromInstance(Platform::Di::NonOwning(popups));
        container->Bind<AndroidBackButton::IAndroidBackButtonController>().FromInstance(backButton);
        container->DeclareSignal<Social::ReferralUsersUpdatedSignal>();
        container->DeclareSignal<Signals::IncentivizedInvitesReferralUsersUpdatedSignal>();
        container->DeclareSignal<Signals::ClaimedPendingReferralUsers>();
        container->DeclareSignal<Signals::NewIncentivizedInvitesRewardsUnlocked>();
        container->DeclareSignal<Signals::ClaimedReward>();
        // First link of the chain: an update from the fake service makes the controller look at
        // the users now in the model.
        container->BindSignal<Social::ReferralUsersUpdatedSignal>()
            .ToMethod<IncentivizedInvitesController>(
                [](IncentivizedInvitesController& c, const Social::ReferralUsersUpdatedSignal&) {
                    c.HandleReferralUsersUpdated();
                })
            .FromResolve();
        // Second link: once new users are counted, the controller checks which tiers they unlock.
        // Four new users with tiers at 3 and 5 give one pending reward, as 4 reaches the first
        // tier but not the second.
        container->BindSignal<Signals::ClaimedPendingReferralUsers>()
            .ToMethod<IncentivizedInvitesController>(
                [](IncentivizedInvitesController& c, const Signals::ClaimedPendingReferralUsers&) {
                    c.CheckForNewRewards();
                })
            .FromResolve();
        // Comes after the bindings and signal declarations, so whatever is created here finds them
        // in place.
        container->ResolveRoots();
        getSocial->model = model;
        // The fake needs the bus of this very container; with the bus of an earlier one its signal
        // would miss the controller bound above.
        getSocial->bus = container->Resolve<Platform::Di::SignalBus>();
        popups->Setup(*container);
        aggregate = container->Resolve<IncentivizedInvitesAggregate>();
    }

    // `counted` users counted and the first `claims` tiers claimed, as the save would hold them.
    void Seed(int counted, int pendingRewards = 0, int claimedRewards = 0) {
        // Claimed rewards take the first tiers and pending ones the tiers after them. Seed(8, 1,
        // 1) stores friend-0 to friend-7, tier (3, +10) as claimed and tier (5, +20) as pending.
        auto invites = std::make_shared<GameSave::InviteFriendsSave>();
        for (int i = 0; i < counted; ++i) {
            invites->ClaimedReferralUsers().push_back("friend-" + std::to_string(i));
        }
        // A fixed table, independent of the tiers given to Make. The claimed and pending counts
        // together must not exceed its two entries, as the loop below indexes it unchecked.
        const std::vector<std::pair<int, int>> tiers{{3, 10}, {5, 20}};
        for (int i = 0; i < claimedRewards + pendingRewards; ++i) {
            const auto& [users, energy] = tiers[static_cast<std::size_t>(i)];
            auto reward = std::make_shared<IncentivizedInvitesRewardModel>(users, energy);
            (i < claimedRewards ? invites->ClaimedRewards() : invites->PendingRewards()).push_back(reward);
        }
        // Replaces the whole invite section, so nothing from an earlier Seed remains in it.
        save->Document().SetInviteFriendsSave(invites);
        std::vector<Platform::Services::Invites::ReferralUser> known;
        for (const auto& id : invites->ClaimedReferralUsers()) {
            Platform::Services::Invites::ReferralUser user;
            user.Id = id;
            user.Event = "app_install";
            known.push_back(std::move(user));
        }
        // The model gets the same ids as the save, so these users are already counted and the next
        // update brings nothing new unless `toReport` is filled.
        model->SetReferralUsers(std::move(known));
    }

    // Frames until `done`, also waiting for work on worker threads (downloads) in real time.
    void RunUntilWithWorkers(const std::function<bool()>& done, int maxMs = 5000) {
        // A steady clock, so a change of the system time cannot shorten or stretch the wait.
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMs);
        // The condition is tested before the first frame, so one that already holds runs no frame
        // at all.
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) {
                // Records the failure but does not end the test; the caller carries on after the
                // return.
                ADD_FAILURE() << "not reached within " << maxMs << " ms";
                return;
            }
            RunFrame();
            // Frames can pass much faster than a download, so each one gives the worker threads a
            // little real time.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    std::shared_ptr<Quillmoor::Testing::MemorySaveController> save =
        std::make_shared<Quillmoor::Testing::MemorySaveController>();
    std::shared_ptr<Social::GetSocialModel> model = std::make_shared<Social::GetSocialModel>();
    std::shared_ptr<FakeGetSocial> getSocial = std::make_shared<FakeGetSocial>();
    std::shared_ptr<Platform::Di::Container> container;
    // Empty until Make resolves it, and replaced by each further Make.
    std::shared_ptr<IncentivizedInvitesAggregate> aggregate;
    // Non-owning, like `popupParent`: the engine's objects hold both, and SetUp assigns them.
    Quillmoor::UI::UIController* popups = nullptr;
    Platform::Engine::GameObject* popupParent = nullptr;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites::Testing
