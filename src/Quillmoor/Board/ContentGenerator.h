#pragma once

#include <string>

#include <cstdint>

#include "Common/Option/Option.h"
#include "Platform/Engine/Component.h"
#include "Quillmoor/Board/GameBoardVisualSettings.h"

namespace Tarnwick::Quillmoor::Board {

class BoardsCollectionView;
class ItemVisualGenerator;

// Builds the visible boards once per game: cells per row and column, their icons, and the vertical band
// of the screen where a drag may begin.
class ContentGenerator : public Platform::Engine::Component {
public:
    static ContentGenerator* instance;

    // The board band as fractions of the screen height from the bottom.
    float topOfPort = 0.79F;
    float botOfPort = 0.1F;
    GameBoardVisualSettings BoardSettings;

    // Reads the visual settings of the build; kept as they are when the resource is missing.
    void LoadSettings();

    [[nodiscard]] int32_t BoardsCount() const;
    [[nodiscard]] int32_t RowCount() const;
    [[nodiscard]] int32_t TotalColumnCount() const;
    [[nodiscard]] int32_t ColumnsPerScreen() const;
    // None for a board the settings do not have, or before the generator exists.
    [[nodiscard]] static Tarnwick::Common::Option<GameBoardVisualConfig> GetConfigForGrid(int32_t gridIndex);

    // "Tile_<index>": the name of the cell with this index on its board, and of its icon's slot.
    [[nodiscard]] static std::string TileName(int32_t index);

    // Moves the band inside the screen's safe area (edges in pixels from the bottom).
    void UpdateSafeBand(float safeAreaBottom, float safeAreaTop, float canvasPixelHeight);
    // The band of the screen's safe area as it is now.
    void ApplySafeArea();
    // Strictly inside the band.
    [[nodiscard]] bool IsMouseOnGrid(float viewportY) const;

    // The safe band, then cells (alternating tile colours, each with its board index) and their icons for
    // every board.
    void Generate(BoardsCollectionView& boards, const ItemVisualGenerator& iconGenerator);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Tarnwick::Quillmoor::Board
