/*
 * Gives the merge and hint tests a board with a small item catalogue and recorders for what a
 * merge reports. SetUp defines the items, swaps recording doubles into the services and calls
 * Ready, which hands them to the manager; it then subscribes to the merge announcement. The
 * recorders write to one shared MergeLog, so tests can compare the order of reports from different
 * sources. A test that changes the catalogue has to call Ready again before it merges.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/Subscription.h"
#include "Platform/Ui/Canvas.h"
#include "Quillmoor/Board/IBubbleController.h"
#include "Quillmoor/Gameplay/Data/DecayAttribute.h"
#include "Quillmoor/Gameplay/Data/DuplicatorAttribute.h"
#include "Quillmoor/Gameplay/Data/GridChanger.h"
#include "Quillmoor/Gameplay/Data/SpawnerBoostAttribute.h"
#include "Quillmoor/Gameplay/Data/TimeSkipAttribute.h"
#include "Quillmoor/Gameplay/Data/WildCardAttribute.h"
#include "Quillmoor/Gameplay/GameplayEvents/IGameplayEventSender.h"
#include "Quillmoor/Items/DefaultItemMergeOutputStrategy.h"
#include "Quillmoor/Items/ItemsController.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"
#include "Quillmoor/VisualEffects/EffectSpawner.h"
#include "Support/BoardFixture.h"

namespace Tarnwick::Quillmoor::Board::Testing {

using SoundType = Gameplay::SoundDefinitions::SoundType;

// Everything a merge reports, in the order it happened.
struct MergeLog {
    // Receives "check", "merged", "sound", "event" and "haptic" as they occur. Idle events and
    // bubble results are kept in their own fields and take no place in this order.
    std::vector<std::string> entries;
    // Runs parallel to sounds: index i of both lists describes the same signal.
    std::vector<int32_t> soundWeights;
    std::vector<SoundType> sounds;
    std::vector<std::string> mergedEventIds;
    int hapticTaps = 0;
    int idleEvents = 0;
    std::vector<std::string> bubbleResults;

    // Finds the first occurrence, or gives -1 if the entry was never logged. A test comparing two
    // positions should first make sure that the earlier one exists.
    [[nodiscard]] int IndexOf(const std::string& entry) const {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i] == entry) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
};

class RecordingEventSender final : public Gameplay::IGameplayEventSender {
public:
    // Keeps a reference, so the log has to outlive the sender.
    explicit RecordingEventSender(MergeLog& log) : log_(log) {}
    void SendItemUpgrade(const Gameplay::ItemUpgradeInfo& /*info*/) override {}
    void SendItemMerge(std::shared_ptr<const Gameplay::Data::IItemData> itemData,
                       Platform::Engine::Vector2 /*screenPosition*/) override {
        log_.entries.emplace_back("event");
        // A null item is still recorded, as an empty id, so the number of ids matches the number
        // of events.
        log_.mergedEventIds.push_back(itemData != nullptr ? itemData->ID() : std::string());
    }
    void SendWillBecomeIdle() override { ++log_.idleEvents; }
    void SendItemBecomesActive(std::shared_ptr<const Gameplay::Data::IItemData> /*itemData*/) override {}

private:
    MergeLog& log_;
};

class RecordingBubbles final : public IBubbleController {
public:
    explicit RecordingBubbles(MergeLog& log) : log_(log) {}
    [[nodiscard]] bool CanSpawnBubbleFromCreators(int32_t /*boardIndex*/) const override { return false; }
    // Refusing bubbles keeps merges from leaving extra items on the board, while HandleItemsMerged
    // still records the results.
    [[nodiscard]] bool CanSpawnBubbleFromMerge(int32_t /*boardIndex*/) const override { return false; }
    void HandleItemCreated(const Gameplay::Data::IItemData& /*itemData*/) override {}
    void HandleBubbleCreated(BubbleReason /*bubbleReason*/) override {}
    void HandleItemsMerged(const Gameplay::Data::IItemData& itemData) override {
        log_.bubbleResults.push_back(itemData.ID());
    }

private:
    MergeLog& log_;
};

