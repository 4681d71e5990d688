/*
 * Turns the visual settings into the tiles of each board and answers questions about the boards'
 * sizes. Awake loads the settings, which Generate and the size methods then read, so it has to run
 * before them. Generate first fits the drag band to the screen's safe area, then lays out one
 * board after another and has the icon generator fill it. The static instance lets other board
 * code reach the band and the settings.
 */
#include "Quillmoor/Board/ContentGenerator.h"

#include <numeric>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/Board/BoardView.h"
#include "Quillmoor/Board/BoardsCollectionView.h"
#include "Quillmoor/Board/CellTapTarget.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Board/ItemVisualGenerator.h"

namespace Tarnwick::Quillmoor::Board {

namespace {

// Icons sit a little inside their cells.
constexpr float kIconInset = 5.0F;

}  // namespace

// The generator that awoke last; null before the first one and after that one is destroyed.
ContentGenerator* ContentGenerator::instance = nullptr;

std::string ContentGenerator::TileName(int32_t index) {
    return "Tile_" + std::to_string(index);
}

void ContentGenerator::Awake() {
    instance = this;
    LoadSettings();
}

void ContentGenerator::LoadSettings() {
    GameBoardVisualSettings::Load().MatchSome(
        [this](const GameBoardVisualSettings& settings) { BoardSettings = settings; });
}

void ContentGenerator::OnDestroy() {
    // If a newer generator has taken over, the end of an older one must not clear it.
    if (instance == this) {
        instance = nullptr;
    }
}

int32_t ContentGenerator::BoardsCount() const {
    return static_cast<int32_t>(BoardSettings.BoardConfigs.size());
}

// Read from the first board alone, so it holds for the others as long as they have the same number
// of rows.
int32_t ContentGenerator::RowCount() const {
    return BoardSettings.BoardConfigs.empty() ? 0 : BoardSettings.BoardConfigs.front().Rows;
}

int32_t ContentGenerator::TotalColumnCount() const {
    return std::accumulate(
        BoardSettings.BoardConfigs.begin(), BoardSettings.BoardConfigs.end(), 0,
        [](int32_t sum, const GameBoardVisualConfig& config) { return sum + config.Columns; });
}

// The average, rounded down: boards of 7 and 8 columns give 15 / 2 = 7. Without boards the result
// is 0, which avoids dividing by zero.
int32_t ContentGenerator::ColumnsPerScreen() const {
    return BoardsCount() == 0 ? 0 : TotalColumnCount() / BoardsCount();
}

Tarnwick::Common::Option<GameBoardVisualConfig> ContentGenerator::GetConfigForGrid(int32_t gridIndex) {
    if (instance == nullptr || gridIndex < 0 || gridIndex >= instance->BoardsCount()) {
        return {};
    }
    return instance->BoardSettings.BoardConfigs[static_cast<std::size_t>(gridIndex)];
}

// Moves both edges inwards by the unsafe share of the height. With a height of 2000 and a safe
// area from 100 to 1900, both insets are 0.05 and the band runs from 0.15 to 0.74. A height of
// zero or less keeps the old band.
void ContentGenerator::UpdateSafeBand(float safeAreaBottom, float safeAreaTop, float canvasPixelHeight) {
    if (canvasPixelHeight <= 0) {
        return;
    }
    const float bottomInset = safeAreaBottom / canvasPixelHeight;
    const float topInset = 1.0F - safeAreaTop / canvasPixelHeight;
    topOfPort = 0.79F - topInset;
    botOfPort = bottomInset + 0.1F;
}

bool ContentGenerator::IsMouseOnGrid(float viewportY) const {
    return viewportY > botOfPort && viewportY < topOfPort;
}

void ContentGenerator::ApplySafeArea() {
    // The generator's canvas covers the whole screen, so its pixel height is the screen's.
    const auto safe = Platform::Engine::Screen::SafeArea();
    UpdateSafeBand(safe.y, safe.y + safe.height, static_cast<float>(Platform::Engine::Screen::Height()));
}

// Adds tiles without removing earlier ones, so a second call would put a second set on the same
// boards.
void ContentGenerator::Generate(BoardsCollectionView& boards, const ItemVisualGenerator& iconGenerator) {
    ApplySafeArea();
    using Platform::Ui::RectTransform;
    // Boards beyond the shorter of the two lists are left alone.
    const auto count = std::min(BoardSettings.BoardConfigs.size(), boards.Boards.size());
    for (std::size_t i = 0; i < count; ++i) {
        const auto& config = BoardSettings.BoardConfigs[i];
        auto& board = boards.Item(i);
        if (board.TilesParent == nullptr || board.ItemsParent == nullptr) {
            continue;
        }
        // Measures the whole collection's rect, not the single board's, so boards with equal rows
        // and columns get equal cells.
        const auto* area = boards.GetComponent<RectTransform>();
        const float width = area != nullptr ? area->GetRect().width : 0.0F;
        const float height = area != nullptr ? area->GetRect().height : 0.0F;
        const float side = BoardView::CalculateMaxCellSize(width, height, config.Columns, config.Rows);
        for (int32_t index = 0; index < config.Rows * config.Columns; ++index) {
            // Column by column: slot index = row + column x rows.
            const int32_t column = index / config.Rows;
            // With 9 rows, index 21 is column 21 / 9 = 2 and row 21 % 9 = 3; cells of side 100
            // then sit 200 from the left and 300 from the top.
            const int32_t row = index % config.Rows;
            // Named with its index on the board, so a script finds one cell as Board0/Tile_21.
            auto* tile = Platform::Engine::GameObject::Create(TileName(index), board.TilesParent);
            auto& rect = tile->AddComponent<RectTransform>();
            rect.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, side * static_cast<float>(column),
                                               side);
            rect.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, side * static_cast<float>(row),
                                               side);
            auto& image = tile->AddComponent<Platform::Ui::Image>();
            // The colours follow the index down each column: an odd number of rows gives a
            // chequered board, an even number gives rows of one colour.
            image.SetColor(index % 2 == 0 ? config.tileNormalColor : config.tileVariableColor);
            tile->AddComponent<Item>().GridIndex = static_cast<int32_t>(i);
            tile->AddComponent<CellTapTarget>();
        }
        // Comes after the loop, because the icon generator is handed the parent that by now holds
        // all of this board's tiles.
        iconGenerator.GenerateIcons(side - kIconInset, side - kIconInset, *board.TilesParent,
                                    *board.ItemsParent);
    }
}

}  // namespace Tarnwick::Quillmoor::Board
