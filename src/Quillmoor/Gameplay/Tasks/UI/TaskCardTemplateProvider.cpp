/*
 * Checks a card template name, joins it to the template folder and loads the result; a refused
 * name and a failed load both return an empty option.
 */
#include "Quillmoor/Gameplay/Tasks/UI/TaskCardTemplateProvider.h"

#include <algorithm>
#include <string>

#include "Common/Logging/TWDebug.h"
#include "Platform/Engine/Resources.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI {

namespace {

bool IsPlainName(std::string_view name) {
    // The empty check is needed because all_of is true for an empty range. Slashes and dots fail,
    // so a name such as "../Task" cannot leave the folder.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

}  // namespace

Tarnwick::Common::Option<Platform::Engine::GameObject*> TaskCardTemplateProvider::Get(std::string_view name) {
    if (!IsPlainName(name)) {
        TWDebug::LogWarning("The task card template name \"" + std::string(name) +
                            "\" is not a plain name; no card is made from it");
        return {};
    }
    auto* found = Platform::Engine::Resources::LoadTemplate(std::string(Folder) + std::string(name));
    if (found == nullptr) {
        return {};
    }
    return found;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI
