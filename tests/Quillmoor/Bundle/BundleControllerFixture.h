/*
 * Sets up one bundle controller with in-memory collaborators, so that tests can shape its input
 * and watch what it does. Tests fill the definition rows and the saved entries first, then call
 * Make, which hands both to a new controller together with the clock, badges, signal bus and
 * cancellation token. From then on Pass moves the time and runs frames, and results are read from
 * the save, the recorded badges and the list of fired signals. Most of these objects are shared
 * with the controller by pointer, so a later change to the level, settings or save reaches it too.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Di/SignalBusInstaller.h"
#include "Platform/Engine/Debug.h"
#include "Quillmoor/Bundle/BundleBadgeConfig.h"
#include "Quillmoor/Bundle/BundleBoughtSignal.h"
#include "Quillmoor/Bundle/BundleController.h"
#include "Quillmoor/Bundle/BundleDataConfig.h"
#include "Quillmoor/Bundle/BundleExpiredSignal.h"
#include "Quillmoor/Bundle/Data/ShopSaveBundle.h"
#include "Quillmoor/Bundle/GlobalBundleConfig.h"
#include "Quillmoor/Bundle/NewBundleUnlockedSignal.h"
#include "Quillmoor/GameSave/ShopSave.h"
#include "Quillmoor/Gameplay/Signals/PlayerStateChangedSignal.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"
#include "Quillmoor/UI/Badges/IBadgeController.h"
#include "Quillmoor/UI/Badges/ITimedBadge.h"
#include "Support/EngineFixture.h"
#include "Support/FakeTimeController.h"
#include "Support/FrameHost.h"
#include "Support/MemorySaveController.h"

namespace Tarnwick::Quillmoor::Bundle::Testing {

using Platform::DateTime;
using Platform::TimeSpan;

// A player level that a test can change at any time, also after the controller has been made. The
// default of 10 lies above the unlock level of 8 set in SetUp, so bundles are unlocked unless a
// test lowers it.
class Level final : public PlayerLevel::IPlayerLevelAggregate {
public:
    [[nodiscard]] int32_t PlayerLevel() const override { return level; }
    [[nodiscard]] int32_t PlayerExperience() const override { return 0; }
    int32_t level = 10;
};

// Every badge set up and removed, and the ones registered now.
class RecordingBadges final : public UI::Badges::IBadgeController {
public:
    Platform::Event<>& UpdateBadges() override { return updates; }
    // Setting up the same badge twice counts twice in setups but lists it once in shown. Badges
    // are compared by pointer, so two badges with equal content are still two.
    void SetupBadge(std::shared_ptr<UI::Badges::ITimedBadge> badge) override {
        ++setups;
        if (std::find(shown.begin(), shown.end(), badge) == shown.end()) {
            shown.push_back(std::move(badge));
        }
    }
    void RemoveBadge(const std::shared_ptr<UI::Badges::ITimedBadge>& badge) override {
        ++removals;
        // Removing a badge that is not listed leaves shown as it is, yet the call has been
        // counted.
        std::erase(shown, badge);
    }
    // The count is ignored: the whole list comes back, in the order of setup.
    [[nodiscard]] std::vector<std::shared_ptr<UI::Badges::ITimedBadge>> GetPrioritizedBadges(
        int /*count*/) const override {
        return shown;
    }
    Platform::Event<> updates;
    std::vector<std::shared_ptr<UI::Badges::ITimedBadge>> shown;
    // The two counters record calls that leave shown unchanged, so a test can prove that a
    // recorder was not called at all.
    int setups = 0;
    int removals = 0;
};

// One game context's bundle controller over a save document, a standing clock moved by the test, and
// one-second frames for its waits.
class BundleControllerFixture : public ::testing::Test {
protected:
    // The fixed moment at which the clock stands when a test begins. Tests give purchases and ends
    // as distances from it.
    static DateTime Start() { return DateTime(2025, 3, 1, 12, 0, 0, 0, Platform::DateTimeKind::Utc); }

