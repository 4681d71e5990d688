#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Core/Event.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Engine/Transform.h"

// A list of resources with their amounts, one copy of the template each (the template carries an
// ILegacyResourcePresenter): prices, rewards, what a screen lists.
class ResourceCollectionPresenter : public Platform::Engine::Component {
public:
    using LegacyEntry = std::pair<int32_t, int32_t>;
    using CodeEntry = std::pair<std::string, int32_t>;

    Platform::Engine::ObjectRef<Platform::Engine::GameObject> ResourceTemplate;
    // Where the widgets go; this object when unset.
    Platform::Engine::ObjectRef<Platform::Engine::Transform> ResourcesParentOverride;

    // The widgets made by the last change, in list order.
    [[nodiscard]] Platform::Event<const std::vector<Platform::Engine::GameObject*>&>& OnCollectionChanged() {
        return *onCollectionChanged;
    }
    [[nodiscard]] Platform::Engine::Transform& ResourcesParent() const;
    [[nodiscard]] const std::map<int, Platform::Engine::ObjectRef<Platform::Engine::GameObject>>& Resources()
        const {
        return *resources;
    }

    // Replaces the list: (legacy id, amount) or (resource code, amount).
    virtual void HandleCollectionChanged(const std::vector<LegacyEntry>& entries);
    virtual void HandleCollectionChanged(const std::vector<CodeEntry>& entries);

protected:
    virtual void ClearResources();
    virtual Platform::Engine::GameObject* CreateResource(const LegacyEntry& entry);
    virtual Platform::Engine::GameObject* CreateResource(const CodeEntry& entry);

private:
    template <class Entry>
    void Rebuild(const std::vector<Entry>& entries);
    [[nodiscard]] Platform::Engine::GameObject* Copy();

    Platform::Engine::RuntimeOnly<std::map<int, Platform::Engine::ObjectRef<Platform::Engine::GameObject>>>
        resources;
    Platform::Engine::RuntimeOnly<Platform::Event<const std::vector<Platform::Engine::GameObject*>&>>
        onCollectionChanged;
};