class FixedPlayerLevel final : public PlayerLevel::IPlayerLevelAggregate {
public:
    [[nodiscard]] int32_t PlayerLevel() const override { return level; }
    [[nodiscard]] int32_t PlayerExperience() const override { return 0; }
    // Read at each call, so a test can change it between merges without another set-up. The
    // starting level 1 is below the level 3 that experience needs, so merges leave no experience
    // item unless a test raises it.
    int32_t level = 1;
};

// Both boards with a small catalogue of plain chains and special items, the real merge outputs, and every
// merge report recorded.
class MergeBoardFixture : public Platform::Testing::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        // The boards' parent must cover the screen from its bottom-left corner, as the game's canvas does, so
        // board points are pointer points. A plain rectangle is moved there; a canvas places itself.
        auto* root = Manager().GetTransform().Parent();
        if (root->GetGameObject().GetComponent<Platform::Ui::Canvas>() == nullptr) {
            root->SetPosition({540, 960, 0});
        }
        // These have to stay the first definitions, since a test reaches Tool6 by its index in the
        // catalogue.
        for (int level = 1; level <= 6; ++level) {
            Define("Tool" + std::to_string(level), "Tool", level);
        }
        for (int level = 1; level <= 3; ++level) {
            Define("Cleaning" + std::to_string(level), "Cleaning", level);
        }
        Define("Gems1", "Gems", 1);
        Define("experience1", "experience", 1, [](ItemData& d) { d.Collectable = true; });
        Define("Coin1", "Coin", 1, [](ItemData& d) { d.Collectable = true; });
        Define("Coin2", "Coin", 2, [](ItemData& d) { d.Collectable = true; });
        Define("ToolBox1", "ToolBox", 1, [](ItemData& d) {
            d.SetIsSpawner(true);
            // One hour, in seconds. PlaceRechargingGenerator counts back from the same 3600, so
            // the two values must change together.
            d.SetRechargeTime(3600);
            d.SetItemCount(5);
            d.SetSpawnables({"Tool1"});
        });
        Define("Chest1", "Chest", 1, [](ItemData& d) {
            d.SetIsChest(true);
            d.OpeningTime = 3600;
        });
        Define("Wild1", "Wild", 1, [](ItemData& d) {
            d.WildCardAttribute = std::make_shared<Gameplay::Data::WildCardAttribute>();
            d.WildCardAttribute->SetIsEnabled(true);
            // Tool5 is the highest Tool that a wildcard may lift; Tool6 is refused.
            d.WildCardAttribute->TargetMaxLevel = 5;
        });
        Define("Copy1", "Copy", 1, [](ItemData& d) {
            d.DuplicatorAttribute = std::make_shared<Gameplay::Data::DuplicatorAttribute>();
            d.DuplicatorAttribute->SetIsEnabled(true);
            d.DuplicatorAttribute->TargetMaxLevel = 5;
        });
        Define("Skip1", "Skip", 1, [](ItemData& d) {
            d.TimeSkipAttribute = std::make_shared<Gameplay::Data::TimeSkipAttribute>();
            d.TimeSkipAttribute->SetIsEnabled(true);
            d.TimeSkipAttribute->SkipMinutes = 30;
        });
        Define("Boost1", "Boost", 1, [](ItemData& d) {
            d.SpawnerBoostAttribute = std::make_shared<Gameplay::Data::SpawnerBoostAttribute>();
            d.SpawnerBoostAttribute->SetIsEnabled(true);
            d.SpawnerBoostAttribute->IsComplete = true;
        });
        // Two equal stairs look like an ordinary pair, but must not merge.
        Define("stairs_1", "stairs_1", -1, [](ItemData& d) {
            d.GridChanger = std::make_shared<Gameplay::Data::GridChanger>();
            d.GridChanger->SetIsEnabled(true);
            d.GridChanger->TargetGridIndex = 1;
        });
        effects =
            &Platform::Engine::GameObject::Create("Effects")->AddComponent<VisualEffects::EffectSpawner>();
        // The services get a pointer that does not own the spawner, because the component belongs
        // to its game object. The fixture keeps the same pointer to read the texts shown.
        services.effects = Platform::Di::NonOwning<VisualEffects::IEffectSpawner>(effects);
        services.playerLevelAggregate = playerLevel;
        services.gameplayEventSender = eventSender;
        services.bubbleController = std::make_shared<RecordingBubbles>(log);
        taskManager->onCheck = [this] { log.entries.emplace_back("check"); };
        soundsLogged = signalBus->Subscribe<Gameplay::Signals::PlaySoundSignal>(
            [this](const Gameplay::Signals::PlaySoundSignal& signal) {
                log.entries.emplace_back("sound");
                log.sounds.push_back(signal.SoundType);
                log.soundWeights.push_back(static_cast<int32_t>(signal.Weight));
            });
        haptics->onPlay = [this](Haptics::HapticType type) {
            // Other haptic types are ignored, so the count covers light taps alone.
            if (type == Haptics::HapticType::LightImpact) {
                log.entries.emplace_back("haptic");
                ++log.hapticTaps;
            }
        };
        // Comes after all definitions and replaced services, because it passes the services to the
        // manager as they are at this point.
        Ready();

        mergedSubscription = Manager().ItemsMerged.Subscribe([this](Item* /*source*/, Item* /*target*/) {
            log.entries.emplace_back("merged");
            // Notes how many board writes had happened when the merge was announced, which shows
            // whether the save came first.
            writesAtMerged = saveController->boardWrites;
        });
    }

    // Binds the merge outputs of the catalogue as it stands now.
    void Ready() {
        // The order matters: the output strategy takes the settings aggregate as it stands after
        // Rebind, and SetupWith comes last so that the manager receives the new controller.
        Rebind();
        services.itemsController = std::make_shared<Items::ItemsController>(
            std::make_shared<Items::DefaultItemMergeOutputStrategy>(services.itemSettingsAggregate));
        Manager().SetupWith(services);
    }

    // A generator waiting `minutes` more for its recharge.
    Item& PlaceRechargingGenerator(int32_t index, int minutes) {
        auto& cell = Place(index, "ToolBox1");
        auto& record = *cell.ItemData()->itemDataVariables;
        record.itemsRemaining = 0;
        // Sets the start of the recharge in the past. For 45 minutes, 3600 - 2700 = 900, so it
        // began 15 minutes ago and has 45 of its 60 minutes left. Meant for 0 to 60 minutes; a
        // larger value would put the start in the future.
        record.refillTime = Now() - Platform::TimeSpan::FromSeconds(3600 - minutes * 60);
        return cell;
    }

    [[nodiscard]] std::size_t SavedSlots() const {
        // Without a board save the result is 0, so a test fails on the count instead of reading a
        // null board.
        const auto board = saveController->Document().BoardSave().GetOrElse(nullptr);
        return board != nullptr ? board->BoardItems().size() : 0;
    }
    // The item name the board save holds for a slot; "<none>" for a slot without record.
    [[nodiscard]] std::string SavedName(std::size_t slot) const {
        const auto board = saveController->Document().BoardSave().GetOrElse(nullptr);
        if (board == nullptr || slot >= board->BoardItems().size() || board->BoardItems()[slot] == nullptr) {
            return "<none>";
        }
        // A record that exists but has no name gives "<null>", which keeps it apart from a slot
        // without a record.
        return board->BoardItems()[slot]->itemDataName.value_or("<null>");
    }

    [[nodiscard]] std::string Merged(int32_t from, int32_t to) {
        // Makes the drop and reports refusal as text, so one comparison in a test covers both
        // whether the merge took place and what it produced.
        const bool merged = Manager().MergeItems(Cell(from), Cell(to));
        return merged ? IdAt(to) : "no merge";
    }

    // Declared before eventSender, which takes a reference to it; members are built in order of
    // declaration and destroyed in reverse.
    MergeLog log;
    std::shared_ptr<RecordingEventSender> eventSender = std::make_shared<RecordingEventSender>(log);
    std::shared_ptr<FixedPlayerLevel> playerLevel = std::make_shared<FixedPlayerLevel>();
    // Both subscriptions are kept as members because their handlers write to the fixture and are
    // needed for the whole test.
    Platform::Subscription mergedSubscription;
    Platform::Subscription soundsLogged;
    VisualEffects::EffectSpawner* effects = nullptr;
    // Stays -1 until a merge is announced, so "never announced" differs from "announced before any
    // write", which would be 0.
    int writesAtMerged = -1;
};

}  // namespace Tarnwick::Quillmoor::Board::Testing
