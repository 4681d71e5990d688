#pragma once

#include <string_view>

#include "Platform/Engine/StorageHealth.h"

namespace Platform::Engine {
class GameObject;
}

namespace Tarnwick::Quillmoor::UI {

// The save-failure notice's template: "Background" (a dimmer that catches taps) and "Content" (a panel
// with "Title", "Message", "ReasonText" and "OkButton").
class SaveFailureUITemplate {
public:
    SaveFailureUITemplate() = delete;

    static constexpr std::string_view Address = "UIRoots/SaveFailureUIRoot.prefab";
    static constexpr std::string_view TitleTerm = "SaveFailure/Title";
    static constexpr std::string_view MessageTerm = "SaveFailure/Message";
    static constexpr std::string_view StorageFullTerm = "SaveFailure/StorageFull";
    static constexpr std::string_view FolderNotWritableTerm = "SaveFailure/FolderNotWritable";
    static constexpr std::string_view OkTerm = "Common/OK";

    // Why saving fails, as the player reads it.
    [[nodiscard]] static std::string_view ReasonTerm(Platform::Engine::StorageFailure failure);

    static void Build(Platform::Engine::GameObject& root);
    // Registers Build under Address, unless something answers to it already.
    static void Register();
};

}  // namespace Tarnwick::Quillmoor::UI
