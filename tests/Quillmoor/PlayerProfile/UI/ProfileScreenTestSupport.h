/*
 * Drives the profile screens in a headless UI, with fakes for the profile and VIP controllers
 * behind them. A test first shapes the fake profile controller, then passes it to a screen handle
 * and calls Open, which runs frames until the screen has settled. Taps and back presses then reach
 * the real screen framework, and RunUntil waits for what follows from them. Screens share one
 * cancellation source, which TearDown cancels before it takes the framework apart.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "../ProfileTestSupport.h"
#include "Common/Option/Option.h"
#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Forget.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Core/Event.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Reactive/ReactiveProperty.h"
#include "Quillmoor/PlayerProfile/IPlayerProfileController.h"
#include "Quillmoor/PlayerProfile/PlayerProfileAggregate.h"
#include "Quillmoor/PlayerProfile/PlayerProfileSettings.h"
#include "Quillmoor/PlayerProfile/PublicProfile.h"
#include "Quillmoor/PlayerProfile/UI/PlayerProfileAvatarPickerUIRoot.h"
#include "Quillmoor/PlayerProfile/UI/PlayerProfileTownNameChangeUIRoot.h"
#include "Quillmoor/PlayerProfile/UI/PlayerProfileUIRoot.h"
#include "Quillmoor/UI/Core/AndroidBackButton/AndroidBackButtonController.h"
#include "Quillmoor/UI/Core/UIRootController.h"
#include "Quillmoor/UI/Core/UIRootProvider.h"
#include "Quillmoor/VIP/IVIPController.h"
#include "Support/FakeBackButtonInput.h"
#include "Support/FakeUIBlockController.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::PlayerProfile::Testing {

// The rules of the real aggregate over a test save; answers renames as the test says, with a public record
// the test shapes, and counts the flows the card starts.
class FakeProfileController final : public IPlayerProfileController {
public:
    FakeProfileController() { saves->General(); }

    Platform::Event<std::string>& CurrentPlayerAvatarChanged() override { return avatarChanged; }
    Platform::Async::Task<TownNameChangeResult> RequestTownNameChange(std::string townName,
                                                                      Ct /*ct*/) override {
        // The name is kept before the failure check, so failed and refused requests count too.
        // Tests rely on this to see what was sent.
        requests.push_back(std::move(townName));
        if (!failure.empty()) {
            return Platform::Async::Task<TownNameChangeResult>::FromException(
                std::make_exception_ptr(std::runtime_error(failure)));
        }
        return Platform::Async::Task<TownNameChangeResult>::FromResult(answer);
    }
    Platform::Async::Task<> RequestRename(Ct /*ct*/) override {
        ++renames;
        // Rename and avatar change share this one task. Completing flowDone ends both flows, and a
        // flow started later finds its task already complete.
        return flowDone.GetTask();
    }
    [[nodiscard]] int32_t GetNameChangeCost() const override { return cost; }
    [[nodiscard]] std::vector<NameDeclineReasonType> ValidateName(const std::string& value) const override {
        // The real aggregate judges the name, so the reasons depend on `settings` and on the town
        // name held in `saves`. The prepared `answer` plays no part until a request is made.
        return aggregate->GetLocalDeclineReason(value);
    }
    Platform::Async::Task<> ChangePlayerAvatar(Ct /*ct*/) override {
        ++avatarChanges;
        return flowDone.GetTask();
    }
    [[nodiscard]] PublicProfileOption GetCurrentPlayerProfile() const override {
        // A missing record becomes an empty option and not an option that holds a null pointer.
        if (!profile) {
            return {};
        }
        // The caller shares the record with the test. Assigning a new record to `profile` shows up
        // at the next call, not in a pointer already handed out.
        return std::shared_ptr<const IReadOnlyPublicProfile>(profile);
    }
    Platform::Async::Task<> ShowPlayerProfile(Ct /*ct*/) override {
        return Platform::Async::Task<>::CompletedTask();
    }
    Platform::Async::Task<> RunFTUEFlow(Ct /*ct*/) override {
        return Platform::Async::Task<>::CompletedTask();
    }

    std::shared_ptr<MemorySaveController> saves = std::make_shared<MemorySaveController>();
    std::shared_ptr<PlayerProfileSettings> settings = std::make_shared<PlayerProfileSettings>();
    // Members are initialised in the order of declaration, so this must stay below `settings` and
    // `saves`; above them it would be built from pointers not yet constructed.
    std::shared_ptr<PlayerProfileAggregate> aggregate =
        std::make_shared<PlayerProfileAggregate>(settings, saves);
    // Null: no profile sub-save.
    std::shared_ptr<PublicProfile> profile;
    Platform::Event<std::string> avatarChanged;
    // Requests are accepted unless a test overwrites this. A set `failure` wins over it, because
    // the answer is then not reached.
    TownNameChangeResult answer{true, {NameDeclineReasonType::None}};
    std::string failure;
    int32_t cost = 0;
    std::vector<std::string> requests;
    int renames = 0;
    int avatarChanges = 0;
    // Completes the card's flows.
    Platform::Async::TaskCompletionSource<> flowDone;
};

