#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Core/DeviceClock.h"
#include "Platform/Core/FakeDeviceClock.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Di/SignalBusInstaller.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Board/BoardSceneBuilder.h"
#include "Quillmoor/Board/BoardServices.h"
#include "Quillmoor/Board/BoardsCollectionView.h"
#include "Quillmoor/Board/Controls.h"
#include "Quillmoor/Board/GameBoardVisualSettings.h"
#include "Quillmoor/Board/IBoardResources.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/Board/ItemManager.h"
#include "Quillmoor/GameSave/BoardSave.h"
#include "Quillmoor/GameSave/Commands/Board/SetGameBoardCommand.h"
#include "Quillmoor/GameSave/Commands/IGameSaveCommand.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/PromptTutorial/Tutorial.h"
#include "Quillmoor/Gameplay/Signals/PlaySoundSignal.h"
#include "Quillmoor/Gameplay/Tasks/TaskManager.h"
#include "Quillmoor/Haptics/IHapticsController.h"
#include "Quillmoor/Items/ItemSettingsAggregate.h"
#include "Quillmoor/Items/SelectorPresenter.h"
#include "Quillmoor/UI/InfoManager.h"
#include "Quillmoor/VisualEffects/EffectSpawner.h"
#include "Support/EngineFixture.h"
#include "Support/SaveSeeder.h"

namespace Platform::Testing {

// A live save in memory: commands run on it at once; whole-board writes are counted.
class BoardFixtureSaveController final : public Tarnwick::Quillmoor::GameSave::IGameSaveController {
public:
    explicit BoardFixtureSaveController(std::shared_ptr<Tarnwick::Quillmoor::GameSave::PlayerSave> save)
        : save_(std::move(save)) {}

    [[nodiscard]] std::shared_ptr<const Tarnwick::Quillmoor::GameSave::IReadOnlyPlayerSave> GetReadOnlySave()
        override {
        return save_;
    }
    bool ModifySave(Tarnwick::Quillmoor::GameSave::IGameSaveCommand& command, bool save) override {
        command.Execute(*save_);
        if (dynamic_cast<Tarnwick::Quillmoor::GameSave::General::Commands::GiftBox::SetGameBoardCommand*>(
                &command)) {
            ++boardWrites;
            boardWritesWithSave += save ? 1 : 0;
        }
        return true;
    }
    using IGameSaveController::ModifySave;
    void Save(bool /*forceUpload*/) override {}
    Async::Task<> SyncWithServerAndHandleConflicts(Async::CancellationToken /*ct*/,
                                                   bool /*allowRestart*/) override {
        return Async::Task<>::CompletedTask();
    }
    Async::Task<> ReAuthenticateAndHandleChangedUser(Async::CancellationToken /*ct*/) override {
        return Async::Task<>::CompletedTask();
    }
    void SetIsSaveAllowed(bool /*value*/) override {}

    [[nodiscard]] Tarnwick::Quillmoor::GameSave::PlayerSave& Document() { return *save_; }
    int boardWrites = 0;
    int boardWritesWithSave = 0;

private:
    std::shared_ptr<Tarnwick::Quillmoor::GameSave::PlayerSave> save_;
};

// Balances the cells spend and pay; refusals as the game's resource object makes them.
class BoardFixtureResources final : public Tarnwick::Quillmoor::Board::IBoardResources {
public:
    struct Paid {
        std::string identifier;
        int32_t amount;
        std::string reason;
    };

    bool AddEnergy(int32_t amount, std::string_view reason) override {
        energyCalls.emplace_back(amount, std::string(reason));
        if (energy + amount < 0 && !unlimitedEnergy) {
            return false;
        }
        if (amount < 0 && unlimitedEnergy) {
            return true;
        }
        energy += amount;
        return true;
    }
    bool AddMoney(int32_t amount, Tarnwick::Common::Option<Engine::Vector3> position) override {
        moneyCalls.emplace_back(amount, position);
        if (amount == 0) {
            return false;
        }
        if (coins + amount < 0) {
            outOfCoins.push_back(-(coins + amount));
            return false;
        }
        coins += amount;
        return true;
    }
    // A refused spend starts the out-of-gems flow, as the game's resource object does.
    bool AddGems(int32_t amount) override {
        if (amount == 0) {
            return false;
        }
        if (gems + amount < 0) {
            ++outOfGems;
            return false;
        }
        gems += amount;
        return true;
    }
    Async::Task<> AddResources(std::string_view identifier, int32_t amount, std::string_view reason,
                               Tarnwick::Common::Option<Engine::Vector3> /*position*/,
                               Tarnwick::Common::Option<std::string> /*sourceItemId*/) override {
        paid.push_back({std::string(identifier), amount, std::string(reason)});
        if (!holdPayments) {
            return Async::Task<>::CompletedTask();
        }
        return held.emplace_back().GetTask();
    }
    // Lets every held gain land.
    void LandPayments() {
        for (const auto& gain : held) {
            gain.TrySetResult();
        }
        held.clear();
    }
    [[nodiscard]] bool IsUnlimitedEnergyActive() const override { return unlimitedEnergy; }

