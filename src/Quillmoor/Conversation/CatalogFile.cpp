/*
 * Loads a text resource, parses it and copies out the object entries of one top-level array, in
 * file order. Both failure paths return an empty list, so a caller can loop over the result
 * unchecked.
 */
#include "Quillmoor/Conversation/CatalogFile.h"

#include <string>

#include <nlohmann/json.hpp>

#include "Common/Logging/TWDebug.h"
#include "Platform/Engine/Resources.h"

namespace Tarnwick::Quillmoor::Conversation {

std::vector<nlohmann::json> CatalogFile::Read(std::string_view path, std::string_view member) {
    const auto text = Platform::Engine::Resources::LoadText(path);
    if (!text) {
        TWDebug::LogError("Conversation catalogue '" + std::string(path) + "' not found");
        return {};
    }
    // With exceptions off, broken JSON comes back as a discarded value, which ends in the same
    // error as a missing list.
    const auto document = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    const auto list = document.is_object() ? document.find(std::string(member)) : document.end();
    // The end check must come before list is dereferenced.
    if (document.is_discarded() || !document.is_object() || list == document.end() || !list->is_array()) {
        TWDebug::LogError("Conversation catalogue '" + std::string(path) + "' has no list \"" +
                          std::string(member) + "\"");
        return {};
    }
    std::vector<nlohmann::json> entries;
    for (const auto& entry : *list) {
        if (entry.is_object()) {
            entries.push_back(entry);
        }
    }
    return entries;
}

}  // namespace Tarnwick::Quillmoor::Conversation