class FakeVIPController final : public VIP::IVIPController {
public:
    // The two flags are separate so that tests can tell a feature that is off from one that is on
    // but still locked.
    FakeVIPController(bool enabled, bool unlocked) : enabled_(enabled), unlocked_(unlocked) {}
    [[nodiscard]] bool IsFeatureEnabled() const override { return enabled_; }
    [[nodiscard]] bool IsFeatureUnlocked() const override { return unlocked_; }
    [[nodiscard]] bool IsPurchaseAllowed() const override { return false; }
    [[nodiscard]] const Platform::Reactive::IReadOnlyReactiveProperty<ConfigOption>& ActiveConfig()
        const override {
        return activeConfig_;
    }
    [[nodiscard]] const Platform::Reactive::IReadOnlyReactiveProperty<bool>& IsVIPPassActive()
        const override {
        return active_;
    }
    [[nodiscard]] const Platform::Reactive::IReadOnlyReactiveProperty<
        Tarnwick::Common::Option<Platform::DateTime>>&
    VIPPassExpiryTime() const override {
        return expiry_;
    }
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const VIP::IReadOnlyVIPSave>> VIPSave()
        const override {
        return {};
    }
    [[nodiscard]] Platform::Async::Task<Shop::ShopPurchaseResult> PurchaseVIP(
        std::shared_ptr<Shop::ShopDataVariables> /*unit*/,
        Platform::Async::CancellationToken /*ct*/) override {
        // A purchase ends at once as a failure, and the purchased event is not raised by it.
        return Platform::Async::Task<Shop::ShopPurchaseResult>::FromResult(Shop::ShopPurchaseResult::Failure);
    }
    [[nodiscard]] PurchasedEvent& VIPPassPurchased() override { return purchased_; }
    void Initialize() override {}

private:
    bool enabled_;
    bool unlocked_;
    // The accessors hand out references to these members, so the fake has to outlive whoever reads
    // or observes them.
    Platform::Reactive::ReactiveProperty<ConfigOption> activeConfig_;
    Platform::Reactive::ReactiveProperty<bool> active_{false};
    Platform::Reactive::ReactiveProperty<Tarnwick::Common::Option<Platform::DateTime>> expiry_;
    PurchasedEvent purchased_;
};

// A headless UI with the real screen framework and the profile screens' templates; the avatar catalogue is
// the game's own (content/).
class ProfileScreenFixture : public Platform::Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The asset catalogue is reached through static calls and outlives a single test, so
        // leftovers are cleared before this test registers its own entries.
        Platform::Assets::AssetCatalog::Clear();
        Platform::Assets::AssetCatalog::RegisterText("UIRoots/_empty.txt", "");
        // The environment variable must be set, because its value goes straight into a path. The
        // picker test counts the entries that come from this file.
        std::ifstream catalog(std::filesystem::path(std::getenv("QUILL_SOURCE_DIR")) /
                              "content/Resources/SpriteCatalogs/AvatarSpriteCatalog.json");
        std::stringstream text;
        text << catalog.rdbuf();
        Platform::Engine::Resources::RegisterText("SpriteCatalogs/AvatarSpriteCatalog", text.str());
        // Templates have to be known before the first Open, which creates the roots from them.
        PlayerProfileUIRoot::RegisterTemplate();
        PlayerProfileTownNameChangeUIRoot::RegisterTemplate();
        PlayerProfileAvatarPickerUIRoot::RegisterTemplate();
        input_ = std::make_shared<Quillmoor::Testing::FakeBackButtonInput>();
        // The back button controller and the provider are built and initialised first, since the
        // screen controller is constructed from both.
        backButton = std::make_shared<AndroidBackButton::AndroidBackButtonController>(input_);
        backButton->Initialize();
        blocks = std::make_shared<Quillmoor::Testing::FakeUIBlockController>();
        provider = std::make_shared<Tarnwick::UI::UIRootProvider>();
        provider->Initialize();
        screens = std::make_shared<Tarnwick::UI::UIRootController>(provider, backButton, blocks);
    }
    void TearDown() override {
        // Cancelling comes first, and the frames after it let work that holds the token unwind
        // while the screens still exist. The screen controller is then released before the
        // provider and back button it was given are disposed, and the engine fixture goes down
        // after them.
        cts.Cancel();
        RunFrames(3);
        screens.reset();
        provider->Dispose();
        backButton->Dispose();
        UiFixture::TearDown();
        Platform::Assets::AssetCatalog::Clear();
        Platform::Engine::Resources::Clear();
    }

    // Runs frames until `done` holds; fails the test after `maxFrames`.
    void RunUntil(const std::function<bool()>& done, int maxFrames = 300) {
        // The condition is tested before a frame is run, so one that already holds costs no frame.
        // With the default, 300 frames run and the test after the last one reports the failure.
        // The failure is not fatal: the caller carries on after the return.
        for (int frames = 0; !done(); ++frames) {
            if (frames >= maxFrames) {
                ADD_FAILURE() << "condition not reached within " << maxFrames << " frames";
                return;
            }
            RunFrame();
        }
    }
    template <class TRoot, class THandle>
    std::shared_ptr<THandle> Open(std::shared_ptr<THandle> handle) {
        // TRoot has to be named by the caller, while THandle follows from the argument. The shared
        // token lets TearDown cancel a screen that a test left open.
        screens->ShowUI<TRoot>(handle, cts.Token(), {}, true);
        // Waiting until the entry is over means that later clicks meet a settled screen.
        RunUntil([&] { return handle->OnEnterIdle().IsCompleted(); });
        return handle;
    }
    // This calls the controller directly and does not go through the fake input.
    void PressBack() { backButton->HandleAndroidBackButtonPressed(); }
    // A tap on the dimmed backdrop beside the panel.
    void TapBackground() { Tap(Platform::Engine::Vector2(30, 30)); }

    std::shared_ptr<Quillmoor::Testing::FakeUIBlockController> blocks;
    std::shared_ptr<AndroidBackButton::AndroidBackButtonController> backButton;
    std::shared_ptr<Tarnwick::UI::UIRootProvider> provider;
    std::shared_ptr<Tarnwick::UI::UIRootController> screens;
    Platform::Async::CancellationTokenSource cts;

private:
    std::shared_ptr<Quillmoor::Testing::FakeBackButtonInput> input_;
};

}  // namespace Tarnwick::Quillmoor::PlayerProfile::Testing