    int32_t energy = 100;
    int32_t coins = 100;
    int32_t gems = 100;
    int outOfGems = 0;
    // A shortfall of coins starts the out-of-coins flow for the missing amount, as the game's object does.
    std::vector<int32_t> outOfCoins;
    std::vector<std::pair<int32_t, Tarnwick::Common::Option<Engine::Vector3>>> moneyCalls;
    bool unlimitedEnergy = false;
    std::vector<std::pair<int32_t, std::string>> energyCalls;
    std::vector<Paid> paid;
    // While set, gains complete only at LandPayments (as animated gains do when their flyers land).
    bool holdPayments = false;
    std::vector<Async::TaskCompletionSource<>> held;
};

// Every haptic preset the board plays, in order.
class BoardFixtureHaptics final : public Tarnwick::Quillmoor::Haptics::IHapticsController {
public:
    void Play(Tarnwick::Quillmoor::Haptics::HapticType hapticType) override {
        played.push_back(hapticType);
        if (onPlay) {
            onPlay(hapticType);
        }
    }
    [[nodiscard]] bool IsHapticsSupported() const override { return true; }
    [[nodiscard]] bool IsHapticsEnabled() const override { return true; }
    void SetIsHapticsEnabled(bool /*enabled*/) override {}
    void Stop() override {}
    std::vector<Tarnwick::Quillmoor::Haptics::HapticType> played;
    std::function<void(Tarnwick::Quillmoor::Haptics::HapticType)> onPlay;
};

// The scene's task object: counts the board's task checks and can make them fail.
class BoardFixtureTaskManager final : public Tarnwick::Quillmoor::Gameplay::Tasks::TaskManager {
public:
    void CheckAllTasks() override {
        ++checks;
        if (onCheck) {
            onCheck();
        }
        if (throws) {
            throw std::runtime_error("task check failed");
        }
    }
    int checks = 0;
    bool throws = false;
    std::function<void()> onCheck;
};

// The scene's tutorial object: can forbid clearing the selection and records the board's hooks.
class BoardFixtureTutorial final : public Tarnwick::Quillmoor::Gameplay::PromptTutorial::Tutorial {
public:
    [[nodiscard]] bool CanDeselect() const override { return canDeselect; }
    void MatchMade(Tarnwick::Quillmoor::Board::Item& source,
                   Tarnwick::Quillmoor::Board::Item& target) override {
        matches.emplace_back(&source, &target);
    }
    void CollectibleCollected() override { ++collected; }
    void SpawnerSpawned(Tarnwick::Quillmoor::Board::Item& target) override { spawnedOn.push_back(&target); }
    void GiftCollected(Tarnwick::Quillmoor::Board::Item& cell) override { giftsOn.push_back(&cell); }

    bool canDeselect = true;
    std::vector<std::pair<Tarnwick::Quillmoor::Board::Item*, Tarnwick::Quillmoor::Board::Item*>> matches;
    int collected = 0;
    std::vector<Tarnwick::Quillmoor::Board::Item*> spawnedOn;
    std::vector<Tarnwick::Quillmoor::Board::Item*> giftsOn;
};

// Both boards of real cells (the shipped visual settings, 2 x 63 cells with their icons) in a headless
// application, with the board rules object set up on a fake save, a settable clock and a settable random
// pick. Tests define the catalogue they need with Define() and place items with Place().
// Header-only: it needs the game library, which only the game's tests link.
class BoardFixture : public EngineFixture {
protected:
    using ItemData = Tarnwick::Quillmoor::Gameplay::Data::ItemData;
    using Item = Tarnwick::Quillmoor::Board::Item;
    using ItemManager = Tarnwick::Quillmoor::Board::ItemManager;

    static DateTime Start() { return DateTime(2025, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc); }

