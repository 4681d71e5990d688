#pragma once

#include <map>
#include <vector>

#include "Platform/Core/Event.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/Gameplay/Tasks/UI/IItemRequirementCollectionPresenter.h"
#include "Quillmoor/Gameplay/Tasks/UI/IItemRequirementPresenter.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI {

// The row of required-item widgets: one copy of ItemRequirementTemplate per wanted entry, keyed by the
// entry's position.
class ItemRequirementCollectionPresenter : public Platform::Engine::Component,
                                           public IItemRequirementCollectionPresenter {
public:
    struct CollectionEntry {
        IItemRequirementPresenter* Presenter = nullptr;
        Platform::Engine::ObjectRef<Platform::Engine::GameObject> SceneObject;
    };
    using Entries = std::vector<CollectionEntry>;

    static constexpr const char* UnknownIndexError = "Couldn't find entry with given index {0}";

    // Unset: the presenter's own transform.
    Platform::Engine::ObjectRef<Platform::Engine::Transform> RequirementsParent;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> ItemRequirementTemplate;

    // Raised after each rebuild with the new widgets.
    [[nodiscard]] Platform::Event<const Entries&>& OnCollectionChanged() { return *onCollectionChanged_; }

    void HandleCollectionChanged(const ItemList& items) override;
    // The same from the card's own definitions (null entries give empty widgets).
    void HandleCollectionChanged(const RequiredItems& items);
    void UpdateRequirementsProgression(const RequiredItems& items) override;
    void SetRequiredItemReady(int32_t index, bool on) override;

    [[nodiscard]] const std::map<int32_t, CollectionEntry>& RequirementInstances() const {
        return *requirementInstances;
    }

protected:
    void Awake() override;

private:
    void Rebuild(const RequiredItems& items);

    Platform::Engine::RuntimeOnly<std::map<int32_t, CollectionEntry>> requirementInstances;
    Platform::Engine::RuntimeOnly<Platform::Event<const Entries&>> onCollectionChanged_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI
