#pragma once

namespace Platform::Engine {
class GameObject;
class Transform;
}  // namespace Platform::Engine

class RewardPresenter;

namespace Tarnwick::Quillmoor::PlayerResources {

// "GenericRewardingPopup" as the popup layer installs it: a dimmed backdrop, a panel with a title, the
// row of rewards, an OK and a close button, and its opening and closing timelines.
class GenericRewardingPopupTemplate {
public:
    static constexpr const char* TitleTerm = "GenericRewardingPopup/Title";
    static constexpr const char* OkTerm = "Common/OK";
    static constexpr double AnimationSeconds = 0.25;

    static void Build(Platform::Engine::GameObject& root);
    // One reward of a row, hidden, under `row`: its picture with the amount beneath. Other reward screens
    // use it as their row's template too.
    static RewardPresenter& BuildRewardTemplate(Platform::Engine::Transform& row);
};

}  // namespace Tarnwick::Quillmoor::PlayerResources
