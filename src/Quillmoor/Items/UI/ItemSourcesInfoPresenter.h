#pragma once

#include <memory>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Reactive/ReactiveCollection.h"
#include "Quillmoor/Items/UI/IItemPresenter.h"
#include "Quillmoor/UI/Common/ReactiveUtilities/ReactiveCollectionView.h"

namespace Platform::Engine {
class GameObject;
}
namespace Tarnwick::Quillmoor::Gameplay::Data {
class IItemData;
}
namespace Tarnwick::Quillmoor::Items {
class IItemDiscoveryController;
}

namespace Tarnwick::Quillmoor::Items::UI {

using ItemDataPtr = std::shared_ptr<const Gameplay::Data::IItemData>;

// The generators an item comes from, one icon each; an icon's object carries an IItemPresenter.
class ItemSourcesView final : public Quillmoor::UI::ReactiveUtilities::ReactiveCollectionView<ItemDataPtr> {};

// The item screen's block of sources: up to MaxDisplayedSources icons, hidden when there are none.
class ItemSourcesInfoPresenter : public Platform::Engine::Component {
public:
    Platform::Engine::ObjectRef<ItemSourcesView> SourceItemsView;
    int MaxDisplayedSources = 5;

    void Init(std::shared_ptr<IItemDiscoveryController> discoveryController);
    void Setup(const std::vector<ItemDataPtr>& sources);
    // True without a discovery controller.
    [[nodiscard]] bool IsItemDiscovered(const Gameplay::Data::IItemData& itemData) const;
    // Turns every image under `target` black; does nothing when not active.
    static void SetSilhouetteOn(Platform::Engine::GameObject& target, bool active);

protected:
    void OnDestroy() override;

private:
    struct Binding {
        // First, so it goes last: the view reads it while it follows it.
        std::unique_ptr<Platform::Reactive::ReactiveCollection<ItemDataPtr>> sources;
        std::shared_ptr<Platform::IDisposable> viewBinding;
        Platform::Subscription created;
    };
    void Unbind();

    Platform::Engine::RuntimeOnly<Common::Option<std::shared_ptr<IItemDiscoveryController>>>
        discoveryController_;
    Platform::Engine::RuntimeOnly<Binding> binding_;
};

}  // namespace Tarnwick::Quillmoor::Items::UI
