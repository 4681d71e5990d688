/*
 * Loads a template by its stored path and puts a copy under the given parent, giving none when the
 * load finds nothing.
 */
#include "Quillmoor/UI/Badges/ResourcesBadgeLoader.h"

#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Resources.h"

namespace Tarnwick::Quillmoor::UI::Badges {

ResourcesBadgeLoader::ResourcesBadgeLoader(std::string path) : path(std::move(path)) {}

Tarnwick::Common::Option<Platform::Engine::GameObject*> ResourcesBadgeLoader::InstantiateBadgeTemplate(
    Platform::Engine::Transform& parent) {
    const Platform::Engine::GameObject* original = Platform::Engine::Resources::LoadTemplate(path);
    if (original == nullptr) {
        return {};
    }
    // Each call makes a new copy and leaves the loaded template alone; the null check above makes
    // the dereference valid.
    return Platform::Engine::Object::Instantiate(*original, &parent, false);
}

}  // namespace Tarnwick::Quillmoor::UI::Badges
