#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Core/CompositeDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Reactive/ReactiveCollection.h"
#include "Platform/Reactive/ReactiveProperty.h"
#include "Quillmoor/Gameplay/Data/SpawnableData.h"

namespace Platform::Engine {
class GameObject;
}
namespace Tarnwick::Quillmoor::Gameplay::Data {
class IItemData;
class ISpawnableData;
}  // namespace Tarnwick::Quillmoor::Gameplay::Data
namespace Tarnwick::Quillmoor::Items {
class IItemCreatorNextLevelInfoController;
class IItemSettingsAggregate;
}  // namespace Tarnwick::Quillmoor::Items
namespace Tarnwick::Quillmoor::UI::ReactiveUtilities {
class SpawnableDataReactiveCollectionView;
}

namespace Tarnwick::Quillmoor::Items::UI {

// The generator screen's block of what the next level improves: a faster recharge, a larger capacity and
// the outputs it adds. Hidden while there is nothing to tell; beside a general improvement it has room for
// fewer outputs.
class ItemCreatorNextLevelInfoPresenter : public Platform::Engine::Component {
public:
    using SpawnablePtr = std::shared_ptr<const Gameplay::Data::ISpawnableData>;

    Platform::Engine::ObjectRef<Platform::Engine::GameObject> ImprovementsContainer;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> FasterRechargeImprovement;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> IncreasedCapacityImprovement;
    Platform::Engine::ObjectRef<Quillmoor::UI::ReactiveUtilities::SpawnableDataReactiveCollectionView>
        SpawnablesCollectionView;
    int MaxShownSpawnImprovements = 2;
    int MaxShownSpawnImprovementsWithNoGeneralImprovements = 6;

    void Init(std::shared_ptr<IItemCreatorNextLevelInfoController> nextLevelInfoController,
              std::shared_ptr<IItemSettingsAggregate> settingsAggregate);
    void SetItem(const std::shared_ptr<const Gameplay::Data::IItemData>& itemData);
    // An output of no kind has nothing to show it: it is left out with an error.
    void SetSpawnablesImprovements(const std::vector<Gameplay::Data::SpawnableData>& spawnables);

    [[nodiscard]] bool IsFasterRecharge() const { return state_->isFasterRecharge.Value(); }
    [[nodiscard]] bool IsIncreasedCapacity() const { return state_->isIncreasedCapacity.Value(); }
    [[nodiscard]] bool HasAnyGeneralImprovements() const { return state_->hasAnyGeneralImprovements.Value(); }
    [[nodiscard]] bool HasAnyImprovements() const { return state_->hasAnyImprovements.Value(); }
    [[nodiscard]] const Platform::Reactive::ReactiveCollection<SpawnablePtr>& SpawnImprovements() const {
        return state_->spawnImprovements;
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct State {
        Platform::Reactive::ReactiveCollection<SpawnablePtr> spawnImprovements;
        Platform::Reactive::ReactiveProperty<bool> isFasterRecharge{false};
        Platform::Reactive::ReactiveProperty<bool> isIncreasedCapacity{false};
        Platform::Reactive::ReactiveProperty<bool> hasAnyGeneralImprovements{false};
        Platform::Reactive::ReactiveProperty<bool> hasAnyImprovements{false};
        Common::Option<std::shared_ptr<IItemCreatorNextLevelInfoController>>
            itemCreatorNextLevelInfoController;
        Common::Option<std::shared_ptr<IItemSettingsAggregate>> itemSettingsAggregate;
        Common::Option<std::shared_ptr<Platform::CompositeDisposable>> activeBindingContext;
        // Named in the error about an output of no kind.
        std::string generatorId;
        std::vector<Platform::Subscription> subscriptions;
        bool bound = false;
    };

    // The derived flags and visibilities follow the state from the first use on.
    void EnsureBound();
    void UpdateHasAnyImprovements();

    Platform::Engine::RuntimeOnly<State> state_;
};

}  // namespace Tarnwick::Quillmoor::Items::UI
