// The board: one merge from the pointer's release to the save holding the new board, and a full refresh
// of both boards' cells.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/ApplicationOptions.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/Board/BoardSceneBuilder.h"
#include "Quillmoor/Board/BoardServices.h"
#include "Quillmoor/Board/Controls.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/Board/ItemManager.h"
#include "Quillmoor/GameSave/BoardSave.h"
#include "Quillmoor/GameSave/Commands/IGameSaveCommand.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Items/DefaultItemMergeOutputStrategy.h"
#include "Quillmoor/Items/ItemSettingsAggregate.h"
#include "Quillmoor/Items/ItemsController.h"

namespace {

using namespace Tarnwick::Quillmoor;
using Gameplay::Data::ItemData;

// The save document in memory: a command runs on it at once.
class MemorySaveController final : public GameSave::IGameSaveController {
public:
    [[nodiscard]] std::shared_ptr<const GameSave::IReadOnlyPlayerSave> GetReadOnlySave() override {
        // Hands out the very document that commands change, so a holder sees later changes without
        // asking again.
        return save_;
    }
    // The save flag is ignored and nothing is written to disk, so the timed merge covers the
    // change to the document but no file access.
    bool ModifySave(GameSave::IGameSaveCommand& command, bool /*save*/) override {
        command.Execute(*save_);
        return true;
    }
    void Save(bool /*forceUpload*/) override {}
    Platform::Async::Task<> SyncWithServerAndHandleConflicts(Platform::Async::CancellationToken /*ct*/,
                                                             bool /*allowRestart*/) override {
        // Already completed, so code that awaits it goes straight on.
        return Platform::Async::Task<>::CompletedTask();
    }
    Platform::Async::Task<> ReAuthenticateAndHandleChangedUser(
        Platform::Async::CancellationToken /*ct*/) override {
        return Platform::Async::Task<>::CompletedTask();
    }
    void SetIsSaveAllowed(bool /*value*/) override {}

    [[nodiscard]] GameSave::PlayerSave& Document() { return *save_; }

private:
    std::shared_ptr<GameSave::PlayerSave> save_ = std::make_shared<GameSave::PlayerSave>();
};

// Makes one catalogue entry. The id doubles as the item's name, which is what the merge check
// later compares with "Tool2".
std::shared_ptr<ItemData> Row(const std::string& id, const std::string& type, int32_t level) {
    auto data = std::make_shared<ItemData>();
    data->Identifier = id;
    data->SetName(id);
    data->SetType(type);
    data->SetLevel(level);
    return data;
}

// Both boards of real cells in a headless application, the board rules on a memory save.
class BenchBoard {
public:
    // Builds the whole scene in order: application, canvas, both boards, then the two components
    // that work on them. The services are handed over last, before the first frame runs.
    BenchBoard() {
        const auto data = std::filesystem::temp_directory_path() / "quillmoor-bench-board";
        std::filesystem::create_directories(data);
        Platform::Engine::ApplicationOptions options;
        options.dataDir = data;
        options.headless = true;
        options.fixedDeltaMs = 16;
        options.logToFile = false;
        app_ = std::make_unique<Platform::Engine::Application>(options);

        auto* canvas = Platform::Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Platform::Ui::RectTransform>().SetSizeDelta({1080, 1920});
        const auto objects = Board::BoardSceneBuilder::Build(canvas->GetTransform());
        controls_ = &Platform::Engine::GameObject::Create("Controls", &canvas->GetTransform())
                         ->AddComponent<Board::Controls>();
        // Controls and ItemManager get the same boards object, so the pointer handling and the
        // merge rules act on the same cells.
        controls_->boardsCollectionView = objects.boards;
        manager_ = &Platform::Engine::GameObject::Create("ItemManager", &canvas->GetTransform())
                        ->AddComponent<Board::ItemManager>();
        manager_->Boards = objects.boards;

        Board::BoardServices services;
        services.gameSaveController = save_;
        // Gives Tool1 to Tool4. The merge needs levels 1 and 2, the refresh uses 1 to 3.
        for (int level = 1; level <= 4; ++level) {
            services.itemDatas.push_back(Row("Tool" + std::to_string(level), "Tool", level));
        }
        // The merge strategy gets this same aggregate, so the result of a merge is looked up among
        // the four rows above.
        auto settings = std::make_shared<Items::ItemSettingsAggregate>(services.itemDatas);
        services.itemSettingsAggregate = settings;
        services.itemsController = std::make_shared<Items::ItemsController>(
            std::make_shared<Items::DefaultItemMergeOutputStrategy>(settings));
        manager_->SetupWith(services);
        catalogue_ = services.itemDatas;
        // Runs the first frame here, so that the start-up work of the new components stays out of
        // the measurements.
        app_->RunFrame();
    }

