/*
 * Shows what a generator can produce as icons in one or two rows. Setup first gathers the pictures
 * from both catalogs into one list, then empties the rows and deals the list out through GetRow.
 * The gathering has to be complete before the first icon is made, because the split between the
 * rows depends on the total. ClearRow switches a row off, and only a row that receives an icon is
 * switched on again.
 */
#include "Quillmoor/Items/UI/ItemCreatesPresenter.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/HorizontalLayoutGroup.h"
#include "Quillmoor/Gameplay/Data/IItemData.h"
#include "Quillmoor/Gameplay/Data/ItemDataExtensions.h"
#include "Quillmoor/Items/ItemSpriteCatalog.h"
#include "Quillmoor/Items/SimpleItemPresenter.h"
#include "Quillmoor/Root/RootContext.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"
#include "Quillmoor/UI/Common/SpriteCatalogInstaller.h"

namespace Tarnwick::Quillmoor::Items::UI {

namespace {

// Keeps the first occurrence of each id and the order of the rest: a, b, a becomes a, b. The
// search is linear for each id, which suits short lists.
std::vector<std::string> Distinct(std::vector<std::string> ids) {
    std::vector<std::string> distinct;
    for (auto& id : ids) {
        if (std::find(distinct.begin(), distinct.end(), id) == distinct.end()) {
            distinct.push_back(std::move(id));
        }
    }
    return distinct;
}

void ClearRow(Platform::Ui::HorizontalLayoutGroup* row) {
    if (row == nullptr) {
        return;
    }
    Platform::Engine::Transform& transform = row->GetTransform();
    // Counts upwards, so it relies on Destroy leaving the child list as it is during the loop; if
    // children left it at once, every second one would be passed over.
    for (int index = 0; index < transform.ChildCount(); ++index) {
        Platform::Engine::Object::Destroy(&transform.GetChild(index)->GetGameObject());
    }
    row->GetGameObject().SetActive(false);
}

}  // namespace

void ItemCreatesPresenter::Setup(const Gameplay::Data::IItemData& item) {
    if (!ItemSpriteCatalog) {
        ItemSpriteCatalog = Items::ItemSpriteCatalog::OfGameContext();
    }
    // Without a container or a registered catalog the pointer stays null, and the resources are
    // left out while the items still show.
    if (!ResourceSpriteCatalog) {
        if (const auto container = Root::RootContext::Container()) {
            ResourceSpriteCatalog = container->TryResolveId<Quillmoor::UI::SpriteCatalog>(
                Quillmoor::UI::SpriteCatalogInstaller::ResourceSpriteCatalog);
        }
    }

    std::vector<Platform::Ui::SpritePtr> sprites;
    if (ItemSpriteCatalog) {
        for (const auto& id : Distinct(Gameplay::Data::ItemDataExtensions::GetSpawnableItemIDs(item))) {
            // One id may resolve to several pictures, and each becomes an icon of its own that
            // counts towards the row limit.
            for (const auto& sprite : ItemSpriteCatalog->Resolve(id)) {
                sprites.push_back(sprite);
            }
        }
    }
    if (ResourceSpriteCatalog) {
        for (const auto& id : Distinct(Gameplay::Data::ItemDataExtensions::GetSpawnableResourcesIDs(item))) {
            Platform::Ui::SpritePtr sprite;
            if (ResourceSpriteCatalog->ContainsKey(id) && ResourceSpriteCatalog->TryGetValue(id, sprite)) {
                sprites.push_back(sprite);
            }
        }
    }

    // Cleared before the template is checked, so that a missing template leaves two empty, hidden
    // rows and not the icons of an earlier item.
    ClearRow(FirstRow.Get());
    ClearRow(SecondRow.Get());
    const SimpleItemPresenter* iconTemplate = ItemPresenterTemplate.Get();
    if (iconTemplate == nullptr) {
        return;
    }
    const int count = static_cast<int>(sprites.size());
    for (int index = 0; index < count; ++index) {
        Platform::Ui::HorizontalLayoutGroup* row =
            GetRow(index, count) == 0 ? FirstRow.Get() : SecondRow.Get();
        // Icons meant for an unset row are dropped; they do not move to the other one.
        if (row == nullptr) {
            continue;
        }
        row->GetGameObject().SetActive(true);
        SimpleItemPresenter* icon =
            Platform::Engine::Object::Instantiate(*iconTemplate, &row->GetTransform());
        icon->GetGameObject().SetActive(true);
        icon->LoadSprite(sprites[static_cast<std::size_t>(index)]);
    }
}

// Six icons stay in one row. Seven give (7 + 1) / 2 = 4, so indexes 0 to 3 go on top and 4 to 6
// below; eight split evenly. The count has no upper limit here, so both rows grow with it.
int ItemCreatesPresenter::GetRow(int index, int count) {
    if (count <= MaxIconsInOneRow) {
        return 0;
    }
    return index < (count + 1) / 2 ? 0 : 1;
}

}  // namespace Tarnwick::Quillmoor::Items::UI
