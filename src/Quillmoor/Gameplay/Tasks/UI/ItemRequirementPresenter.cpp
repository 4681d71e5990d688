/*
 * Shows one required item and opens its information popup on a tap. Initialize and
 * HandleItemUpdated both replace the model and redraw the icon, and a tap uses whichever model is
 * current. The click subscription lasts from OnEnable to OnDisable, on the button found in Awake.
 */
#include "Quillmoor/Gameplay/Tasks/UI/ItemRequirementPresenter.h"

#include <string>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Forget.h"
#include "Platform/Di/Container.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Items/IItemsController.h"
#include "Quillmoor/Items/ItemSpriteCatalog.h"
#include "Quillmoor/Root/RootContext.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI {

void ItemRequirementPresenter::Awake() {
    button = GetComponent<Platform::Ui::Button>();
}

void ItemRequirementPresenter::OnEnable() {
    if (auto* own = button.Get()) {
        *click_ = own->OnClick().Subscribe([this] { OnClick(); });
    }
}

void ItemRequirementPresenter::OnDisable() {
    // The handler captures this, so the subscription must end here; enabling the widget again
    // makes a new one.
    click_->Dispose();
}

void ItemRequirementPresenter::OnClick() {
    // An empty widget ignores taps.
    if (!model) {
        return;
    }
    const auto container = Root::RootContext::Container();
    if (!itemsController) {
        itemsController = container->TryResolve<Items::IItemsController>();
    }
    if (!itemsController) {
        TWDebug::LogWarning("No item information screen to show " + model->GetId() + " in");
        return;
    }
    // Resolved on every tap, unlike the controller; without one, a default token is used.
    const auto token = container->TryResolve<Platform::Async::CancellationToken>();
    Platform::Async::Forget(
        itemsController->ShowItemInfoPopup(model, token ? *token : Platform::Async::CancellationToken()));
}

void ItemRequirementPresenter::Initialize(std::shared_ptr<const Data::ItemData> item) {
    model = std::move(item);
    // An item of type "Wood" and level 3 gives "ItemRequirement(Wood3)". An empty widget keeps the
    // name it had, and HandleItemUpdated does not rename.
    if (model) {
        GetGameObject().SetName("ItemRequirement(" + model->Type() + std::to_string(model->Level()) + ")");
    }
    ShowIcon();
}

void ItemRequirementPresenter::HandleItemUpdated(std::shared_ptr<const Data::ItemData> item) {
    model = std::move(item);
    ShowIcon();
}

void ItemRequirementPresenter::ShowIcon() {
    auto* image = ItemImage.Get();
    if (image == nullptr) {
        return;
    }
    if (!model) {
        // Clears the picture, so that an earlier item's icon does not stay on an empty widget.
        image->SetSprite(nullptr);
        return;
    }
    // Looked up once and kept; while no catalog is found, the icon is cleared and the next redraw
    // tries again.
    if (!ItemCatalog) {
        ItemCatalog = Items::ItemSpriteCatalog::OfGameContext();
    }
    image->SetSprite(ItemCatalog ? ItemCatalog->SpriteForView(model->GetId()) : nullptr);
}

void ItemRequirementPresenter::SetItemReady(bool on) {
    if (auto* indicator = ReadyIndicator.Get()) {
        indicator->SetActive(on);
    }
    // Raised even when there is no indicator to switch.
    readyStateChanged_->Invoke(on);
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI
