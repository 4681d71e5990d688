/*
 * Turns the area rows into tap tiles laid over the board cells, then keeps cells and tiles in step
 * with what is locked. InjectFromContext stores the collaborators, subscribes to level-ups and
 * creates the tiles; from then on a tap or a level-up signal ends in UpdateAreaLockings, which
 * rereads the lock state from ItemManager. Tiles are found again by area level through
 * areaObjects. ItemManager's instance is looked up at each use rather than kept, and the area work
 * is skipped while there is none. The cells must exist before the tiles are made, because cell (0,
 * 0) gives the size and origin.
 */
#include "Quillmoor/Board/AreaGenerator.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "Common/Logging/TWDebug.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/Board/AreaTile.h"
#include "Quillmoor/Board/BoardView.h"
#include "Quillmoor/Board/BoardsCollectionView.h"
#include "Quillmoor/Board/IAreaDataConfig.h"
#include "Quillmoor/Board/IBoardAnalyticsController.h"
#include "Quillmoor/Board/IBoardSwitchingController.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Board/ItemManager.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Gameplay/Signals/PlaySoundSignal.h"
#include "Quillmoor/PlayerLevel/PlayerLevelUpSignal.h"

namespace Tarnwick::Quillmoor::Board {

namespace {

using Platform::Engine::Vector2;
using Platform::Engine::Vector3;
using Platform::Ui::RectTransform;

constexpr int32_t kBoardWidth = BoardView::BOARD_WIDTH;

// Where a board's first cell starts inside a layer of that board, as (from the left, from the top).
Vector2 GridOrigin(const BoardView& board, const Platform::Engine::Transform& layer) {
    const auto* layerRect = layer.GetGameObject().GetComponent<RectTransform>();
    const Item* first = board.GetItem(0, 0);
    const auto* cellRect = first != nullptr ? first->GetGameObject().GetComponent<RectTransform>() : nullptr;
    if (layerRect == nullptr || cellRect == nullptr) {
        return {};
    }
    // The cell's corner is brought from world space into the layer's own, so the two corners can
    // be subtracted wherever the layer stands and however it is scaled. Corner 1 is the top left.
    const Vector3 cellTopLeft = layer.InverseTransformPoint(cellRect->GetWorldCorners()[1]);
    const Vector3 layerTopLeft = layerRect->GetLocalCorners()[1];
    // y grows upwards, so its difference is taken the other way round to give a distance down: a
    // layer top at 450 and a cell top at 400 give 50.
    return {cellTopLeft.x - layerTopLeft.x, layerTopLeft.y - cellTopLeft.y};
}

// Edge of a square cell, taken from the width of cell (0, 0). It is 0 when that cell or its rect
// is missing, which leaves the tiles without a size.
float CellSize(const BoardView& board) {
    const Item* first = board.GetItem(0, 0);
    const auto* rect = first != nullptr ? first->GetGameObject().GetComponent<RectTransform>() : nullptr;
    return rect != nullptr ? rect->GetRect().width : 0.0F;
}

}  // namespace

AreaGenerator* AreaGenerator::instance = nullptr;

void AreaGenerator::Awake() {
    instance = this;
}

void AreaGenerator::OnDestroy() {
    // The level-up handler holds a bare this, so the subscription has to end before the object
    // does.
    UnsubscribeFromSignals();
    // Another generator may have taken the static pointer in its own Awake, so only the current
    // holder clears it.
    if (instance == this) {
        instance = nullptr;
    }
}

void AreaGenerator::Setup(std::shared_ptr<Platform::Di::SignalBus> bus, BoardsCollectionView* boards,
                          Platform::Di::Container* diContainer) {
    signalBus = std::move(bus);
    boardsCollectionView = boards;
    container = diContainer;
    SubscribeToSignals();
}

void AreaGenerator::InjectFromContext(std::shared_ptr<Platform::Di::SignalBus> bus,
                                      std::shared_ptr<IBoardAnalyticsController> boardAnalyticsController,
                                      std::shared_ptr<IBoardSwitchingController> boardSwitchingController,
                                      std::vector<std::shared_ptr<IAreaDataConfig>> areaDataConfigs,
                                      Platform::Di::Container& diContainer) {
    auto* manager = ItemManager::instance;
    // Runs before the null check, so the collaborators are stored and level-ups subscribed to even
    // without an ItemManager.
    Setup(std::move(bus), manager != nullptr ? manager->Boards : nullptr, &diContainer);
    if (manager == nullptr) {
        return;
    }
    // Rows the manager already holds win over the injected ones.
    if (manager->Services().areaDataConfigs.empty()) {
        manager->SetAreaDataConfigs(std::move(areaDataConfigs));
    }
    manager->boardAnalyticsController = std::move(boardAnalyticsController);
    manager->boardSwitchingController = std::move(boardSwitchingController);
    manager->SubscribeAreasToLevelUp();
    // A repeated injection keeps the existing tiles instead of making a second set.
    if (areaObjects.empty()) {
        CreateAreaObjects();
    }
}

void AreaGenerator::SubscribeToSignals() {
    // Dropping the old subscription first means that a repeated Setup leaves one handler, not two.
    // A signal the bus has not declared is skipped rather than subscribed to.
    UnsubscribeFromSignals();
    if (signalBus && signalBus->IsSignalDeclared<PlayerLevel::PlayerLevelUpSignal>()) {
        levelUpSubscription_ =
            signalBus->Subscribe<PlayerLevel::PlayerLevelUpSignal>([this] { HandlePlayerLevelUpEvent(); });
    }
}

void AreaGenerator::UnsubscribeFromSignals() {
    levelUpSubscription_.Dispose();
}

void AreaGenerator::HandlePlayerLevelUpEvent() {
    UpdateAreaLockings();
}

AreaTile* AreaGenerator::FindTile(int32_t areaLevel) const {
    const auto found = std::find_if(areaObjects.begin(), areaObjects.end(),
                                    [areaLevel](const auto& entry) { return entry.first == areaLevel; });
    return found != areaObjects.end() ? found->second : nullptr;
}

void AreaGenerator::CreateAreaObjects() {
    auto* manager = ItemManager::instance;
    if (manager == nullptr || boardsCollectionView == nullptr || boardsCollectionView->Boards.empty() ||
        boardsCollectionView->Boards.front() == nullptr) {
        return;
    }
    const BoardView& firstBoard = *boardsCollectionView->Boards.front();
    const float cellSize = CellSize(firstBoard);
    auto saveController =
        container != nullptr ? container->TryResolve<GameSave::IGameSaveController>() : nullptr;

    for (const auto& row : manager->Services().areaDataConfigs) {
        if (row == nullptr) {
            continue;
        }
        // StartX counts columns across both boards. If the width were 7, StartX 6 would be on
        // board 0, while StartX 9 would be on board 1 and, by the remainder taken below, in its
        // column 2.
        const auto boardIndex = static_cast<std::size_t>(row->StartX() > kBoardWidth - 1 ? 1 : 0);
        if (boardIndex >= boardsCollectionView->Boards.size() ||
            boardsCollectionView->Boards[boardIndex] == nullptr ||
            boardsCollectionView->Boards[boardIndex]->AreasParent == nullptr) {
            TWDebug::LogWarning(
                fmt::format("No area layer for the area with areaLevel: ({0})", row->AreaLevel()));
            continue;
        }
        BoardView& board = *boardsCollectionView->Boards[boardIndex];
        auto& layer = *board.AreasParent;

        // Built switched off, so the tile first runs once it has its save access.
        auto* object =
            Platform::Engine::GameObject::Create("Area" + std::to_string(row->AreaLevel()), &layer);
        object->SetActive(false);
        auto& rect = object->AddComponent<RectTransform>();
        auto& hitArea = object->AddComponent<Platform::Ui::Image>();
        hitArea.SetColor(Platform::Ui::Color(1, 1, 1, 0));
        auto& tile = object->AddComponent<AreaTile>();
        tile.Inject(saveController);
        object->SetActive(true);

        tile.AreaData = row;
        if (auto existing = std::find_if(areaObjects.begin(), areaObjects.end(),
                                         [&](const auto& entry) { return entry.first == row->AreaLevel(); });
            existing != areaObjects.end()) {
            existing->second = &tile;
        } else {
            areaObjects.emplace_back(row->AreaLevel(), &tile);
        }
        object->GetTransform().SetAsFirstSibling();

        const Vector2 origin = GridOrigin(board, layer);
        // Anchors and pivot are all at the top left, so the position below runs from the layer's
        // corner to the tile's.
        rect.SetAnchors(Vector2(0, 1), Vector2(0, 1));
        rect.SetPivot(Vector2(0, 1));
        rect.SetSizeDelta(Vector2(static_cast<float>(row->Width()) * cellSize,
                                  static_cast<float>(row->Height()) * cellSize));
        // Down is negative: with cells of 100, StartY 2 and an origin of 50 from the top, the tile
        // sits at y = -250.
        rect.SetAnchoredPosition(
            Vector2(static_cast<float>(row->StartX() % kBoardWidth) * cellSize + origin.x,
                    -(static_cast<float>(row->StartY()) * cellSize + origin.y)));

        const int32_t areaLevel = row->AreaLevel();
        // The level is captured by value, since the row is only a loop variable. The lock state is
        // refreshed after each tap, whether or not the area was opened by it.
        tile.clickEntry = [this, areaLevel] {
            if (ItemManager::instance != nullptr) {
                ItemManager::instance->UnlockArea(areaLevel);
            }
            UpdateAreaLockings();
        };
        board.GenerateCloudsForArea(tile);
    }
    SortClodAreaSiblingIndexByUnlockLevel();
    UpdateAreaLockings();
}

void AreaGenerator::SortClodAreaSiblingIndexByUnlockLevel() {
    std::vector<AreaTile*> tiles;
    tiles.reserve(areaObjects.size());
    for (const auto& entry : areaObjects) {
        tiles.push_back(entry.second);
    }
    const auto unlockLevel = [](const AreaTile* tile) {
        return tile != nullptr && tile->AreaData != nullptr ? tile->AreaData->UnlockLevel() : 0;
    };
    // Highest unlock level first: 3, 9, 5 become 9, 5, 3 and take sibling indexes 0, 1, 2. The
    // sort is stable, so equal levels keep their table order, and a tile without a row counts as
    // level 0.
    std::stable_sort(tiles.begin(), tiles.end(),
                     [&](const AreaTile* a, const AreaTile* b) { return unlockLevel(a) > unlockLevel(b); });
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        if (tiles[i] != nullptr) {
            tiles[i]->SetVisualCounterpartSiblingIndex(static_cast<int>(i));
        }
    }
}

