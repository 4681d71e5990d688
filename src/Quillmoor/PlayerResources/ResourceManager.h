#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Platform/Engine/Component.h"

namespace Tarnwick::Quillmoor::Board {
class BoardsCollectionView;
class ItemDataVariables;
}  // namespace Tarnwick::Quillmoor::Board
namespace Tarnwick::Quillmoor::Gameplay::Data {
class ItemData;
}
namespace Tarnwick::Quillmoor::Items {
class IItemSettingsAggregate;
}

namespace Tarnwick::Quillmoor::PlayerResources {

// The older resource object of the scene. For now it carries the board-state utilities only.
class ResourceManager : public Platform::Engine::Component {
public:
    static ResourceManager* instance;

    void Setup(std::shared_ptr<Items::IItemSettingsAggregate> itemSettings,
               Board::BoardsCollectionView* boards);

    // A cell copy of the record's definition holding the record itself; null for an empty record or an id
    // the catalogue lacks (logged).
    [[nodiscard]] std::shared_ptr<Gameplay::Data::ItemData> VariablesToItemData(
        const std::shared_ptr<Board::ItemDataVariables>& record) const;
    // The same from a record's JSON text; an id the catalogue lacks throws its lookup error.
    [[nodiscard]] std::shared_ptr<Gameplay::Data::ItemData> StringToItemData(
        std::string_view dataString) const;
    // Puts each saved record on the cell of the same slot; the board-switch slots keep what they hold.
    void LoadBoardState(const std::vector<std::shared_ptr<Board::ItemDataVariables>>& records) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Items::IItemSettingsAggregate> itemSettings_;
    Board::BoardsCollectionView* boards_ = nullptr;
};

}  // namespace Tarnwick::Quillmoor::PlayerResources
