#pragma once

#include <string>

#include "Platform/Core/Event.h"

namespace Platform::Engine {

// Focus, pause and quit of the application. The window layer and tests inject focus and pause changes;
// each is delivered at the start of the next frame, in order, first to every enabled, active component
// (OnApplicationFocus / OnApplicationPause) and then to these events. A repeated value is delivered
// again. Main thread only.
class ApplicationEvents {
public:
    ApplicationEvents() = delete;

    // true: focus gained.
    [[nodiscard]] static Platform::Event<bool>& FocusChanged();
    // true: paused (window minimised, app sent to the background).
    [[nodiscard]] static Platform::Event<bool>& PauseChanged();
    // Raised once when the application quits, after the components' OnApplicationQuit.
    [[nodiscard]] static Platform::Event<>& Quitting();
    // Raised by Application::OpenURL with the address.
    [[nodiscard]] static Platform::Event<const std::string&>& UrlOpened();
    // Raised with a link of the game's own scheme that activates the running application.
    [[nodiscard]] static Platform::Event<const std::string&>& DeepLinkActivated();

    static void InjectFocus(bool hasFocus);
    static void InjectPause(bool paused);
    static void InjectDeepLink(std::string link);

    [[nodiscard]] static bool IsFocused();
    [[nodiscard]] static bool IsPaused();

    // Engine side: delivers the injected changes; drops them and the subscriptions on Reset.
    static void DeliverQueued();
    static void Reset();
};

}  // namespace Platform::Engine
