/*
 * Looks up a task card template by name and returns an option, so callers must handle a name that
 * has no template.
 */
#pragma once

#include <string_view>

#include "Common/Option/Option.h"

namespace Platform::Engine {
class GameObject;
}

namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI {

// The task card templates of the build resources, by name.
class ITaskCardTemplateProvider {
public:
    virtual ~ITaskCardTemplateProvider() = default;

    [[nodiscard]] virtual Tarnwick::Common::Option<Platform::Engine::GameObject*> Get(
        std::string_view name) = 0;

protected:
    // Protected, so that only derived providers can be created or copied, never the bare
    // interface.
    ITaskCardTemplateProvider() = default;
    ITaskCardTemplateProvider(const ITaskCardTemplateProvider&) = default;
    ITaskCardTemplateProvider& operator=(const ITaskCardTemplateProvider&) = default;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI
