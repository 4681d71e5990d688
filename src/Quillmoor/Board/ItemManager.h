#pragma once

#include <string>

#include "Platform/Engine/Component.h"
#include "Platform/Ui/Color.h"

namespace Tarnwick::Quillmoor::Board {

class BoardsCollectionView;
class GameBoardVisualConfig;
class Item;

// The board rules object of the scene. For now: the cell looks of each board and the link of every cell
// to its icon; the rules themselves come with the cells.
class ItemManager : public Platform::Engine::Component {
public:
    static ItemManager* instance;

    BoardsCollectionView* Boards = nullptr;
    Platform::Ui::Color cloudColor = Platform::Ui::Color::White();

    // Each cell gets the icon with the same index in its board's icon layer.
    void LinkItemsToVisuals() const;

    // The look of a cell from its board's visual settings; defaults when the board has none.
    [[nodiscard]] Platform::Ui::Color GetTileWebbedBackgroundColor(const Item& cell) const;
    [[nodiscard]] std::string GetTileWebbedBackgroundSprite(const Item& cell) const;
    [[nodiscard]] Platform::Ui::Color GetTileSpawnerBoostColor(const Item& cell) const;
    [[nodiscard]] std::string GetTileSpawnerBoostSprite(const Item& cell) const;
    [[nodiscard]] Platform::Ui::Color GetTileNormalColor(const Item& cell) const;
    [[nodiscard]] std::string GetTileNormalSprite(const Item& cell) const;
    [[nodiscard]] Platform::Ui::Color GetTileVariableColor(const Item& cell) const;
    [[nodiscard]] std::string GetTileVariableSprite(const Item& cell) const;
    [[nodiscard]] Platform::Ui::Color GetTileWebbedOverlayColor(const Item& cell) const;
    [[nodiscard]] std::string GetTileWebbedOverlaySprite(const Item& cell) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    [[nodiscard]] static GameBoardVisualConfig ConfigOf(const Item& cell);
};

}  // namespace Tarnwick::Quillmoor::Board
