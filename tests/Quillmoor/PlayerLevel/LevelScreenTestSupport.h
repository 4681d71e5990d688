/*
 * Gives the level screen tests a ready-made world of recording fakes, row and item builders, and a
 * fixture that wires them to the real controllers. State lives in the shared save: tests write
 * level and experience there, and the level controller works on that same save. Each level-up
 * signal is copied into a list that tests can compare. SetUp must finish before a test builds
 * anything on the controllers, and TearDown cancels the shared token before it takes them apart.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Di/SignalBusInstaller.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Quillmoor/Analytics/IPlayerAnalyticsController.h"
#include "Quillmoor/Audio/IAudioController.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Tasks/TimeTaskAggregate.h"
#include "Quillmoor/Items/ItemSettingsAggregate.h"
#include "Quillmoor/PlayerLevel/LevelUpUIRoot.h"
#include "Quillmoor/PlayerLevel/LevelUpUITemplate.h"
#include "Quillmoor/PlayerLevel/PlayerLevelConfig.h"
#include "Quillmoor/PlayerLevel/PlayerLevelController.h"
#include "Quillmoor/PlayerLevel/PlayerLevelUpSignal.h"
#include "Quillmoor/PlayerLevel/StoreLevel/StoreLevelInfoUIRoot.h"
#include "Quillmoor/PlayerLevel/StoreLevel/StoreLevelInfoUITemplate.h"
#include "Quillmoor/PlayerResources/ResourceTestSupport.h"
#include "Quillmoor/UI/Core/AndroidBackButton/AndroidBackButtonController.h"
#include "Quillmoor/UI/Core/AndroidBackButton/IAndroidBackButtonInputController.h"
#include "Quillmoor/UI/Core/UIRootController.h"
#include "Quillmoor/UI/Core/UIRootProvider.h"
#include "Support/FakeBackButtonInput.h"
#include "Support/FakeUIBlockController.h"
#include "Support/RecordingHaptics.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::PlayerLevel::Testing {

struct RecordingPlayerAnalytics final : Analytics::IPlayerAnalyticsController {
    void SendPlayerLevelUp(int32_t level) override { levels.push_back(level); }
    void SendPlayerNameChanged(const std::string& /*name*/) override {}
    std::vector<int32_t> levels;
};

// The two vectors grow together, so the same index in both belongs to the same PlaySound call.
struct RecordingAudio final : Audio::IAudioController {
    void PlaySound(Gameplay::SoundDefinitions::SoundType type, float weight) override {
        sounds.push_back(type);
        weights.push_back(weight);
    }
    void MuteSFX(bool /*isMuted*/) override {}
    [[nodiscard]] bool IsBackgroundMusicPlaying() const override { return false; }
    void MuteMusic(bool /*isMuted*/) override {}
    std::vector<Gameplay::SoundDefinitions::SoundType> sounds;
    std::vector<float> weights;
};

using RecordingHaptics = ::Tarnwick::Quillmoor::Testing::RecordingHaptics;

// Returns whatever levels holds at the time of the call, so a test can change the unlock levels
// between two flushes. It is empty until a test fills it.
struct FixedShipments final : Gameplay::Tasks::TimeTaskAggregate {
    [[nodiscard]] std::vector<int32_t> GetUnlockLevels() const override { return levels; }
    std::vector<int32_t> levels;
};

using Quillmoor::Testing::FakeBackButtonInput;

// The experience is the cost of reaching the row's level from the one below, so Row(2, 10) is paid
// when going from 1 to 2.
inline std::shared_ptr<const IPlayerLevelConfig> Row(int32_t level, int32_t experience,
                                                     std::vector<std::string> rewards = {}) {
    auto row = std::make_shared<PlayerLevelConfig>();
    row->level = level;
    row->experience = experience;
    row->rewardItems = std::move(rewards);
    return row;
}

inline std::shared_ptr<Gameplay::Data::ItemData> Item(const std::string& type, int32_t level) {
    auto item = std::make_shared<Gameplay::Data::ItemData>();
    // Type and level are joined without a separator: Item("Tool", 2) gets "Tool2", the same form
    // the reward lists use.
    item->Identifier = type + std::to_string(level);
    item->SetType(type);
    item->SetLevel(level);
    return item;
}

