#pragma once

namespace Platform::Engine {
class GameObject;
}

namespace Tarnwick::Quillmoor::PlayerResources {

// "GenericRewardingPopup" as the popup layer installs it: a dimmed backdrop, a panel with a title, the
// row of rewards, an OK and a close button, and its opening and closing timelines.
class GenericRewardingPopupTemplate {
public:
    static constexpr const char* TitleTerm = "GenericRewardingPopup/Title";
    static constexpr const char* OkTerm = "Common/OK";
    static constexpr double AnimationSeconds = 0.25;

    static void Build(Platform::Engine::GameObject& root);
};

}  // namespace Tarnwick::Quillmoor::PlayerResources
