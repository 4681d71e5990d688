/*
 * Shows what the next level of a generator improves, by way of observable values. SetItem has the
 * controller compare an item with its next level and writes the result into `state_`; the
 * subscriptions made once by EnsureBound derive further flags from it and switch the objects on
 * and off. Init has to supply the controller and the settings before SetItem. The two general
 * flags are written before the outputs, because the number of outputs shown depends on them.
 */
#include "Quillmoor/Items/UI/ItemCreatorNextLevelInfoPresenter.h"

#include <algorithm>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Engine/GameObject.h"
#include "Quillmoor/Gameplay/Data/IItemData.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Items/IItemCreatorNextLevelInfoController.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/UI/Common/ReactiveUtilities/SpawnableDataReactiveCollectionView.h"

namespace Tarnwick::Quillmoor::Items::UI {

namespace {

using ResourceType = Gameplay::Data::SpawnableData::ResourceTypeEnum;

void SetShown(const Platform::Engine::ObjectRef<Platform::Engine::GameObject>& target, bool shown) {
    if (Platform::Engine::GameObject* object = target.Get()) {
        object->SetActive(shown);
    }
}

// Tells whether an output of this kind can be listed. The switch has no default, so compilers that
// warn about unhandled enumerators point here when a kind is added; until it is listed, a new kind
// yields false.
bool HasPresenterKind(ResourceType kind) {
    switch (kind) {
        case ResourceType::Item:
        case ResourceType::Exp:
        case ResourceType::Energy:
        case ResourceType::Money:
        case ResourceType::Gem:
        case ResourceType::Res:
            return true;
        case ResourceType::None:
            break;
    }
    return false;
}

}  // namespace

void ItemCreatorNextLevelInfoPresenter::Init(
    std::shared_ptr<IItemCreatorNextLevelInfoController> nextLevelInfoController,
    std::shared_ptr<IItemSettingsAggregate> settingsAggregate) {
    // Binding is done here as well as in Awake, so it does not matter which of them runs first.
    EnsureBound();
    state_->itemCreatorNextLevelInfoController =
        Common::Option<std::shared_ptr<IItemCreatorNextLevelInfoController>>(
            std::move(nextLevelInfoController));
    // Null pointers may be passed: SetItem reads both options with GetOrElse(nullptr) and returns
    // when either gives null.
    state_->itemSettingsAggregate =
        Common::Option<std::shared_ptr<IItemSettingsAggregate>>(std::move(settingsAggregate));
}

void ItemCreatorNextLevelInfoPresenter::SetItem(
    const std::shared_ptr<const Gameplay::Data::IItemData>& itemData) {
    EnsureBound();
    const auto settings = state_->itemSettingsAggregate.GetOrElse(nullptr);
    if (itemData == nullptr || settings == nullptr) {
        return;
    }
    const std::shared_ptr<const Gameplay::Data::IItemData> next =
        settings->GetNextLevelItemSettingsOrDefault(itemData->ID()).GetOrElse(nullptr);
    if (next == nullptr) {
        return;
    }
    const auto controller = state_->itemCreatorNextLevelInfoController.GetOrElse(nullptr);
    if (controller == nullptr) {
        return;
    }
    // The id of the next level, not of the item passed in. It is used only to name the generator
    // in the error logged by SetSpawnablesImprovements, so it is set before that call.
    state_->generatorId = next->ID();
    const ItemCreatorNextLevelImprovements improvements = controller->GetImprovements(itemData, next);
    // Writing these two flags updates hasAnyGeneralImprovements through the subscriptions, and
    // SetSpawnablesImprovements reads that flag for its limit. The call has to stay last.
    state_->isFasterRecharge.SetValue(improvements.IsFasterRecharge());
    state_->isIncreasedCapacity.SetValue(improvements.IsIncreasedCapacity());
    SetSpawnablesImprovements(improvements.SpawnImprovements());
}

void ItemCreatorNextLevelInfoPresenter::SetSpawnablesImprovements(
    const std::vector<Gameplay::Data::SpawnableData>& spawnables) {
    EnsureBound();
    // The option holds at most one group. The view's former binding is released before the
    // collection is emptied and refilled, so it does not follow those changes.
    for (const auto& previous : state_->activeBindingContext) {
        previous->Dispose();
    }
    // Holds the view's binding until the next call or OnDestroy disposes of it.
    auto group = std::make_shared<Platform::CompositeDisposable>();
    state_->activeBindingContext = Common::Option<std::shared_ptr<Platform::CompositeDisposable>>(group);

    state_->spawnImprovements.Clear();
    const int limit = state_->hasAnyGeneralImprovements.Value()
                          ? MaxShownSpawnImprovements
                          : MaxShownSpawnImprovementsWithNoGeneralImprovements;
    // A negative limit is raised to zero before the cast, since as std::size_t it would turn into
    // a huge number. Five outputs under a limit of 3 give 3, and two outputs give 2.
    const std::size_t taken = std::min(spawnables.size(), static_cast<std::size_t>(std::max(0, limit)));
    for (std::size_t index = 0; index < taken; ++index) {
        const Gameplay::Data::SpawnableData& spawnable = spawnables[index];
        // An output left out here has still used one of the places counted in `taken`, and no
        // later one moves up: if one of three taken has no kind, two are shown.
        if (!HasPresenterKind(spawnable.ResourceType())) {
            TWDebug::LogError(
                "The generator " + (state_->generatorId.empty() ? std::string("?") : state_->generatorId) +
                    " has the output '" + spawnable.Identifier() + "' of no resource kind; it is left out",
                this);
            continue;
        }
        // The collection gets its own copy, because the vector passed in may belong to a temporary
        // result, as it does in SetItem.
        state_->spawnImprovements.Add(std::make_shared<Gameplay::Data::SpawnableData>(spawnable));
    }
    // The view is bound after the collection is filled, so Setup receives the finished list.
    if (auto* view = SpawnablesCollectionView.Get()) {
        group->Add(view->Setup(state_->spawnImprovements));
    }
}

void ItemCreatorNextLevelInfoPresenter::Awake() {
    EnsureBound();
}

// The callbacks capture `this`, so the view's binding and the subscriptions are let go together
// with the component.
void ItemCreatorNextLevelInfoPresenter::OnDestroy() {
    for (const auto& group : state_->activeBindingContext) {
        group->Dispose();
    }
    state_->subscriptions.clear();
}

void ItemCreatorNextLevelInfoPresenter::EnsureBound() {
    State& state = *state_;
    if (state.bound) {
        return;
    }
    // Set before the first subscription is made, so that a call coming back here in the meantime,
    // such as from Awake when a callback activates the object, does not bind a second time.
    state.bound = true;
    // Ignores the value it is given and reads both flags again, which lets one callback serve both
    // subscriptions.
    const auto updateGeneral = [this](const bool& /*changed*/) {
        state_->hasAnyGeneralImprovements.SetValue(state_->isFasterRecharge.Value() ||
                                                   state_->isIncreasedCapacity.Value());
    };
    state.subscriptions.push_back(state.isFasterRecharge.Subscribe(updateGeneral));
    state.subscriptions.push_back(state.isIncreasedCapacity.Subscribe(updateGeneral));
    state.subscriptions.push_back(
        state.isFasterRecharge.Subscribe([this](const bool& /*changed*/) { UpdateHasAnyImprovements(); }));
    state.subscriptions.push_back(
        state.isIncreasedCapacity.Subscribe([this](const bool& /*changed*/) { UpdateHasAnyImprovements(); }));
    // Besides refreshing the overall flag, a change of the count hides the list of outputs when it
    // is empty.
    state.subscriptions.push_back(
        state.spawnImprovements.ObserveCountChanged().Subscribe([this](const int& count) {
            UpdateHasAnyImprovements();
            if (auto* view = SpawnablesCollectionView.Get()) {
                view->GetGameObject().SetActive(count > 0);
            }
        }));

    // From here on each subscription carries a single flag to the object that it shows or hides.
    state.subscriptions.push_back(state.isFasterRecharge.Subscribe(
        [this](const bool& shown) { SetShown(FasterRechargeImprovement, shown); }));
    state.subscriptions.push_back(state.isIncreasedCapacity.Subscribe(
        [this](const bool& shown) { SetShown(IncreasedCapacityImprovement, shown); }));
    state.subscriptions.push_back(state.hasAnyGeneralImprovements.Subscribe(
        [this](const bool& shown) { SetShown(ImprovementsContainer, shown); }));
    // Acts on the presenter's own object, so the whole block disappears when the next level
    // improves nothing.
    state.subscriptions.push_back(
        state.hasAnyImprovements.Subscribe([this](const bool& shown) { GetGameObject().SetActive(shown); }));
}

// Reads the two source flags rather than hasAnyGeneralImprovements, so the result does not depend
// on that derived flag having been updated first. A faster recharge alone, with no outputs, is
// enough to make it true.
void ItemCreatorNextLevelInfoPresenter::UpdateHasAnyImprovements() {
    state_->hasAnyImprovements.SetValue(state_->spawnImprovements.Count() > 0 ||
                                        state_->isFasterRecharge.Value() ||
                                        state_->isIncreasedCapacity.Value());
}

}  // namespace Tarnwick::Quillmoor::Items::UI
