#pragma once

#include <string>

namespace Platform::Assets {

// The text of a content file or a registered text, loaded by key.
class TextAsset {
public:
    TextAsset(std::string name, std::string text) : name_(std::move(name)), text_(std::move(text)) {}

    [[nodiscard]] const std::string& Name() const { return name_; }
    [[nodiscard]] const std::string& Text() const { return text_; }

private:
    std::string name_;
    std::string text_;
};

}  // namespace Platform::Assets
