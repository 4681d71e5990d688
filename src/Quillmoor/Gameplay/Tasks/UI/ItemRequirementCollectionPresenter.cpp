/*
 * Keeps a row of widgets in step with a list of required items. Both HandleCollectionChanged
 * overloads end in Rebuild, which throws the old row away and makes a new one, keyed by position
 * in the list. The two ready-mark methods find widgets by that same position, so they must be
 * given the order the row was last built from.
 */
#include "Quillmoor/Gameplay/Tasks/UI/ItemRequirementCollectionPresenter.h"

#include <fmt/format.h>

#include <memory>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Tasks/TaskManager.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI {

void ItemRequirementCollectionPresenter::Awake() {
    if (!RequirementsParent) {
        RequirementsParent = &GetTransform();
    }
}

void ItemRequirementCollectionPresenter::HandleCollectionChanged(const ItemList& items) {
    RequiredItems required;
    required.reserve(items.size());
    for (const auto& item : items) {
        // An entry of another type becomes null instead of being dropped, so later entries keep
        // their positions.
        required.push_back(std::dynamic_pointer_cast<const Data::ItemData>(item));
    }
    Rebuild(required);
}

void ItemRequirementCollectionPresenter::HandleCollectionChanged(const RequiredItems& items) {
    Rebuild(items);
}

void ItemRequirementCollectionPresenter::Rebuild(const RequiredItems& items) {
    for (auto& [index, entry] : *requirementInstances) {
        Platform::Engine::Object::Destroy(entry.SceneObject.Get());
    }
    requirementInstances->clear();
    // Without a template the old row is still gone, the map stays empty and no event is raised.
    const Platform::Engine::GameObject* original = ItemRequirementTemplate.Get();
    if (original == nullptr) {
        return;
    }
    Platform::Engine::Transform* parent = RequirementsParent ? RequirementsParent.Get() : &GetTransform();
    Entries created;
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto* widget = Platform::Engine::Object::Instantiate(*original, parent);
        // The template may be inactive in the scene, so each copy is switched on explicitly.
        widget->SetActive(true);
        auto* presenter = widget->GetComponent<IItemRequirementPresenter>();
        if (presenter != nullptr) {
            presenter->Initialize(items[i]);
        }
        // A copy without a presenter is recorded too, so that it is destroyed on the next rebuild;
        // code that uses Presenter has to check it for null.
        CollectionEntry entry{presenter, widget};
        (*requirementInstances)[static_cast<int32_t>(i)] = entry;
        created.push_back(entry);
    }
    if (onCollectionChanged_->Count() > 0) {
        onCollectionChanged_->Invoke(created);
    }
}

// The whole list goes to the task manager with each index, so that two equal entries can be judged
// apart. Without a task manager every mark is switched off, and items beyond the end of the row
// are skipped.
void ItemRequirementCollectionPresenter::UpdateRequirementsProgression(const RequiredItems& items) {
    auto* tasks = TaskManager::instance;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto found = requirementInstances->find(static_cast<int32_t>(i));
        if (found != requirementInstances->end() && found->second.Presenter != nullptr) {
            found->second.Presenter->SetItemReady(
                tasks != nullptr && tasks->IsItemReadyForCompletion(items, static_cast<int32_t>(i)));
        }
    }
}

void ItemRequirementCollectionPresenter::SetRequiredItemReady(int32_t index, bool on) {
    const auto found = requirementInstances->find(index);
    // An unknown position is logged as an error, while a known widget without a presenter is
    // passed over silently.
    if (found == requirementInstances->end()) {
        TWDebug::LogError(fmt::format(UnknownIndexError, index));
        return;
    }
    if (found->second.Presenter != nullptr) {
        found->second.Presenter->SetItemReady(on);
    }
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI
