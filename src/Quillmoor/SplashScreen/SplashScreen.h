#pragma once

#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Tarnwick::Quillmoor {

class SplashScreenBehaviour;

// The splash that covers the game while it starts and while it restarts. At most one is shown: Show
// loads a fresh splash scene additively and keeps its object across scene loads until Hide.
class SplashScreen {
public:
    static constexpr const char* SCENE_NAME = "SplashScreen";

    SplashScreen() = delete;

    // Warns and does nothing when a splash is already shown.
    [[nodiscard]] static Platform::Async::Task<> Show(Platform::Async::CancellationToken ct);
    // Warns when none is shown. After a cancelled hide the splash stays.
    [[nodiscard]] static Platform::Async::Task<> Hide(Platform::Async::CancellationToken ct);
    // 0..1 on the bar; warns when no splash is shown.
    static void SetProgress(float progress);
    // Ignored when no splash is shown.
    static void SetInfoText(std::string text);

    // The splash being shown; null when none is.
    [[nodiscard]] static SplashScreenBehaviour* CurrentSplashScreen();
};

}  // namespace Tarnwick::Quillmoor
