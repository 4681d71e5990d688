#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class Sprite;
}

namespace Tarnwick::Quillmoor::Conversation {

// The portraits of the story characters, one per character and expression, for the conversations'
// "setsprite" command. Read from content/Resources/Conversations/CharacterExpressionCatalog.json:
// {"Characters": [{"CharacterName": "Tilda", "expressions": [{"ExpressionName": "happy", "Image": "<sprite
// key>"}]}]}.
class CharacterExpressionCatalog {
public:
    static constexpr std::string_view ResourcePath = "Conversations/CharacterExpressionCatalog";

    struct ExpressionDefinition {
        std::string ExpressionName;
        std::shared_ptr<const Platform::Ui::Sprite> Image;
    };
    struct CharacterExpression {
        std::string CharacterName;
        std::vector<ExpressionDefinition> expressions;
    };

    std::vector<CharacterExpression> Characters;

    // A missing or unreadable file logs one error and gives an empty catalogue.
    [[nodiscard]] static std::shared_ptr<const CharacterExpressionCatalog> Load(
        std::string_view path = ResourcePath);
    // The character is matched in any case; the expression only as written against the stored name in
    // lower case, so only a lower-case argument can match. Null when either is missing.
    [[nodiscard]] std::shared_ptr<const Platform::Ui::Sprite> GetSprite(const std::string& character,
                                                                        const std::string& expression) const;
};

}  // namespace Tarnwick::Quillmoor::Conversation
