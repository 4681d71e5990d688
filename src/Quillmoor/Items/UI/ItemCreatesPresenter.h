#pragma once

#include <memory>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"

namespace Platform::Ui {
class HorizontalLayoutGroup;
}
namespace Tarnwick::Quillmoor::Gameplay::Data {
class IItemData;
}
namespace Tarnwick::Quillmoor::Items {
class ItemSpriteCatalog;
}
namespace Tarnwick::Quillmoor::UI {
class SpriteCatalog;
}
class SimpleItemPresenter;

namespace Tarnwick::Quillmoor::Items::UI {

// The icons of everything a generator can produce: its items first, then its resources, each id once,
// in one row of up to six or two rows with the larger half on top.
class ItemCreatesPresenter : public Platform::Engine::Component {
public:
    static constexpr int MaxIconsInOneRow = 6;

    Platform::Engine::ObjectRef<Platform::Ui::HorizontalLayoutGroup> FirstRow;
    Platform::Engine::ObjectRef<Platform::Ui::HorizontalLayoutGroup> SecondRow;
    Platform::Engine::ObjectRef<SimpleItemPresenter> ItemPresenterTemplate;
    // The game context's catalogs when the template sets none.
    std::shared_ptr<Items::ItemSpriteCatalog> ItemSpriteCatalog;
    std::shared_ptr<Quillmoor::UI::SpriteCatalog> ResourceSpriteCatalog;

    // Outputs without a picture in their catalog are left out.
    void Setup(const Gameplay::Data::IItemData& item);
    // 0 for the first row, 1 for the second.
    [[nodiscard]] static int GetRow(int index, int count);
};

}  // namespace Tarnwick::Quillmoor::Items::UI
