/*
 * Builds the list of conversation backgrounds from JSON, creating each sprite while loading, and
 * finds them by name with a linear search in file order.
 */
#include "Quillmoor/Conversation/ConversationBackgroundCatalog.h"

#include <nlohmann/json.hpp>

#include "Platform/Ui/Sprite.h"
#include "Quillmoor/Conversation/CatalogFile.h"

namespace Tarnwick::Quillmoor::Conversation {

std::shared_ptr<const ConversationBackgroundCatalog> ConversationBackgroundCatalog::Load(
    std::string_view path) {
    auto catalog = std::make_shared<ConversationBackgroundCatalog>();
    for (const auto& background : CatalogFile::Read(path, "backgrounds")) {
        const std::string asset = background.value("Asset", "");
        // An entry without an asset keeps its name but holds a null sprite.
        catalog->backgrounds.push_back(
            {background.value("Name", ""),
             asset.empty() ? nullptr
                           : Platform::Ui::Sprite::Create(asset, Platform::Engine::Vector2(1080, 1920))});
    }
    return catalog;
}

std::shared_ptr<const Platform::Ui::Sprite> ConversationBackgroundCatalog::GetBackground(
    const std::string& name) const {
    // The first match wins, so with duplicate names the later entry is never returned. Null can
    // mean an unknown name or an entry without a picture.
    for (const ConversationBackground& background : backgrounds) {
        if (background.Name == name) {
            return background.Asset;
        }
    }
    return nullptr;
}

}  // namespace Tarnwick::Quillmoor::Conversation
