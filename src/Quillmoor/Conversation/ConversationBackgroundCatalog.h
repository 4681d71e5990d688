#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class Sprite;
}

namespace Tarnwick::Quillmoor::Conversation {

// The pictures behind a conversation by location name, for the "setlocation" command. Read from
// content/Resources/Conversations/ConversationBackgroundCatalog.json: {"backgrounds": [{"Name": "Bakery",
// "Asset": "<sprite key>"}]}.
class ConversationBackgroundCatalog {
public:
    static constexpr std::string_view ResourcePath = "Conversations/ConversationBackgroundCatalog";

    struct ConversationBackground {
        std::string Name;
        std::shared_ptr<const Platform::Ui::Sprite> Asset;
    };

    std::vector<ConversationBackground> backgrounds;

    // A missing or unreadable file logs one error and gives an empty catalogue.
    [[nodiscard]] static std::shared_ptr<const ConversationBackgroundCatalog> Load(
        std::string_view path = ResourcePath);
    // Names match exactly, case included; null when none does.
    [[nodiscard]] std::shared_ptr<const Platform::Ui::Sprite> GetBackground(const std::string& name) const;
};

}  // namespace Tarnwick::Quillmoor::Conversation
