#pragma once

#include <memory>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"

namespace Platform::Ui {
class GridLayoutGroup;
}
namespace Tarnwick::Quillmoor::Gameplay::Data {
class IItemData;
}
namespace Tarnwick::Quillmoor::Items {
class IItemDiscoveryController;
class IItemSettingsAggregate;
}  // namespace Tarnwick::Quillmoor::Items

namespace Tarnwick::Quillmoor::Items::UI {

class ChainLinkPartPresenter;

// Every level of an item's chain in a grid, numbered, with arrows between neighbours of a grid row and the
// item itself highlighted. A chain longer than the entries shows its first levels.
class ItemChainPresenter : public Platform::Engine::Component {
public:
    Platform::Engine::ObjectRef<Platform::Ui::GridLayoutGroup> LayoutGroup;
    std::vector<Platform::Engine::ObjectRef<ChainLinkPartPresenter>> Presenters;
    // Where the chain's definitions come from; the game context's when the screen sets none.
    std::shared_ptr<IItemSettingsAggregate> ItemSettings;

    // Without a discovery controller every level counts as known.
    void UpdateType(const Gameplay::Data::IItemData& target, const IItemDiscoveryController* discovery);
};

}  // namespace Tarnwick::Quillmoor::Items::UI
