/*
 * Sets up what the area tests share: a save in memory, a small item catalogue, a container with a
 * signal bus, two boards built by hand and an ItemManager over them. SetUp stops short of handing
 * the services over, so a test can still change the save, the catalogue or the optional
 * collaborators before it calls SetUpBoard. GenerateAreas comes after that, since the generator is
 * not given the area rows itself. Sounds and analytics are recorded for the tests to read.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/Event.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Di/SignalBusInstaller.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/Board/AreaDataConfig.h"
#include "Quillmoor/Board/AreaGenerator.h"
#include "Quillmoor/Board/BoardAnalyticsController.h"
#include "Quillmoor/Board/BoardTestSupport.h"
#include "Quillmoor/Board/BoardView.h"
#include "Quillmoor/Board/BoardsCollectionView.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/Board/ItemManager.h"
#include "Quillmoor/Board/ItemVisualGenerator.h"
#include "Quillmoor/Board/ReportedLevels.h"
#include "Quillmoor/GameSave/BoardSave.h"
#include "Quillmoor/GameSave/GeneralSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/Gameplay/Data/BackpackAttribute.h"
#include "Quillmoor/Gameplay/Data/GridChanger.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Signals/PlaySoundSignal.h"
#include "Quillmoor/Items/ItemSettingsAggregate.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelController.h"
#include "Quillmoor/PlayerLevel/PlayerLevelUpSignal.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::Board::Tests {

// The level as the save holds it; level-ups are raised by the test.
class FakePlayerLevelController final : public PlayerLevel::IPlayerLevelController {
public:
    explicit FakePlayerLevelController(std::shared_ptr<GameSave::GeneralSave> general)
        : general_(std::move(general)) {}

    // Read from the shared save on each call, so a test that stores a new level changes the answer
    // at once. Without a save the level is 0.
    [[nodiscard]] int32_t PlayerLevel() const override { return general_ ? general_->Level() : 0; }
    [[nodiscard]] int32_t PlayerExperience() const override { return 0; }
    // Storing a level does not raise this event. A test invokes it itself when the code under test
    // should hear of a level-up.
    [[nodiscard]] Platform::Event<int32_t>& LevelUp() override { return levelUp_; }
    void AdjustExcessiveExperience() override {}
    [[nodiscard]] bool HasReachedRequiredExperienceToLevelUp() const override { return false; }
    [[nodiscard]] int32_t GetRequiredExperienceForNextLevel() const override { return 100; }
    bool TryLevelUp() override { return false; }
    void ForceNextLevelRequiredExperience(Tarnwick::Common::Option<int32_t> /*experience*/) override {}

private:
    std::shared_ptr<GameSave::GeneralSave> general_;
    Platform::Event<int32_t> levelUp_;
};

// Two boards of 7 x 9 cells of 140 units, no spacing, placed top-left in the canvas, with their area and
// cloud layers, a board rules object over them, a live save in memory and a small catalogue.
class BoardAreasFixture : public Platform::Testing::UiFixture {
protected:
    static constexpr float kCell = 140.0F;

