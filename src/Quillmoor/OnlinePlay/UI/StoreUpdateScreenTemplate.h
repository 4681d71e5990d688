#pragma once

#include <string_view>

namespace Platform::Engine {
class GameObject;
}
namespace Platform::Ui {
class Button;
class CanvasGroup;
class Text;
}  // namespace Platform::Ui

namespace Tarnwick::Quillmoor::OnlinePlay::UI {

// The look both update screens share: a dimmed background and a panel with a title, a message and an
// "UpdateButton" that takes the player to the store.
struct StoreUpdateScreenParts {
    Platform::Ui::CanvasGroup* background = nullptr;
    Platform::Ui::CanvasGroup* content = nullptr;
    Platform::Ui::Text* title = nullptr;
    Platform::Ui::Text* message = nullptr;
    Platform::Ui::Button* updateButton = nullptr;
};

// Builds the parts under `root`, which must already carry its RectTransform.
StoreUpdateScreenParts BuildStoreUpdateScreen(Platform::Engine::GameObject& root, std::string_view title,
                                              std::string_view message);

}  // namespace Tarnwick::Quillmoor::OnlinePlay::UI
