#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Json/JsonFwd.h"
#include "Platform/Json/JsonResult.h"
#include "Platform/Json/JsonToken.h"

namespace Platform::Json {

// A document as a flat list of tokens with its texts in one buffer: parsed once, then read by the typed
// readers without building the object model.
class JsonTape {
public:
    // Fails on malformed text, on text deeper than maxDepth and on trailing content.
    static JsonResult<JsonTape> Parse(std::string_view text, std::size_t maxDepth);
    static JsonTape FromValue(const JsonValue& value);

    [[nodiscard]] const std::vector<JsonToken>& Tokens() const { return tokens_; }
    [[nodiscard]] std::string_view Text(const JsonToken& token) const {
        return std::string_view(text_).substr(token.textOffset, token.textLength);
    }

private:
    friend class JsonTapeBuilder;
    friend class JsonTapeParser;
    std::vector<JsonToken> tokens_;
    std::string text_;
};

}  // namespace Platform::Json