    void SetUp() override {
        // The handler in place before the test is kept, because TearDown has to put it back.
        previous = Platform::Engine::Debug::GetLogHandler();
        Platform::Engine::Debug::SetLogHandler(logs);
        clock->SetUtcNow(Start());
        settings->bundlesUnlockLevel = 8;
        settings->reappearIntervalSeconds = 3600;
        settings->popupCooldownSeconds = 1800;
        settings->bundleDownSellTime = {86400, 86400, 86400};
        // ShopList dereferences the shop save without a check, so the document needs one before
        // any helper touches the saved entries.
        saves->Document().SetShopSave(std::make_shared<GameSave::ShopSave>());
        signals->Install<Platform::Di::SignalBusInstaller>();
        signals->DeclareSignal<NewBundleUnlockedSignal>();
        signals->DeclareSignal<BundleBoughtSignal>();
        signals->DeclareSignal<BundleExpiredSignal>();
        signals->DeclareSignal<Gameplay::Signals::PlayerStateChangedSignal>();
        const auto bus = signals->Resolve<Platform::Di::SignalBus>();
        // Each handler appends one word, which makes fired a record of the order of signals as
        // well as their number.
        listening.push_back(
            bus->Subscribe<NewBundleUnlockedSignal>([this] { fired.emplace_back("unlocked"); }));
        listening.push_back(bus->Subscribe<BundleBoughtSignal>([this] { fired.emplace_back("bought"); }));
        listening.push_back(bus->Subscribe<BundleExpiredSignal>([this] { fired.emplace_back("expired"); }));
        listening.push_back(bus->Subscribe<Gameplay::Signals::PlayerStateChangedSignal>(
            [this] { fired.emplace_back("state"); }));
    }
    // Winds down in order: the token is cancelled, the last controller made is disposed, and two
    // frames let pending waits notice before that controller is released. Logging is restored
    // last, so messages from these steps still land in logs.
    void TearDown() override {
        context.Cancel();
        if (controller) {
            controller->Dispose();
        }
        host.RunFrames(2);
        controller.reset();
        Platform::Engine::Debug::SetLogHandler(previous);
    }

    // A definition row: tier-1 offers of a day, with the gift badge unless told otherwise.
    std::shared_ptr<BundleDataConfig> Row(std::string identifier, int32_t tier = 1, int32_t unlockLevel = 8) {
        auto row = std::make_shared<BundleDataConfig>();
        row->identifier = std::move(identifier);
        row->tier = tier;
        row->unlockLevel = unlockLevel;
        row->isEnabled = true;
        row->liveTimeInSeconds = 86400;
        row->valueInPercentages = 150;
        row->badge = std::make_shared<BundleBadgeConfig>();
        row->badge->prefabName = "Bundles/BundleBadge";
        row->badge->isTimerEnabled = true;
        // The row returned is the same object that the list holds, so a test may still change it
        // before Make. The order of calls is the order of the definitions, which decides ties
        // between offers.
        rows.push_back(row);
        return row;
    }
    // The rows of these tiers, named "b0", "b1", ….
    void Rows(const std::vector<int32_t>& tiers) {
        // Rows are added to those already there and the numbering restarts at "b0", so a test that
        // calls this in a loop clears rows first. Rows({1, 2}) gives "b0" at tier 1 and "b1" at
        // tier 2.
        for (std::size_t index = 0; index < tiers.size(); ++index) {
            Row("b" + std::to_string(index), tiers[index]);
        }
    }

    // A saved entry, appended.
    std::shared_ptr<Data::ShopSaveBundle> Saved(const std::string& identifier) {
        auto entry = std::make_shared<Data::ShopSaveBundle>(identifier);
        ShopList().push_back(entry);
        return entry;
    }
    // Leaves an entry as a purchase does: seen, bought, and with the end time set to the moment of
    // buying.
    std::shared_ptr<Data::ShopSaveBundle> SavedBought(const std::string& identifier, DateTime when) {
        auto entry = Saved(identifier);
        entry->SetHasBeenSeen(true);
        entry->SetIsBought(true);
        entry->SetLastBoughtTime(when);
        entry->SetEndTime(when);
        return entry;
    }
    // An offer that was shown and is no longer active. The end is stored as given, without a check
    // that it has passed.
    std::shared_ptr<Data::ShopSaveBundle> SavedExpired(const std::string& identifier, DateTime end) {
        auto entry = Saved(identifier);
        entry->SetHasBeenSeen(true);
        entry->SetEndTime(end);
        return entry;
    }
    // The end may lie before the clock's time, which is how a test describes an offer that ran out
    // while the game was closed.
    std::shared_ptr<Data::ShopSaveBundle> SavedActive(const std::string& identifier, DateTime end) {
        auto entry = SavedExpired(identifier, end);
        entry->SetIsActive(true);
        return entry;
    }
    // Looks the list up in the document on each call, so after a new shop save is set it returns
    // the new list. Edits through the reference go straight into the save.
    GameSave::ShopSave::BundleList& ShopList() {
        auto shop = saves->Document().ShopSave().GetOrElse(nullptr);
        return *shop->Bundles().GetOrElse(nullptr);
    }
    [[nodiscard]] std::vector<std::string> SavedIds() {
        std::vector<std::string> ids;
        for (const auto& entry : ShopList()) {
            ids.push_back(entry->Identifier());
        }
        return ids;
    }

