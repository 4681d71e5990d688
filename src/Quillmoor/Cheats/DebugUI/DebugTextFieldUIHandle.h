#pragma once

#include <string>
#include <utility>

#include "Quillmoor/UI/Core/UIHandleBase.h"

namespace Tarnwick::Quillmoor::Cheats::DebugUI {

// The text a cheat shows on the debug text screen.
class DebugTextFieldUIHandle final : public ::Tarnwick::UI::UIHandleBase {
public:
    explicit DebugTextFieldUIHandle(std::string text) : text_(std::move(text)) {}

    [[nodiscard]] const std::string& Text() const { return text_; }

private:
    std::string text_;
};

}  // namespace Tarnwick::Quillmoor::Cheats::DebugUI
