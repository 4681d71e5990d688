/*
 * Fills the block of source icons on an item screen and decides which icons appear as silhouettes.
 * Setup copies the first few sources into a fresh collection, hands it to the view, and reacts to
 * each icon the view reports by loading its item and blackening it when undiscovered. The
 * collection, the view's binding and the subscription live together in one binding, which Unbind
 * takes down before every new Setup and on destruction.
 */
#include "Quillmoor/Items/UI/ItemSourcesInfoPresenter.h"

#include <algorithm>
#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Quillmoor/Gameplay/Data/IItemData.h"
#include "Quillmoor/Items/IItemDiscoveryController.h"

namespace Tarnwick::Quillmoor::Items::UI {

void ItemSourcesInfoPresenter::Init(std::shared_ptr<IItemDiscoveryController> discoveryController) {
    *discoveryController_ =
        Common::Option<std::shared_ptr<IItemDiscoveryController>>(std::move(discoveryController));
}

void ItemSourcesInfoPresenter::Setup(const std::vector<ItemDataPtr>& sources) {
    Unbind();
    // The clamp must come before the cast: a limit of -1 would otherwise turn into a huge unsigned
    // count and show every source.
    const auto kept = static_cast<std::size_t>(std::max(0, MaxDisplayedSources));
    auto shown = std::make_unique<Platform::Reactive::ReactiveCollection<ItemDataPtr>>();
    for (std::size_t index = 0; index < sources.size() && index < kept; ++index) {
        shown->Add(sources[index]);
    }
    const bool any = shown->Count() > 0;

    // The subscription is in place before the view's Setup, so icons created during that call are
    // loaded as well.
    if (ItemSourcesView* view = SourceItemsView.Get()) {
        binding_->created =
            view->ObserveContextCreated().Subscribe([this](const ItemSourcesView::EventContext& entry) {
                const ItemDataPtr& source = entry.Context();
                Platform::Engine::GameObject* sceneObject = entry.Handle()->SceneObject();
                if (sceneObject == nullptr) {
                    return;
                }
                if (auto* presenter = sceneObject->GetComponent<IItemPresenter>()) {
                    presenter->LoadItem(source.get());
                }
                if (source != nullptr && !IsItemDiscovered(*source)) {
                    SetSilhouetteOn(*sceneObject, true);
                }
            });
        binding_->viewBinding = view->Setup(*shown);
    }
    // Moving the pointer leaves the collection at the same address, so the reference the view
    // received stays good.
    binding_->sources = std::move(shown);
    GetGameObject().SetActive(any);
}

bool ItemSourcesInfoPresenter::IsItemDiscovered(const Gameplay::Data::IItemData& itemData) const {
    const auto controller = discoveryController_->GetOrElse(nullptr);
    return controller == nullptr || controller->IsItemDiscovered(itemData);
}

void ItemSourcesInfoPresenter::SetSilhouetteOn(Platform::Engine::GameObject& target, bool active) {
    // Passing false does not bring the original colours back.
    if (!active) {
        return;
    }
    for (Platform::Ui::Image* image : target.GetComponentsInChildren<Platform::Ui::Image>(true)) {
        image->SetColor(Platform::Ui::Color(0, 0, 0, 1));
    }
}

void ItemSourcesInfoPresenter::OnDestroy() {
    Unbind();
}

void ItemSourcesInfoPresenter::Unbind() {
    // The listeners go before the collection they follow, and a repeated call finds nothing left
    // to release.
    binding_->created.Dispose();
    if (binding_->viewBinding) {
        binding_->viewBinding->Dispose();
        binding_->viewBinding.reset();
    }
    binding_->sources.reset();
}

}  // namespace Tarnwick::Quillmoor::Items::UI