    // Puts a fresh item of the given level into a cell, replacing what was there. The level must
    // be 1 to 4, as it is used unchecked: level 1 reads catalogue_[0]. The cell gets its own copy,
    // so changes to it leave the catalogue row alone.
    void Place(int32_t index, int32_t level) {
        auto data = std::make_shared<ItemData>();
        data->CopyData(catalogue_[static_cast<std::size_t>(level - 1)].get());
        data->Init();
        auto* cell = manager_->GetItemWithIndex(index);
        cell->SetItemData(data);
        cell->UpdateData(false);
    }

    // A drag of cell `from` that has left the press point and now lies over cell `to`.
    void DragOver(int32_t from, int32_t to) {
        auto* source = manager_->GetItemWithIndex(from);
        const auto start = source->GetTransform().Position();
        Platform::Engine::Input::InjectPointerDown({start.x, start.y});
        // The press gets a frame of its own before the move is injected; otherwise both would
        // reach the scene in the same frame.
        app_->RunFrame();
        const auto end = manager_->GetItemWithIndex(to)->GetTransform().Position();
        Platform::Engine::Input::InjectPointerMove({end.x, end.y});
        app_->RunFrame();
    }

    // Clears the injected pointer instead of releasing it, because the benchmark has already
    // called the release handling itself. The extra frame lets the scene see the cleared input
    // before the next drag.
    void EndPress() {
        Platform::Engine::Input::Reset();
        app_->RunFrame();
    }

    [[nodiscard]] Board::Controls& Controls() const { return *controls_; }
    [[nodiscard]] Board::ItemManager& Manager() const { return *manager_; }
    [[nodiscard]] const std::string& SavedName(std::size_t slot) {
        // Static because the method returns a reference, which must outlive the call.
        static const std::string none = "<none>";
        const auto board = save_->Document().BoardSave().GetOrElse(nullptr);
        if (board == nullptr || slot >= board->BoardItems().size() || board->BoardItems()[slot] == nullptr ||
            !board->BoardItems()[slot]->itemDataName.has_value()) {
            return none;
        }
        return *board->BoardItems()[slot]->itemDataName;
    }

private:
    std::unique_ptr<Platform::Engine::Application> app_;
    std::shared_ptr<MemorySaveController> save_ = std::make_shared<MemorySaveController>();
    std::vector<std::shared_ptr<ItemData>> catalogue_;
    // Both pointers are non-owning; the components belong to the game objects made in the
    // constructor.
    Board::Controls* controls_ = nullptr;
    Board::ItemManager* manager_ = nullptr;
};

// Budget: under 50 us from the release to the save holding the merged board.
void BM_MergeFromReleaseToSave(benchmark::State& state) {
    BenchBoard board;
    for (auto _ : state) {
        state.PauseTiming();
        // Placing anew resets both cells on each pass: cell 10 still holds the Tool2 of the pass
        // before, and two level 1 items are needed for the same merge again.
        board.Place(0, 1);
        board.Place(10, 1);
        board.DragOver(0, 10);
        state.ResumeTiming();

        // The only timed call. Placing, dragging and checking all happen while the clock is
        // paused.
        board.Controls().BackboardHit(1);

        state.PauseTiming();
        // Two Tool1 items must have become Tool2 in the target's slot; without this check a drag
        // that merged nothing would be reported as a fast merge.
        if (board.SavedName(10) != "Tool2") {
            state.SkipWithError("the save does not hold the merge");
        }
        board.EndPress();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MergeFromReleaseToSave)->Unit(benchmark::kMicrosecond);

// Every cell of both boards refreshed once, as after a load or a board-wide change.
void BM_RefreshBothBoards(benchmark::State& state) {
    BenchBoard board;
    // Fills the 63 even indices from 0 to 124 and leaves the odd ones as set up, so the refresh
    // meets a mixed board. Levels vary with the index: 0 gives 1, 2 gives 3, 4 gives 2.
    for (int32_t i = 0; i < 126; i += 2) {
        board.Place(i, 1 + i % 3);
    }
    // Fetched once ahead of the loop, so that only the refreshes are timed.
    const auto cells = board.Manager().GetItems();
    for (auto _ : state) {
        for (auto* cell : cells) {
            cell->UpdateData(false);
        }
    }
    // Counts cells, not passes, so the reported rate is per cell.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(cells.size()));
}
BENCHMARK(BM_RefreshBothBoards)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
