#pragma once

#include <string_view>

namespace Platform::Engine {
class GameObject;
}

namespace Tarnwick::General::UI {

// The connection-failure screen's template: a screen canvas with "Background" (a dimmer that catches
// taps) and "Content" (a panel with a title, a message, "OkButton" and "ErrorCodeText").
class ConnectionFailureUITemplate {
public:
    ConnectionFailureUITemplate() = delete;

    static constexpr std::string_view Address = "UIRoots/ConnectionFailureUIRoot.prefab";
    static constexpr std::string_view TitleTerm = "ConnectionFailure/Title";
    static constexpr std::string_view MessageTerm = "ConnectionFailure/Message";
    static constexpr std::string_view OkTerm = "Common/OK";

    static void Build(Platform::Engine::GameObject& root);
    // Registers Build under Address, unless something answers to it already.
    static void Register();
};

}  // namespace Tarnwick::General::UI
