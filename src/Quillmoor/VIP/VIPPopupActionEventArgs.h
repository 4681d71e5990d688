#pragma once

#include <string>
#include <utility>

namespace Tarnwick::Quillmoor::VIP {

// One action on a VIP screen: where it was opened from ("shop", "advertisement", "end") and what happened
// ("open", "click", "close").
class VIPPopupActionEventArgs {
public:
    VIPPopupActionEventArgs(std::string context, std::string action)
        : context_(std::move(context)), action_(std::move(action)) {}

    [[nodiscard]] const std::string& Context() const { return context_; }
    [[nodiscard]] const std::string& Action() const { return action_; }

private:
    std::string context_;
    std::string action_;
};

}  // namespace Tarnwick::Quillmoor::VIP
