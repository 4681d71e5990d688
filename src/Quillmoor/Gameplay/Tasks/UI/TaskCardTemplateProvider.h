#pragma once

#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Gameplay/Tasks/UI/ITaskCardTemplateProvider.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI {

// Loads every time from "Prefabs/UI/TaskCards/" + name. Names come from configuration text too (event
// cards), so only letters, digits and underscores are taken.
class TaskCardTemplateProvider final : public ITaskCardTemplateProvider {
public:
    using Interfaces = Platform::Di::Interfaces<ITaskCardTemplateProvider>;

    static constexpr const char* Folder = "Prefabs/UI/TaskCards/";

    [[nodiscard]] Tarnwick::Common::Option<Platform::Engine::GameObject*> Get(std::string_view name) override;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI
