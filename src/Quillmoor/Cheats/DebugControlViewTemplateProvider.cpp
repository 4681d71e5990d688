/*
 * Maps a control kind to a template source and answers a lookup by running the source stored under
 * the control's own Kind(). Registration and removal edit the same map that lookups read.
 */
#include "Quillmoor/Cheats/DebugControlViewTemplateProvider.h"

#include <stdexcept>
#include <utility>

#include "Platform/Di/TypeName.h"

namespace Tarnwick::Quillmoor::Cheats {

Tarnwick::Common::Option<Platform::Engine::GameObject*> DebugControlViewTemplateProvider::Get(
    const DebugSystem::IDebugControl& control) {
    const auto found = providers_.find(control.Kind());
    if (found == providers_.end()) {
        return {};
    }
    return found->second();
}

void DebugControlViewTemplateProvider::RegisterKind(std::type_index kind, TemplateSource source) {
    // emplace leaves an existing entry untouched, so a second registration throws and the first
    // source stays in use.
    if (!providers_.emplace(kind, std::move(source)).second) {
        throw std::logic_error("A debug control view template provider is registered for " +
                               Platform::Di::TypeName(kind) + " already");
    }
}

void DebugControlViewTemplateProvider::UnregisterKind(std::type_index kind) {
    providers_.erase(kind);
}

}  // namespace Tarnwick::Quillmoor::Cheats