    void SetUp() override {
        EngineFixture::SetUp();
        clock_ = std::make_shared<FakeDeviceClock>(Start());
        DeviceClock::Set(clock_);
        RegisterVisualSettings();

        // The game's own kind of canvas, so board points are the pointer's points as in the game.
        auto* canvas = &Ui::UiFactory::CreateCanvas("MainCanvas").GetGameObject();
        objects_ = Tarnwick::Quillmoor::Board::BoardSceneBuilder::Build(canvas->GetTransform());

        auto* input = Engine::GameObject::Create("Controls", &canvas->GetTransform());
        controls_ = &input->AddComponent<Tarnwick::Quillmoor::Board::Controls>();
        controls_->boardsCollectionView = objects_.boards;

        auto* selectorObject = Engine::GameObject::Create("Selector", &canvas->GetTransform());
        selectorObject->AddComponent<Ui::RectTransform>();
        selectorObject->AddComponent<Tarnwick::Quillmoor::Items::SelectorPresenter>();

        auto* scripts = Engine::GameObject::Create("SceneScripts", &canvas->GetTransform());
        taskManager = &scripts->AddComponent<BoardFixtureTaskManager>();
        tutorial = &scripts->AddComponent<BoardFixtureTutorial>();
        // Draws the cells' icons, and the effects the board asks for, as the game scene does.
        scripts->AddComponent<Tarnwick::Quillmoor::UI::InfoManager>();
        effects = &scripts->AddComponent<Tarnwick::Quillmoor::VisualEffects::EffectSpawner>();

        auto* rules = Engine::GameObject::Create("ItemManager", &canvas->GetTransform());
        manager_ = &rules->AddComponent<ItemManager>();
        manager_->Boards = objects_.boards;
        manager_->selector = selectorObject;
        // The scene scripts reach the board through its interface, as the game context binds it.
        const auto board = Di::NonOwning<Tarnwick::Quillmoor::Board::IItemManager>(manager_);
        sceneContainer_ = Di::Container::Create();
        sceneContainer_->Bind<Tarnwick::Quillmoor::Board::IItemManager>().FromInstance(board);
        const auto boardInput = Di::NonOwning<Tarnwick::Quillmoor::Board::IControls>(controls_);
        sceneContainer_->Bind<Tarnwick::Quillmoor::Board::IControls>().FromInstance(boardInput);
        const auto sceneEffects = Di::NonOwning<Tarnwick::Quillmoor::VisualEffects::IEffectSpawner>(effects);
        sceneContainer_->Bind<Tarnwick::Quillmoor::VisualEffects::IEffectSpawner>().FromInstance(
            sceneEffects);
        taskManager->Setup(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                           nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                           nullptr, board);
        tutorial->Setup(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, board, nullptr, nullptr,
                        sceneEffects);
        scripts->GetComponent<Tarnwick::Quillmoor::UI::InfoManager>()->Setup(
            *sceneContainer_, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr, nullptr, board, boardInput);
        effects->Setup(nullptr, *sceneContainer_, board);

        saveController = std::make_shared<BoardFixtureSaveController>(SaveSeeder::WithBoard({}));
        resources = std::make_shared<BoardFixtureResources>();
        services.gameSaveController = saveController;
        services.resources = resources;
        services.effects = sceneEffects;
        services.taskManager = Di::NonOwning<Tarnwick::Quillmoor::Gameplay::Tasks::ITaskManager>(taskManager);
        services.tutorial = Di::NonOwning<Tarnwick::Quillmoor::Gameplay::PromptTutorial::ITutorial>(tutorial);
        services.infoManager = Di::NonOwning<Tarnwick::Quillmoor::UI::IInfoManager>(
            scripts->GetComponent<Tarnwick::Quillmoor::UI::InfoManager>());
        busContainer_ = Di::Container::Create();
        busContainer_->Install<Di::SignalBusInstaller>();
        busContainer_->DeclareSignal<Tarnwick::Quillmoor::Gameplay::Signals::PlaySoundSignal>();
        signalBus = busContainer_->Resolve<Di::SignalBus>();
        soundSubscription_ = signalBus->Subscribe<Tarnwick::Quillmoor::Gameplay::Signals::PlaySoundSignal>(
            [this](const Tarnwick::Quillmoor::Gameplay::Signals::PlaySoundSignal& signal) {
                sounds.push_back(signal);
            });
        services.signalBus = signalBus;
        services.hapticsController = haptics;
        services.randomValue = [this](float max) { return nextRandom >= 0 ? nextRandom : max * 0.5F; };
        services.randomIndex = [this](int32_t count) {
            return nextIndex >= 0 && nextIndex < count ? nextIndex : 0;
        };
        Rebind();
    }

    void TearDown() override {
        EngineFixture::TearDown();
        Engine::Resources::Clear();
        DeviceClock::Reset();
    }

    // Adds a catalogue definition; `shape` fills it in after the id, type and level are set.
    ItemData& Define(const std::string& id, const std::string& type, int32_t level,
                     const std::function<void(ItemData&)>& shape = {}) {
        auto data = std::make_shared<ItemData>();
        data->Identifier = id;
        data->SetName(id);
        data->SetType(type);
        data->SetLevel(level);
        if (shape) {
            shape(*data);
        }
        services.itemDatas.push_back(data);
        Rebind();
        return *data;
    }

