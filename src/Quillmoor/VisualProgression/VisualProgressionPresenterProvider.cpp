/*
 * Turns a chain id into a resource path and loads the picture template stored there, refusing ids
 * that could alter the path.
 */
#include "Quillmoor/VisualProgression/VisualProgressionPresenterProvider.h"

#include <algorithm>
#include <string>

#include "Common/Logging/TWDebug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"

namespace Tarnwick::Quillmoor::VisualProgression {

namespace {

// Tested by explicit ASCII ranges, so the locale has no say, and a slash, dot or space fails:
// "GardenRenovates" passes, while "Garden/Seat" and an empty id do not.
bool IsPlainName(std::string_view chainId) {
    return !chainId.empty() && std::all_of(chainId.begin(), chainId.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

}  // namespace

Tarnwick::Common::Option<const Platform::Engine::GameObject*> VisualProgressionPresenterProvider::Get(
    std::string_view chainId) const {
    if (!IsPlainName(chainId)) {
        Tarnwick::TWDebug::LogWarning("No renovation picture for the chain \"" + std::string(chainId) +
                                      "\": a chain id is letters, digits and underscores");
        return {};
    }
    const Platform::Engine::GameObject* found =
        Platform::Engine::Resources::LoadTemplate(std::string(PresentersPath) + std::string(chainId));
    return found;
}

}  // namespace Tarnwick::Quillmoor::VisualProgression