// The level screens on the UI fixture with the real screen controller, the real level controller over a
// save document, and a small level table: level 2 at 10 experience, 3 at 20 (a chest and coins), 4 at 30.
class LevelScreenFixture : public Platform::Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Clearing comes before the registrations below, so that entries left by an earlier test
        // are gone and the new ones stay.
        Platform::Assets::AssetCatalog::Clear();
        LevelUpUITemplate::Register();
        StoreLevel::StoreLevelInfoUITemplate::Register();
        Platform::Assets::AssetCatalog::RegisterText("UIRoots/_empty.txt", "");
        // The back button controller and the provider are created and initialized first because
        // the screen controller takes both.
        backButton = std::make_shared<AndroidBackButton::AndroidBackButtonController>(
            std::make_shared<FakeBackButtonInput>());
        backButton->Initialize();
        provider = std::make_shared<Tarnwick::UI::UIRootProvider>();
        provider->Initialize();
        uiRoots = std::make_shared<Tarnwick::UI::UIRootController>(
            provider, backButton, std::make_shared<Quillmoor::Testing::FakeUIBlockController>());
        signals->Install<Platform::Di::SignalBusInstaller>();
        signals->DeclareSignal<PlayerLevelUpSignal>();
        // The signal is declared before the roots are resolved, and the bus is fetched only after
        // that.
        signals->ResolveRoots();
        bus = signals->Resolve<Platform::Di::SignalBus>();
        // Subscribing before the level controller exists means that no signal it sends can be
        // missed.
        levelUps_ = bus->Subscribe<PlayerLevelUpSignal>(
            [this](const PlayerLevelUpSignal& signal) { signalled.push_back(signal.Level); });
        levels = std::make_shared<PlayerLevelController>(table, saves, analytics, bus);
        // Every test starts at level 1 with no experience unless it sets something else.
        SetLevel(1, 0);
    }
    void TearDown() override {
        // Cancelling first and then running three frames gives pending screens and flushes time to
        // wind down while the controllers they use still exist. The controllers then go in the
        // reverse of the order in which SetUp made them.
        cts.Cancel();
        RunFrames(3);
        uiRoots.reset();
        provider->Dispose();
        backButton->Dispose();
        UiFixture::TearDown();
        Platform::Assets::AssetCatalog::Clear();
    }

    // Writes straight to the save and bypasses the level controller, so setting a level is not
    // itself a level-up.
    void SetLevel(int32_t level, int32_t experience) {
        saves->General().SetLevel(level);
        saves->General().SetExperience(experience);
    }
    // Runs frames until `done` holds; fails the test after `maxFrames`.
    void RunUntil(const std::function<bool()>& done, int maxFrames = 300) {
        // The condition is tested before each frame, so one that already holds costs no frame, and
        // it is tested once more after the last permitted frame. ADD_FAILURE does not end the
        // test: after a timeout the caller carries on with its next statement.
        for (int frame = 0; !done(); ++frame) {
            if (frame >= maxFrames) {
                ADD_FAILURE() << "condition not reached within " << maxFrames << " frames";
                return;
            }
            RunFrame();
        }
    }
    // Returns null while no such object exists, which lets tests poll it for a screen to appear or
    // go away.
    template <class TRoot>
    [[nodiscard]] static TRoot* Shown() {
        return Platform::Engine::Object::FindObjectOfType<TRoot>();
    }

    // Starting from level 1 with 30 experience, the first two rows cost 10 + 20 and leave 0, so
    // level 4 is not reached. The last row has no rewards, which covers the empty case.
    PlayerLevelTable table{std::vector<std::shared_ptr<const IPlayerLevelConfig>>{
        Row(2, 10, {"Tool2"}), Row(3, 20, {"Chest1", "Money2"}), Row(4, 30)}};
    std::shared_ptr<PlayerResources::Tests::MemorySaveController> saves =
        std::make_shared<PlayerResources::Tests::MemorySaveController>();
    std::shared_ptr<RecordingPlayerAnalytics> analytics = std::make_shared<RecordingPlayerAnalytics>();
    std::shared_ptr<Platform::Di::Container> signals = Platform::Di::Container::Create();
    std::shared_ptr<Platform::Di::SignalBus> bus;
    std::shared_ptr<PlayerLevelController> levels;
    // Holds one item for each reward named in the table: Tool2, Chest1 and Money2.
    std::shared_ptr<Items::ItemSettingsAggregate> items =
        std::make_shared<Items::ItemSettingsAggregate>(std::vector<std::shared_ptr<Gameplay::Data::ItemData>>{
            Item("Tool", 2), Item("Chest", 1), Item("Money", 2)});
    std::shared_ptr<RecordingAudio> audio = std::make_shared<RecordingAudio>();
    std::shared_ptr<RecordingHaptics> haptics = std::make_shared<RecordingHaptics>();
    std::shared_ptr<FixedShipments> shipments = std::make_shared<FixedShipments>();
    std::shared_ptr<AndroidBackButton::AndroidBackButtonController> backButton;
    std::shared_ptr<Tarnwick::UI::UIRootProvider> provider;
    std::shared_ptr<Tarnwick::UI::UIRootController> uiRoots;
    Platform::Async::CancellationTokenSource cts;
    std::vector<int32_t> signalled;

private:
    // As the last member it is destroyed first, before the signalled vector that its callback
    // writes to.
    Platform::Subscription levelUps_;
};

}  // namespace Tarnwick::Quillmoor::PlayerLevel::Testing