    // A fresh instance of the catalogue entry `id` on the cell with global index `index`, drawn and refreshed
    // but not saved (as a loaded board).
    Item& Place(int32_t index, const std::string& id) {
        auto* cell = manager_->GetItemWithIndex(index);
        EXPECT_NE(cell, nullptr) << "no cell " << index;
        auto data = std::make_shared<ItemData>();
        data->CopyData(manager_->SearchDataByString(id).get());
        data->Init();
        cell->SetItemData(data);
        cell->UpdateData(false);
        return *cell;
    }

    // Makes every empty cell of `board` hold a plain filler item, except those listed.
    void Fill(int32_t board, const std::vector<int32_t>& keepEmpty = {}) {
        if (!manager_->SearchDataByString("Filler1")) {
            Define("Filler1", "Filler", 1);
        }
        for (int32_t i = board * 63; i < board * 63 + 63; ++i) {
            if (Cell(i).IsEmpty() && std::find(keepEmpty.begin(), keepEmpty.end(), i) == keepEmpty.end()) {
                Place(i, "Filler1");
            }
        }
    }

    [[nodiscard]] Item& Cell(int32_t index) const { return *manager_->GetItemWithIndex(index); }
    [[nodiscard]] ItemData& DataAt(int32_t index) const { return *Cell(index).ItemData(); }
    [[nodiscard]] Tarnwick::Quillmoor::Board::ItemDataVariables& RecordAt(int32_t index) const {
        return *Cell(index).ItemData()->itemDataVariables;
    }
    [[nodiscard]] std::string IdAt(int32_t index) const {
        return Cell(index).ItemData() ? Cell(index).ItemData()->GetId() : std::string();
    }
    [[nodiscard]] ItemManager& Manager() const { return *manager_; }
    // Binds the board rules object as the game context does, for what resolves it on use.
    [[nodiscard]] const std::shared_ptr<Di::Container>& SceneContainer() const { return sceneContainer_; }
    [[nodiscard]] Tarnwick::Quillmoor::Board::Controls& Input() const { return *controls_; }
    [[nodiscard]] FakeDeviceClock& Clock() const { return *clock_; }
    [[nodiscard]] DateTime Now() const { return clock_->UtcNow(); }
    void AdvanceSeconds(double seconds) { clock_->Advance(TimeSpan::FromSeconds(seconds)); }
    // The once-a-second refresh of every cell, in board order.
    void RefreshAll(bool oncePerSecond = true) {
        for (auto* cell : manager_->GetItems()) {
            cell->UpdateData(oncePerSecond);
        }
    }
    // Hands the current services to the board rules object again (after changing `services`).
    void Rebind() {
        services.itemSettingsAggregate =
            std::make_shared<Tarnwick::Quillmoor::Items::ItemSettingsAggregate>(services.itemDatas);
        manager_->SetupWith(services);
    }

    std::shared_ptr<BoardFixtureSaveController> saveController;
    std::shared_ptr<BoardFixtureResources> resources;
    Tarnwick::Quillmoor::Board::BoardServices services;
    // The sound requests the board fired on its bus, and the haptics it played.
    std::shared_ptr<Di::SignalBus> signalBus;
    std::vector<Tarnwick::Quillmoor::Gameplay::Signals::PlaySoundSignal> sounds;
    std::shared_ptr<BoardFixtureHaptics> haptics = std::make_shared<BoardFixtureHaptics>();
    // The scene's task and tutorial objects, and its effect spawner.
    BoardFixtureTaskManager* taskManager = nullptr;
    Tarnwick::Quillmoor::VisualEffects::EffectSpawner* effects = nullptr;
    BoardFixtureTutorial* tutorial = nullptr;
    // The next weighted pick's r (negative: half the sum) and uniform index (negative: 0).
    float nextRandom = -1.0F;
    int32_t nextIndex = -1;

private:
    static void RegisterVisualSettings() {
        const char* source = std::getenv("QUILL_SOURCE_DIR");
        ASSERT_NE(source, nullptr);
        const auto path =
            std::filesystem::path(source) / "content" / "Resources" /
            (std::string(Tarnwick::Quillmoor::Board::GameBoardVisualSettings::ResourcePath) + ".json");
        std::ifstream file(path);
        std::stringstream text;
        text << file.rdbuf();
        Engine::Resources::RegisterText(
            std::string(Tarnwick::Quillmoor::Board::GameBoardVisualSettings::ResourcePath), text.str());
    }

    std::shared_ptr<FakeDeviceClock> clock_;
    std::shared_ptr<Di::Container> busContainer_;
    std::shared_ptr<Di::Container> sceneContainer_;
    Subscription soundSubscription_;
    Tarnwick::Quillmoor::Board::BoardSceneBuilder::Objects objects_;
    Tarnwick::Quillmoor::Board::Controls* controls_ = nullptr;
    ItemManager* manager_ = nullptr;
};

}  // namespace Platform::Testing