    void SetUp() override {
        UiFixture::SetUp();
        // The parts are shared pointers that the fixture keeps, so a test can change or read them
        // while the manager works on the same document.
        save = std::make_shared<GameSave::PlayerSave>();
        general = std::make_shared<GameSave::GeneralSave>();
        general->SetLevel(1);
        save->SetGeneralSave(general);
        board = std::make_shared<GameSave::BoardSave>();
        board->SetAreasOpened(0);
        save->SetBoardSave(board);
        saveController = std::make_shared<MemorySaveController>(save);
        level = std::make_shared<FakePlayerLevelController>(general);
        // Built without pause events, item aggregate, item settings or area rows. The recorder and
        // the save controller are what it gets to work with.
        boardAnalytics =
            std::make_shared<BoardAnalyticsController>(nullptr, nullptr, nullptr, analytics, saveController,
                                                       std::vector<std::shared_ptr<IAreaDataConfig>>{});
        container = Platform::Di::Container::Create();
        // The bus is installed and its signals declared before it is resolved and subscribed to.
        container->Install<Platform::Di::SignalBusInstaller>();
        container->DeclareSignal<Gameplay::Signals::PlaySoundSignal>();
        container->DeclareSignal<PlayerLevel::PlayerLevelUpSignal>();
        container->Bind<GameSave::IGameSaveController>().FromInstance(saveController);
        signalBus = container->Resolve<Platform::Di::SignalBus>();
        // The handler captures this fixture and writes to its list, so the subscription must end
        // before the fixture does; TearDown sees to that.
        soundSubscription = signalBus->Subscribe<Gameplay::Signals::PlaySoundSignal>(
            [this](const Gameplay::Signals::PlaySoundSignal& signal) {
                sounds.push_back(static_cast<int>(signal.SoundType));
            });

        AddDefinition("Plant2", "Plant", 2);
        AddDefinition("Tool1", "Tool", 1);
        AddDefinition("Chest1", "Chest", 1);
        auto backpack = std::make_shared<Gameplay::Data::BackpackAttribute>();
        backpack->SetIsEnabled(true);
        // AddDefinition returns a reference to the entry in the catalogue, so the attribute can be
        // added after the entry is stored.
        AddDefinition("backpack1", "backpack", 1).BackpackAttribute = std::move(backpack);
        for (const char* id :
             {"TeleportToRight", "TeleportToRightEmpty", "TeleportToLeft", "TeleportToLeftEmpty"}) {
            auto stairs = std::make_shared<Gameplay::Data::GridChanger>();
            stairs->SetIsEnabled(true);
            AddDefinition(id, id, -1).GridChanger = std::move(stairs);
        }

        auto* root = Platform::Engine::GameObject::Create("Boards", &Root());
        // Both boards side by side: 2 * 7 * 140 = 1960 units wide and 9 * 140 = 1260 high. Board 1
        // therefore starts at 980.
        Place(*root, 0, 0, 2 * 7 * kCell, 9 * kCell);
        boards = &root->AddComponent<BoardsCollectionView>();
        // Both boards share one ItemVisualGenerator on the root object: the first pass adds it and
        // the second finds it again.
        for (int b = 0; b < 2; ++b) {
            auto* boardObject =
                Platform::Engine::GameObject::Create("Board" + std::to_string(b), &root->GetTransform());
            Place(*boardObject, static_cast<float>(b) * 7 * kCell, 0, 7 * kCell, 9 * kCell);
            auto& view = boardObject->AddComponent<BoardView>();
            view.TilesParent = &Layer("Tiles", *boardObject);
            view.ItemsParent = &Layer("Items", *boardObject);
            view.AreasParent = &Layer("Areas", *boardObject);
            view.CloudsParent = &Layer("Clouds", *boardObject);
            // Tiles are made column by column, nine rows each. Index 13 is column 13 / 9 = 1 and
            // row 13 % 9 = 4, so it sits 140 from the left and 560 from the top.
            for (int index = 0; index < 63; ++index) {
                auto* tile = Platform::Engine::GameObject::Create("Tile", view.TilesParent);
                Place(*tile, static_cast<float>(index / 9) * kCell, static_cast<float>(index % 9) * kCell,
                      kCell, kCell);
                // The tile images take no part in raycasts, so they do not catch pointer input.
                tile->AddComponent<Platform::Ui::Image>().SetRaycastTarget(false);
                tile->AddComponent<Item>().GridIndex = b;
            }
            // Each cell gets its view, as the board generation gives it.
            root->GetOrAddComponent<ItemVisualGenerator>().GenerateIcons(kCell, kCell, *view.TilesParent,
                                                                         *view.ItemsParent);
            // Added in creation order, so that the position in Boards equals the GridIndex given
            // to the cells. Cell relies on this order.
            boards->Boards.push_back(&view);
        }
        // The save starts with a record for every cell of both boards, although none holds an item
        // yet.
        board->SetBoardItems(EmptySlots());
        auto* managerObject = Platform::Engine::GameObject::Create("ItemManager", &Root());
        manager = &managerObject->AddComponent<ItemManager>();
        // The manager knows its boards from here on, but has no save, catalogue or rows until
        // SetUpBoard runs.
        manager->Boards = boards;
        manager->boardAnalyticsController = boardAnalytics;
    }

