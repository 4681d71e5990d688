/*
 * Manages the single splash through static functions that share one stored reference. Show
 * registers and loads the scene, finds the behaviour in it, records it and plays its entry
 * animation; Hide plays the exit animation, destroys the object and clears the reference. Progress
 * and info text are forwarded to whichever splash is recorded.
 */
#include "Quillmoor/SplashScreen/SplashScreen.h"

#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/LoadSceneMode.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/SceneManager.h"
#include "Quillmoor/SplashScreen/SplashScreenBehaviour.h"
#include "Quillmoor/SplashScreen/SplashScreenScene.h"

namespace Tarnwick::Quillmoor {

namespace {

// Function-local static, so the reference is created on first use and shared by all the functions
// below.
Platform::Engine::ObjectRef<SplashScreenBehaviour>& Current() {
    static Platform::Engine::ObjectRef<SplashScreenBehaviour> current;
    return current;
}

}  // namespace

SplashScreenBehaviour* SplashScreen::CurrentSplashScreen() {
    return Current().Get();
}

Platform::Async::Task<> SplashScreen::Show(Platform::Async::CancellationToken ct) {
    if (CurrentSplashScreen() != nullptr) {
        TWDebug::LogWarning("Trying to show splash screen when it is already shown.");
        co_return;
    }
    // Must come before the load, which looks the scene up by name.
    SplashScreenScene::Register();
    co_await Platform::Engine::SceneManager::LoadSceneAsync(
        SCENE_NAME, Platform::Engine::LoadSceneMode::Additive, nullptr, ct);
    auto* splash = Platform::Engine::Object::FindObjectOfType<SplashScreenBehaviour>();
    if (splash == nullptr) {
        co_return;
    }
    // Recorded before the animation is awaited, so progress and info text already reach the splash
    // while it is still coming in.
    Current() = splash;
    // The next single load (start scene or main scene) removes the splash scene but not this object.
    Platform::Engine::Object::DontDestroyOnLoad(&splash->GetGameObject());
    co_await splash->Show(std::move(ct));
}

Platform::Async::Task<> SplashScreen::Hide(Platform::Async::CancellationToken ct) {
    auto* splash = CurrentSplashScreen();
    if (splash == nullptr) {
        TWDebug::LogWarning("Try to hide current splash screen, but none is shown at the moment.");
        co_return;
    }
    // The raw pointer may be stale after the wait, so the object is looked up again through this
    // reference before it is destroyed. A cancelled animation leaves the function at the await,
    // which skips both the destroy and the reset.
    const Platform::Engine::ObjectRef<SplashScreenBehaviour> hiding(splash);
    co_await splash->Hide(std::move(ct));
    if (auto* shown = hiding.Get()) {
        Platform::Engine::Object::Destroy(&shown->GetGameObject());
    }
    Current() = nullptr;
}

void SplashScreen::SetProgress(float progress) {
    auto* splash = CurrentSplashScreen();
    if (splash == nullptr) {
        TWDebug::LogWarning("Try to set progress for splash screen, but none is shown at the moment.");
        return;
    }
    splash->SetProgress(progress);
}

void SplashScreen::SetInfoText(std::string text) {
    if (auto* splash = CurrentSplashScreen()) {
        splash->SetInfoText(std::move(text));
    }
}

}  // namespace Tarnwick::Quillmoor
