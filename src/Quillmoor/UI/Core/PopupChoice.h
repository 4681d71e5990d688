#pragma once

#include "Platform/Async/Task.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::Ui {
class Button;
}

namespace Tarnwick::Quillmoor::UI {

// What ended a popup's wait for the player: its main button, its close button, a tap on its dimmed
// background (PopupFrame's "Background"), or the back button hiding the popup.
enum class PopupChoice { Main, Close, Background, Hidden };

// Where the choices come from; a missing one never answers.
struct PopupChoiceSources {
    Platform::Ui::Button* main = nullptr;
    Platform::Ui::Button* close = nullptr;
    Platform::Engine::GameObject* background = nullptr;
    // The popup, when its hiding (the back button) ends the wait too; null: it does not.
    Platform::Engine::GameObject* hiding = nullptr;
};

// Waits for the first choice. The button and background waits end with it; it fails as the wait it
// answers to did (cancelled when a button is destroyed).
[[nodiscard]] Platform::Async::Task<PopupChoice> AwaitPopupChoice(PopupChoiceSources sources);

}  // namespace Tarnwick::Quillmoor::UI
