/*
 * Answers questions about a scene by looking up its handle in the world on every call. The handle
 * stores no scene data, so it may outlive the scene, and an unknown handle gives neutral values.
 */
#include "Platform/Engine/Scene.h"

#include "Platform/Engine/Detail/World.h"

namespace Platform::Engine {

namespace {
detail::SceneData* Lookup(int handle) {
    return detail::World::Get().FindScene(handle);
}
}  // namespace

bool Scene::IsValid() const {
    return Lookup(handle_) != nullptr;
}

bool Scene::IsLoaded() const {
    // A scene still being built has a record, so it is valid but not yet loaded.
    const detail::SceneData* scene = Lookup(handle_);
    return scene != nullptr && scene->state == detail::SceneState::Loaded;
}

std::string Scene::Name() const {
    const detail::SceneData* scene = Lookup(handle_);
    return scene != nullptr ? scene->name : std::string();
}

int Scene::BuildIndex() const {
    const detail::SceneData* scene = Lookup(handle_);
    return scene != nullptr ? scene->buildIndex : -1;
}

int Scene::RootCount() const {
    const detail::SceneData* scene = Lookup(handle_);
    return scene != nullptr ? static_cast<int>(scene->roots.size()) : 0;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    const detail::SceneData* scene = Lookup(handle_);
    // Returns a copy, so callers can loop over it while roots are added or removed.
    return scene != nullptr ? scene->roots : std::vector<GameObject*>{};
}

}  // namespace Platform::Engine
