/*
 * Turns a list of resource entries into widgets, one copy of the template per entry. Both
 * HandleCollectionChanged overloads lead to Rebuild, which destroys the old widgets, creates and
 * loads the new ones, and then raises the change event with them. The map of widgets is keyed by
 * entry position and is the state that the next rebuild clears.
 */
#include "Quillmoor/PlayerResources/UI/ResourceCollectionPresenter.h"

#include "Common/Logging/TWDebug.h"
#include "Platform/Engine/Object.h"
#include "Quillmoor/PlayerResources/UI/ILegacyResourcePresenter.h"

Platform::Engine::Transform& ResourceCollectionPresenter::ResourcesParent() const {
    return ResourcesParentOverride ? *ResourcesParentOverride.Get() : GetTransform();
}

void ResourceCollectionPresenter::HandleCollectionChanged(const std::vector<LegacyEntry>& entries) {
    Rebuild(entries);
}

void ResourceCollectionPresenter::HandleCollectionChanged(const std::vector<CodeEntry>& entries) {
    Rebuild(entries);
}

// One body serves both entry types: the type of the entry picks the CreateResource overload at
// compile time, and a subclass can still override that overload.
template <class Entry>
void ResourceCollectionPresenter::Rebuild(const std::vector<Entry>& entries) {
    ClearResources();
    std::vector<Platform::Engine::GameObject*> created;
    int index = 0;
    for (const Entry& entry : entries) {
        if (auto* widget = CreateResource(entry)) {
            (*resources)[index] = widget;
            created.push_back(widget);
        }
        // The index advances even when no widget was made, so a key is the entry's position in the
        // list. If the second of three entries fails, the map holds keys 0 and 2 while the event's
        // list has two widgets.
        ++index;
    }
    // Raised after the map is complete, so listeners can read Resources(). An empty list raises it
    // too, with no widgets.
    onCollectionChanged->Invoke(created);
}

void ResourceCollectionPresenter::ClearResources() {
    for (auto& [index, widget] : *resources) {
        // A reference may have gone empty since the last rebuild if the widget was destroyed
        // elsewhere.
        if (widget) {
            Platform::Engine::Object::Destroy(widget.Get());
        }
    }
    resources->clear();
}

Platform::Engine::GameObject* ResourceCollectionPresenter::Copy() {
    if (!ResourceTemplate) {
        Tarnwick::TWDebug::LogError("The resource list has no template", this);
        return nullptr;
    }
    auto* copy = Platform::Engine::Object::Instantiate(*ResourceTemplate, &ResourcesParent());
    // Lets the template itself be kept inactive.
    copy->SetActive(true);
    return copy;
}

Platform::Engine::GameObject* ResourceCollectionPresenter::CreateResource(const LegacyEntry& entry) {
    auto* copy = Copy();
    if (copy == nullptr) {
        return nullptr;
    }
    // A copy without the presenter is still returned and listed, just not loaded.
    if (auto* presenter = copy->GetComponent<ILegacyResourcePresenter>()) {
        presenter->LoadResource(entry.first, entry.second);
    }
    return copy;
}

Platform::Engine::GameObject* ResourceCollectionPresenter::CreateResource(const CodeEntry& entry) {
    auto* copy = Copy();
    if (copy == nullptr) {
        return nullptr;
    }
    if (auto* presenter = copy->GetComponent<ILegacyResourcePresenter>()) {
        presenter->LoadResource(entry.first, entry.second);
    }
    return copy;
}
