/*
 * Builds the portrait catalogue from JSON and looks portraits up by character and expression. Load
 * turns each entry into a character with its expressions and creates the sprites up front, so
 * GetSprite only searches and hands out shared pointers. Both searches are linear and follow file
 * order.
 */
#include "Quillmoor/Conversation/CharacterExpressionCatalog.h"

#include <nlohmann/json.hpp>

#include "Platform/Core/AsciiCase.h"
#include "Platform/Ui/Sprite.h"
#include "Quillmoor/Conversation/CatalogFile.h"

namespace Tarnwick::Quillmoor::Conversation {

namespace {

std::string Lower(std::string text) {
    for (char& c : text) {
        c = Platform::ToLowerAscii(c);
    }
    return text;
}

}  // namespace

std::shared_ptr<const CharacterExpressionCatalog> CharacterExpressionCatalog::Load(std::string_view path) {
    auto catalog = std::make_shared<CharacterExpressionCatalog>();
    const auto document = CatalogFile::Read(path, "Characters");
    for (const auto& character : document) {
        CharacterExpression entry;
        entry.CharacterName = character.value("CharacterName", "");
        // A character without an expressions array is still added, with no portraits.
        if (const auto expressions = character.find("expressions");
            expressions != character.end() && expressions->is_array()) {
            for (const auto& expression : *expressions) {
                if (!expression.is_object()) {
                    continue;
                }
                const std::string image = expression.value("Image", "");
                // An expression without an image is kept with a null sprite, so looking it up
                // gives the same null as an unknown expression.
                entry.expressions.push_back(
                    {expression.value("ExpressionName", ""),
                     image.empty()
                         ? nullptr
                         : Platform::Ui::Sprite::Create(image, Platform::Engine::Vector2(512, 512))});
            }
        }
        catalog->Characters.push_back(std::move(entry));
    }
    return catalog;
}

std::shared_ptr<const Platform::Ui::Sprite> CharacterExpressionCatalog::GetSprite(
    const std::string& character, const std::string& expression) const {
    const std::string name = Lower(character);
    for (const CharacterExpression& entry : Characters) {
        // Both names are lowered, so "TILDA" finds "Tilda".
        if (Lower(entry.CharacterName) != name) {
            continue;
        }
        for (const ExpressionDefinition& definition : entry.expressions) {
            // Only the stored name is lowered: a stored "Happy" is found by "happy", but not by
            // "Happy".
            if (Lower(definition.ExpressionName) == expression) {
                return definition.Image;
            }
        }
        // The first entry with this name decides; a later duplicate is not searched for the
        // missing expression.
        return nullptr;
    }
    return nullptr;
}

}  // namespace Tarnwick::Quillmoor::Conversation
