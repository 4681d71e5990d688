#pragma once

#include <memory>
#include <string_view>

#include "Common/Option/Option.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Quillmoor/Items/UI/IItemPresenter.h"

namespace Tarnwick::Quillmoor::Items {
class IItemsController;
class ItemSpriteCatalog;
}  // namespace Tarnwick::Quillmoor::Items

// An item icon in a reward or item list that opens the item's info when tapped.
class RewardItemPresenter : public Platform::Engine::Component,
                            public Tarnwick::Quillmoor::Items::UI::IItemPresenter {
public:
    // The game context's catalog when the template sets none.
    std::shared_ptr<Tarnwick::Quillmoor::Items::ItemSpriteCatalog> ItemCatalog;
    Platform::Engine::ObjectRef<Platform::Ui::Image> ItemIcon;

    // Shows the item and remembers it for a tap; the definition outlives the list (it belongs to the game
    // context's catalogue).
    void LoadItem(const Tarnwick::Quillmoor::Gameplay::Data::IItemData* item) override;
    // Shows the item's picture only: a tap then does nothing.
    void LoadItem(std::string_view itemId) override;

    [[nodiscard]] const Tarnwick::Quillmoor::Gameplay::Data::IItemData* Model() const { return model; }
    // The button on this object, found on first use.
    [[nodiscard]] Platform::Ui::Button* Button();
    // The game context's items controller, resolved on first use; none outside a game context.
    [[nodiscard]] const Tarnwick::Common::Option<
        std::shared_ptr<Tarnwick::Quillmoor::Items::IItemsController>>&
    ItemsController();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowIcon(const std::string& itemId);
    void OnClick();

    const Tarnwick::Quillmoor::Gameplay::Data::IItemData* model = nullptr;
    Platform::Engine::ObjectRef<Platform::Ui::Button> button;
    Platform::Engine::RuntimeOnly<
        Tarnwick::Common::Option<std::shared_ptr<Tarnwick::Quillmoor::Items::IItemsController>>>
        itemsController;
    Platform::Engine::RuntimeOnly<bool> itemsControllerResolved;
    Platform::Engine::RuntimeOnly<Platform::Subscription> clickListener;
};
