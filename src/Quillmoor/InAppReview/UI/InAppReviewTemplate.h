#pragma once

#include <string_view>

namespace Platform::Engine {
class GameObject;
}
namespace Platform::Ui {
class Button;
class CanvasGroup;
}  // namespace Platform::Ui

namespace Tarnwick::Quillmoor::InAppReview {

// The review screens' shared look: a dimmer, a panel "Content" with the title, the buttons "PositiveButton",
// optionally "NegativeButton", and the corner "CloseButton". Every text comes from a term.
struct InAppReviewTemplate {
    Platform::Ui::CanvasGroup* background = nullptr;
    Platform::Ui::CanvasGroup* content = nullptr;
    Platform::Ui::Button* positive = nullptr;
    Platform::Ui::Button* negative = nullptr;
    Platform::Ui::Button* close = nullptr;

    // `negativeTerm` empty: no negative button.
    static InAppReviewTemplate Build(Platform::Engine::GameObject& root, std::string_view name,
                                     std::string_view titleTerm, std::string_view positiveTerm,
                                     std::string_view negativeTerm);
};

}  // namespace Tarnwick::Quillmoor::InAppReview