void AreaGenerator::UpdateAreaLockings() {
    const auto* manager = ItemManager::instance;
    if (manager == nullptr) {
        return;
    }
    std::shared_ptr<IAreaDataConfig> candidateRow;
    AreaTile* candidateTile = nullptr;
    for (const auto& [level, tile] : areaObjects) {
        const auto row = manager->GetAreaData(level).GetOrElse(nullptr);
        if (row == nullptr || tile == nullptr) {
            continue;
        }
        const bool locked = manager->IsAreaLocked(*row);
        for (int32_t i = 0; i < row->Width(); ++i) {
            for (int32_t j = 0; j < row->Height(); ++j) {
                // Takes the row's own coordinates, not the column within one board that the tile's
                // position uses. Coordinates without a cell are skipped.
                if (Item* cell = manager->GetItemByCoordinates(row->StartX() + i, row->StartY() + j)) {
                    cell->locked = locked;
                }
            }
        }
        tile->GetGameObject().SetActive(locked);
        // Keeps the locked area with the lowest level, whatever the table order: if 4, 2 and 3 are
        // listed and 2 is open, 4 is taken first and then replaced by 3.
        if (locked && (candidateRow == nullptr || candidateRow->AreaLevel() >= row->AreaLevel())) {
            candidateRow = row;
            candidateTile = tile;
        }
        // The flag is cleared on each tile visited and set on one after the loop, so at most one
        // of them carries it.
        tile->SetLowestLockedAreaFlag(false);
    }
    if (candidateTile != nullptr) {
        candidateTile->SetLowestLockedAreaFlag(true);
    }
}

// Switches off the tile, which also hides its cloud through AreaTile::OnDisable. The cells' locked
// flags stay as they are until UpdateAreaLockings runs.
void AreaGenerator::DisableArea(int32_t areaLevel) {
    AreaTile* tile = FindTile(areaLevel);
    if (tile == nullptr) {
        TWDebug::LogError(fmt::format("Couldn't find area with given areaLevel: ({0})", areaLevel));
        return;
    }
    tile->GetGameObject().SetActive(false);
    if (signalBus) {
        signalBus->TryFire(
            Gameplay::Signals::PlaySoundSignal(Gameplay::SoundDefinitions::SoundType::UnlockArea));
    }
}

}  // namespace Tarnwick::Quillmoor::Board
