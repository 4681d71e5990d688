/*
 * Builds the invite-service wrapper with the installers the game uses, over a local service that
 * keeps its state in a given folder, and replaces its surroundings with recording fakes. A test
 * constructs the harness, adjusts the fakes, calls Build and then works through Controller, Bus
 * and Model. The fakes are shared between harness and container, so changing a field such as the
 * user id affects the next call the wrapper makes. The test key ties the token fake to the
 * service: a token made with another key is refused.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Di/SignalBusInstaller.h"
#include "Platform/Services/Invites/InviteSettings.h"
#include "Platform/Services/Invites/LocalInviteService.h"
#include "Quillmoor/DeepLinking/DeepLinkingInstaller.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/GameSave/PlayerMetadataSave.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayController.h"
#include "Quillmoor/PlayerResources/Rewards/IApplyPlayerRewardCommand.h"
#include "Quillmoor/Social/GetSocial/GetSocialController.h"
#include "Quillmoor/Social/GetSocial/GetSocialInstaller.h"
#include "Quillmoor/Social/GetSocial/GetSocialModel.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Quillmoor/UI/Core/UIController.h"
#include "Support/EngineFixture.h"
#include "Support/FakeTimeController.h"
#include "Support/MemorySaveController.h"
#include "Support/UnusedOnlinePlayController.h"

namespace Tarnwick::Quillmoor::Social::Testing {

namespace Invites = Platform::Services::Invites;
using Rewards = PlayerResources::Rewards::PlayerRewardDefinition::Rewards;

// Used on both sides, by the local service to check tokens and by TokenOnlinePlay to issue them;
// if the two differed, sign-in would fail.
inline constexpr const char* kInvitesKey = "test-invites-key";

// The game-server side the wrapper uses: the player's id and the token the server would issue for it.
class TokenOnlinePlay final : public Quillmoor::Testing::UnusedOnlinePlayController {
public:
    // Clearing it stands for a player the game server does not know yet.
    Tarnwick::Common::Option<std::string> userId = std::string("player-1");
    // None: the token the server issues for `userId`.
    Tarnwick::Common::Option<std::string> token;
    // The server cannot issue one now.
    bool noToken = false;
    int tokenRequests = 0;

    // Decides in a fixed order: noToken wins over an explicit token, and without either the token
    // is derived from the key and the current userId. For "player-1" that gives the token the
    // local service accepts for that user.
    Task<Tarnwick::Common::Option<std::string>> GetInviteServiceToken(Ct) override {
        // Counted before any answer is chosen, so requests that yield no token count as well.
        ++tokenRequests;
        if (noToken) {
            return Task<Tarnwick::Common::Option<std::string>>::FromResult({});
        }
        if (token.HasValue()) {
            return Task<Tarnwick::Common::Option<std::string>>::FromResult(token);
        }
        // Computed on each call, so a later change of userId is followed automatically.
        return Task<Tarnwick::Common::Option<std::string>>::FromResult(Tarnwick::Common::Option<std::string>(
            Invites::InviteSettings::TokenFor(kInvitesKey, userId.GetOrElse({}))));
    }
    [[nodiscard]] Tarnwick::Common::Option<std::string> GetPlayerUserID() const override { return userId; }
};

// Pays nothing; writes down each list with its reason, and whether the code was still pending then.
class RecordingRewards final : public PlayerResources::Rewards::IApplyPlayerRewardCommand {
public:
    struct Paid {
        Rewards rewards;
        std::string reason;
        // Taken at the moment of payment. It lets a test check the order of saving a code and
        // paying for it, which the end state no longer shows.
        bool entryPendingThen = false;
    };
    // Answers false until someone replaces it, so the class also works without a harness.
    std::function<bool()> entryPending = [] { return false; };
    std::vector<Paid> paid;

    Platform::Async::Task<> Execute(Rewards rewards, std::string reason,
                                    Platform::Async::CancellationToken) override {
        paid.push_back({std::move(rewards), std::move(reason), entryPending()});
        return Platform::Async::Task<>::CompletedTask();
    }
};

// Shows nothing; keeps each screen's handle open until Close.
class RecordingScreens final : public Tarnwick::UI::IUIRootController {
public:
    std::vector<ShowUIRequest> shown;
    // Moves the handle through its opening stages at once, so code waiting for the screen to
    // appear goes on, while code waiting for it to close stays blocked until CloseAll.
    void Show(ShowUIRequest request) override {
        request.handle->SetStarted();
        request.handle->SetEnterIdle();
        shown.push_back(std::move(request));
    }
    [[nodiscard]] bool HasAnyBlockingUI() const override { return false; }
    // Finishes each recorded screen but keeps the list, so a test can still look at what was shown
    // after closing.
    void CloseAll() {
        for (auto& request : shown) {
            request.handle->SetExitIdle();
            request.handle->SetComplete();
        }
    }
};

// The wrapper as the installers bind it, over a local invite service with a few channels and codes.
struct GetSocialHarness {
    // Field initialisers have run by now, so the container and the fakes exist; the service is
    // made here because it needs the folder. Nothing is resolved yet, which leaves a test room to
    // change fakes or add bindings before Build.
    explicit GetSocialHarness(const std::filesystem::path& folder) {
        service = std::make_shared<Invites::LocalInviteService>(Invites::LocalInviteService::Options{
            kInvitesKey, folder / "invites" / "state.json", Channels, Codes, {}});
        container->Install<Platform::Di::SignalBusInstaller>();
        // Casts to the interface so that the container shares ownership with the typed field;
        // tests go on using the concrete class.
        container->Bind<Invites::IInviteService>().FromInstance(
            std::shared_ptr<Invites::IInviteService>(service));
        container->Bind<PlayerResources::Rewards::IApplyPlayerRewardCommand>().FromInstance(
            std::shared_ptr<PlayerResources::Rewards::IApplyPlayerRewardCommand>(rewards));
        container->Bind<OnlinePlay::IOnlinePlayController>().FromInstance(
            std::shared_ptr<OnlinePlay::IOnlinePlayController>(onlinePlay));
        container->Bind<GameSave::IGameSaveController>().FromInstance(
            std::shared_ptr<GameSave::IGameSaveController>(saves));
        container->Bind<Tarnwick::Time::ITimeController>().FromInstance(
            std::shared_ptr<Tarnwick::Time::ITimeController>(time));
        container->Bind<Tarnwick::UI::IUIRootController>().FromInstance(
            std::shared_ptr<Tarnwick::UI::IUIRootController>(screens));
        container->Install<DeepLinking::DeepLinkingInstaller>();
        container->Install<GetSocialInstaller>();
        // The save document gets the same metadata object the harness holds, so PromoCodes sees
        // what the wrapper writes without loading anything.
        saves->Document().SetPlayerMetadataSave(
            GameSave::SubSaveOption<GameSave::PlayerMetadataSave>(metadata));
        // Watches the code "ABC" alone: a payment for another code still reports the state of
        // "ABC". The lambda holds this, so the harness must stay where it was constructed and not
        // be copied or moved.
        rewards->entryPending = [this] { return PendingEntries("ABC") > 0; };
    }

    // Binds the popup layer; a test without one sees the wrapper wait for it.
    void BindPopups(std::shared_ptr<UI::UIController> popups) {
        container->Bind<UI::UIController>().FromInstance(std::move(popups));
    }
    void Build() { container->ResolveRoots(); }

    // The cast is unchecked and relies on the installer binding GetSocialController behind the
    // interface.
    [[nodiscard]] std::shared_ptr<GetSocialController> Controller() {
        return std::static_pointer_cast<GetSocialController>(container->Resolve<IGetSocialController>());
    }
    [[nodiscard]] Platform::Di::SignalBus& Bus() { return *container->Resolve<Platform::Di::SignalBus>(); }
    [[nodiscard]] GetSocialModel& Model() { return *container->Resolve<GetSocialModel>(); }

    [[nodiscard]] const GameSave::PlayerMetadataSave::PromoCodeList& PromoCodes() {
        return metadata->PromoCodes();
    }
    // Counts instead of answering yes or no, so a code saved twice as pending gives 2 and can be
    // told from one saved once.
    [[nodiscard]] int PendingEntries(const std::string& code) {
        int count = 0;
        for (const auto& entry : PromoCodes()) {
            count +=
                entry->Code() == code && entry->State() == GameSave::PromoCodeInfo::STATE_PENDING ? 1 : 0;
        }
        return count;
    }

    // Listed in a different order than displayOrder asks for: sorted, it becomes messages, email,
    // facebook. A wrapper that merely passed the list on would be noticed.
    static constexpr const char* Channels = R"({"channels": [
        {"id": "facebook", "name": "Facebook", "displayOrder": 3},
        {"id": "messages", "name": "Messages", "iconImageUrl": "icons/messages.png", "displayOrder": 1},
        {"id": "email", "name": "Email", "displayOrder": 2}]})";
    // The rewards field is itself JSON text inside a string, hence the escaped quotes, and it has
    // to be parsed a second time. "ABC" holds two entries, with amounts 25 and 2; "EMPTY" is a
    // valid empty list; "BROKEN" fails in the second parse. "BAD" parses, but its seven entries
    // include a negative amount and a bare string.
    static constexpr const char* Codes = R"({"codes": [
        {"code": "ABC", "rewards": "[{\"ResourceAmount\": 25, \"resourceType\": 5}, {\"ItemData\": \"Energy2\", \"ResourceAmount\": 2, \"resourceType\": 1}]"},
        {"code": "EMPTY", "rewards": "[]"},
        {"code": "BROKEN", "rewards": "{not json"},
        {"code": "BAD", "rewards": "[{\"ResourceAmount\": 5, \"resourceType\": 0}, {\"ResourceAmount\": -5, \"resourceType\": 4}, {\"ItemData\": \"Nope1\", \"ResourceAmount\": 1, \"resourceType\": 1}, {\"ItemData\": \"Energy2\", \"ResourceAmount\": 21, \"resourceType\": 1}, {\"ItemData\": \"Gold\", \"ResourceAmount\": 3, \"resourceType\": 6}, {\"ItemData\": \"RES_BingoBalls\", \"ResourceAmount\": 3, \"resourceType\": 6}, \"text\"]"}]})";

    std::shared_ptr<Platform::Di::Container> container = Platform::Di::Container::Create();
    std::shared_ptr<GameSave::PlayerMetadataSave> metadata = std::make_shared<GameSave::PlayerMetadataSave>();
    // Empty until the constructor body fills it, unlike the other shared fields.
    std::shared_ptr<Invites::LocalInviteService> service;
    std::shared_ptr<RecordingRewards> rewards = std::make_shared<RecordingRewards>();
    std::shared_ptr<TokenOnlinePlay> onlinePlay = std::make_shared<TokenOnlinePlay>();
    std::shared_ptr<Quillmoor::Testing::MemorySaveController> saves =
        std::make_shared<Quillmoor::Testing::MemorySaveController>();
    std::shared_ptr<Quillmoor::Testing::FakeTimeController> time =
        std::make_shared<Quillmoor::Testing::FakeTimeController>();
    std::shared_ptr<RecordingScreens> screens = std::make_shared<RecordingScreens>();
};

}  // namespace Tarnwick::Quillmoor::Social::Testing