    // The controller of a new game context, initialised as the container does.
    std::shared_ptr<BundleController> Make(bool initialize = true) {
        auto made = std::make_shared<BundleController>(
            saves,
            std::make_shared<const BundleController::SettingsOption>(
                withSettings
                    ? BundleController::SettingsOption(std::shared_ptr<const IGlobalBundleConfig>(settings))
                    : BundleController::SettingsOption()),
            level,
            std::make_shared<const BundleController::DefinitionsOption>(
                withRows ? BundleController::DefinitionsOption(Definitions())
                         : BundleController::DefinitionsOption()),
            signals->Resolve<Platform::Di::SignalBus>(), clock, badges,
            std::make_shared<Platform::Async::CancellationToken>(context.Token()));
        // Without Initialize no offer is started or resumed, so a test can query the controller
        // against exactly the save it prepared.
        if (initialize) {
            made->Initialize();
        }
        // Replaces the fixture's hold on any earlier controller. A test that still needs the
        // earlier one must keep its own pointer.
        controller = made;
        return made;
    }
    // Copies the pointers as they are now: rows added after Make do not reach a controller already
    // made.
    [[nodiscard]] IBundleControllerReadOnly::Definitions Definitions() const {
        return {rows.begin(), rows.end()};
    }

    // The clock moves on and the frame loop runs long enough for every wait to look again.
    void Pass(TimeSpan span) {
        // The clock moves in one jump before any frame runs, so waits see only the final time.
        // When two deadlines lie within the span, both are already past when the first wait looks.
        clock->Advance(span);
        host.RunFrames(3);
    }
    void PassSeconds(double seconds) { Pass(TimeSpan::FromSeconds(seconds)); }

    // Gives an empty string when no offer runs. Make must have been called, as controller is null
    // before that.
    [[nodiscard]] std::string ActiveId() const {
        const auto active = controller->GetActiveBundle().GetOrElse(nullptr);
        return active ? active->Identifier() : "";
    }
    [[nodiscard]] int Fired(const std::string& name) const {
        return static_cast<int>(std::count(fired.begin(), fired.end(), name));
    }

    // Declared first and so destroyed last, after the members whose waits run on its frames.
    Platform::Testing::FrameHost host{1000.0};
    std::shared_ptr<Platform::Testing::LogCapture> logs = std::make_shared<Platform::Testing::LogCapture>();
    std::shared_ptr<Platform::Engine::IEngineLogHandler> previous;
    std::shared_ptr<Quillmoor::Testing::FakeTimeController> clock =
        std::make_shared<Quillmoor::Testing::FakeTimeController>();
    std::shared_ptr<Quillmoor::Testing::MemorySaveController> saves =
        std::make_shared<Quillmoor::Testing::MemorySaveController>();
    std::shared_ptr<GlobalBundleConfig> settings = std::make_shared<GlobalBundleConfig>();
    std::shared_ptr<Level> level = std::make_shared<Level>();
    std::shared_ptr<RecordingBadges> badges = std::make_shared<RecordingBadges>();
    std::shared_ptr<Platform::Di::Container> signals = Platform::Di::Container::Create();
    std::vector<std::shared_ptr<BundleDataConfig>> rows;
    // These two switches are read inside Make, so they must be set before it. Switched off, the
    // controller gets an option without a value.
    bool withSettings = true;
    bool withRows = true;
    // Cancelling this ends the game context. A test that wants a second context assigns a new
    // source before the next Make.
    Platform::Async::CancellationTokenSource context;
    std::shared_ptr<BundleController> controller;
    std::vector<std::string> fired;
    // Declared last and so destroyed first, while the fired list that the handlers write to still
    // exists.
    std::vector<Platform::Subscription> listening;
};

}  // namespace Tarnwick::Quillmoor::Bundle::Testing