    void TearDown() override {
        // The manager belongs to its game object, so the raw pointer is dropped before the base
        // class takes the scene down.
        manager = nullptr;
        // Ended while the fixture's list of sounds still exists, so no late signal can call into
        // it.
        soundSubscription.Dispose();
        UiFixture::TearDown();
    }

    // Hands the rows and the collaborators to the board rules object.
    void SetUpBoard(std::vector<AreaDataConfig> rows) {
        // The services are filled from the fixture's current members, so a replaced save
        // controller or tutorial controller must be in place before the call.
        BoardServices services;
        services.gameSaveController = saveController;
        services.itemDatas = catalogue;
        // Every row becomes its own shared config, in the order given. That order counts, because
        // the first of two rows with an equal level wins.
        for (const auto& row : rows) {
            services.areaDataConfigs.push_back(std::make_shared<AreaDataConfig>(row));
        }
        services.playerLevelAggregate = level;
        services.itemSettingsAggregate = std::make_shared<Items::ItemSettingsAggregate>(catalogue);
        services.tutorialController = tutorialController;
        services.backpackTutorialController = backpackTutorialController;
        services.hapticsController = hapticsController;
        manager->SetupWith(std::move(services));
    }

    // Tiles and clouds for the rows handed over, the way the board generation makes them.
    AreaGenerator& GenerateAreas() {
        // The generator belongs to a game object under the root, so the returned reference is good
        // only as long as the scene stands. Call SetUpBoard first, or there are no rows to make
        // tiles for.
        auto* object = Platform::Engine::GameObject::Create("AreaGenerator", &Root());
        auto& generator = object->AddComponent<AreaGenerator>();
        generator.Setup(signalBus, boards, container.get());
        generator.CreateAreaObjects();
        return generator;
    }

    // The id serves as both identifier and name. The returned reference stays valid when more
    // definitions are added, because the list holds shared pointers and the data itself does not
    // move.
    Gameplay::Data::ItemData& AddDefinition(const std::string& id, const std::string& type,
                                            int32_t itemLevel) {
        auto data = std::make_shared<Gameplay::Data::ItemData>();
        data->Identifier = id;
        data->SetName(id);
        data->SetType(type);
        data->SetLevel(itemLevel);
        catalogue.push_back(data);
        return *data;
    }

    // Compares ids exactly, upper and lower case included, and returns the first match, or null
    // for an id that was not added.
    [[nodiscard]] std::shared_ptr<Gameplay::Data::ItemData> Definition(const std::string& id) const {
        for (const auto& data : catalogue) {
            if (data->GetId() == id) {
                return data;
            }
        }
        return nullptr;
    }

    // Global column 0-13, row 0-8.
    [[nodiscard]] Item& Cell(int32_t x, int32_t y) const {
        // The two boards are addressed as one grid 14 columns wide: column 9 is board 9 / 7 = 1,
        // local column 9 % 7 = 2. Neither coordinate is checked against the range.
        return *boards->Boards[static_cast<std::size_t>(x / 7)]->GetItem(x % 7, y);
    }

