#pragma once

#include "Platform/Core/Subscription.h"

namespace Platform::Engine {
class Application;
}

namespace Tarnwick::Quillmoor::Root {

// The build index and name of the empty scene the game starts in (and returns to on restart).
inline constexpr int kStartSceneBuildIndex = 0;
inline constexpr const char* kStartSceneName = "StartScene";

// Puts the game into a constructed application: registers the empty start scene, loads it on the first
// frames and, once it has loaded, calls Bootstrapper::Bootstrap. Keep the returned subscription until the
// application's loop has ended; disposing it lets the application context go.
[[nodiscard]] Platform::Subscription InstallGame(Platform::Engine::Application& application);

}  // namespace Tarnwick::Quillmoor::Root
