/*
 * Shows an item's icon and, on a tap, opens the info popup for the item last loaded as a
 * definition. Loading sets the picture through a sprite catalogue; the click listener lives only
 * between OnEnable and OnDisable. A tap resolves the items controller, looks the definition up
 * again by id in the settings, and starts the popup without waiting for it.
 */
#include "Quillmoor/Items/UI/RewardItemPresenter.h"

#include <string>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Forget.h"
#include "Platform/Di/Container.h"
#include "Quillmoor/Gameplay/Data/IItemData.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/Items/IItemsController.h"
#include "Quillmoor/Items/ItemSpriteCatalog.h"
#include "Quillmoor/Root/RootContext.h"

void RewardItemPresenter::LoadItem(const Tarnwick::Quillmoor::Gameplay::Data::IItemData* item) {
    // A plain pointer that is not owned here, so the definition must stay alive for as long as a
    // tap can read it.
    model = item;
    if (item != nullptr) {
        ShowIcon(item->ID());
    } else if (ItemIcon) {
        // Loading null clears the old picture, so a reused entry does not keep showing the
        // previous item.
        ItemIcon->SetSprite(nullptr);
    }
}

void RewardItemPresenter::LoadItem(std::string_view itemId) {
    ShowIcon(std::string(itemId));
}

void RewardItemPresenter::ShowIcon(const std::string& itemId) {
    if (!ItemIcon) {
        return;
    }
    // The presenter's own catalogue wins over the game context's; with neither, the icon keeps the
    // sprite it had.
    auto catalog = ItemCatalog ? ItemCatalog : Tarnwick::Quillmoor::Items::ItemSpriteCatalog::OfGameContext();
    if (catalog) {
        ItemIcon->SetSprite(catalog->SpriteForView(itemId));
    }
}

Platform::Ui::Button* RewardItemPresenter::Button() {
    if (!button) {
        button = GetComponent<Platform::Ui::Button>();
    }
    return button.Get();
}

const Tarnwick::Common::Option<std::shared_ptr<Tarnwick::Quillmoor::Items::IItemsController>>&
RewardItemPresenter::ItemsController() {
    // The flag is separate from the result so that a failed lookup is remembered too: later calls
    // return none without asking the container again.
    if (!*itemsControllerResolved) {
        *itemsControllerResolved = true;
        if (auto controller = Tarnwick::Quillmoor::Root::RootContext::Container()
                                  ->TryResolve<Tarnwick::Quillmoor::Items::IItemsController>()) {
            *itemsController = std::move(controller);
        }
    }
    return *itemsController;
}

void RewardItemPresenter::OnEnable() {
    // An object without a button simply gets no listener.
    if (auto* found = Button()) {
        *clickListener = found->OnClick().Subscribe([this] { OnClick(); });
    }
}

void RewardItemPresenter::OnDisable() {
    *clickListener = Platform::Subscription();
}

void RewardItemPresenter::OnClick() {
    if (model == nullptr) {
        return;
    }
    const auto& items = ItemsController();
    if (!items.HasValue()) {
        return;
    }
    const auto container = Tarnwick::Quillmoor::Root::RootContext::Container();
    // The screen keeps the definition it shows: the catalogue's own, looked up by id.
    const auto settings = container->TryResolve<Tarnwick::Quillmoor::Items::IItemSettingsAggregate>();
    // The popup takes a shared pointer while model is a raw one, so the owning pointer has to come
    // from the settings.
    std::shared_ptr<const Tarnwick::Quillmoor::Gameplay::Data::IItemData> definition;
    if (settings) {
        definition = settings->GetItemSettings(std::string_view(model->ID())).GetOrElse(nullptr);
    }
    if (!definition) {
        Tarnwick::TWDebug::LogWarning("No item info for \"" + model->ID() + "\": it is not in the catalogue");
        return;
    }
    const auto token = container->TryResolve<Platform::Async::CancellationToken>();
    // The task is started and let go; it gets the container's cancellation token if one is bound,
    // otherwise a default one.
    items.MatchSome([&](const std::shared_ptr<Tarnwick::Quillmoor::Items::IItemsController>& controller) {
        Platform::Async::Forget(
            controller->ShowItemInfoPopup(definition, token ? *token : Platform::Async::CancellationToken()));
    });
}