    // Puts an item straight on a cell, with its own record, without any of the board's reactions.
    Item& Put(int32_t x, int32_t y, const std::string& id, bool boxed = false, bool webbed = false) {
        // A copy is made so that boxed and webbed affect this cell alone; two cells with the same
        // id can then differ, and the catalogue entry keeps its state. The id has to be in the
        // catalogue, as Definition gives null otherwise.
        auto copy = std::make_shared<Gameplay::Data::ItemData>();
        copy->CopyData(Definition(id).get());
        copy->Init();
        copy->itemDataVariables->boxed = boxed;
        copy->itemDataVariables->webbed = webbed;
        Item& cell = Cell(x, y);
        cell.SetItemData(copy);
        return cell;
    }

    // Both helpers read the record of the item on the cell, so the cell must hold one.
    [[nodiscard]] static bool Boxed(const Item& cell) { return cell.ItemData()->itemDataVariables->boxed; }
    [[nodiscard]] static bool Webbed(const Item& cell) { return cell.ItemData()->itemDataVariables->webbed; }

    static GameSave::BoardSave::Slots EmptySlots() {
        GameSave::BoardSave::Slots slots;
        // 2 boards * 63 cells = 126 slots. Each gets a record of its own, since one shared record
        // would make a change in one cell show up in all.
        for (int i = 0; i < 126; ++i) {
            slots.push_back(std::make_shared<ItemDataVariables>());
        }
        return slots;
    }

    std::shared_ptr<GameSave::PlayerSave> save;
    std::shared_ptr<GameSave::GeneralSave> general;
    std::shared_ptr<GameSave::BoardSave> board;
    std::shared_ptr<MemorySaveController> saveController;
    std::shared_ptr<FakePlayerLevelController> level;
    // Created with the fixture object, so it already exists when SetUp passes it to the analytics
    // controller.
    std::shared_ptr<Quillmoor::Testing::RecordingAnalytics> analytics =
        std::make_shared<Quillmoor::Testing::RecordingAnalytics>();
    std::shared_ptr<BoardAnalyticsController> boardAnalytics;
    // Neighbours a test may hand the board before SetUpBoard; none by default.
    std::shared_ptr<Gameplay::PromptTutorial::ITutorialController> tutorialController;
    std::shared_ptr<Backpack::IBackpackTutorialController> backpackTutorialController;
    std::shared_ptr<Haptics::IHapticsController> hapticsController;
    // Filled by SetUp and read by both SetUpBoard and Put, so a definition a test adds must come
    // before those calls.
    std::vector<std::shared_ptr<Gameplay::Data::ItemData>> catalogue;
    std::shared_ptr<Platform::Di::Container> container;
    std::shared_ptr<Platform::Di::SignalBus> signalBus;
    Platform::Subscription soundSubscription;
    // The sound cues fired, by number.
    std::vector<int> sounds;
    // Plain pointers to components that their game objects own; both are null until SetUp has made
    // them.
    BoardsCollectionView* boards = nullptr;
    ItemManager* manager = nullptr;

private:
    // Offsets are measured from the parent's left and top edges, so the object must already have
    // its parent. The component is added only if the object has none yet.
    static Platform::Ui::RectTransform& Place(Platform::Engine::GameObject& object, float left, float top,
                                              float width, float height) {
        auto& rect = object.GetOrAddComponent<Platform::Ui::RectTransform>();
        rect.SetInsetAndSizeFromParentEdge(Platform::Ui::RectTransform::Edge::Left, left, width);
        rect.SetInsetAndSizeFromParentEdge(Platform::Ui::RectTransform::Edge::Top, top, height);
        return rect;
    }

    static Platform::Engine::Transform& Layer(const std::string& name, Platform::Engine::GameObject& parent) {
        auto* layer = Platform::Engine::GameObject::Create(name, &parent.GetTransform());
        // A layer covers its whole board, so a cell's offset means the same place in every layer.
        Place(*layer, 0, 0, 7 * kCell, 9 * kCell);
        return layer->GetTransform();
    }
};

}  // namespace Tarnwick::Quillmoor::Board::Tests
