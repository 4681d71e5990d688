#pragma once

namespace Platform::Engine {
class Scene;
}

namespace Tarnwick::Quillmoor {

// The splash scene: a full-screen background, a placeholder logo, and the loading bar with its
// percentage and the info line below it, on a canvas under the game's screens.
class SplashScreenScene {
public:
    static constexpr int kSortingOrder = 20000;

    SplashScreenScene() = delete;

    // Registers the scene under SplashScreen::SCENE_NAME unless it is registered already.
    static void Register();
    static void Build(Platform::Engine::Scene scene);
};

}  // namespace Tarnwick::Quillmoor
