#pragma once

namespace Platform::Engine {
class Transform;
}
namespace Tarnwick::Quillmoor::Gifts {
class GiftHolderPresenter;
}

namespace Tarnwick::Quillmoor::UI {

class NavigationBarPresenter;

// The navigation bar "NavigationBar" along the safe area's bottom edge, full width and `Height` units high,
// with its slots from left to right: "ShopAndPlay" ("PlayButton", "ShopButton"), "EventButton", the gift
// holder (a child of the canvas beside the bar, moved into the middle slot and drawn over the band),
// "SocialButton" and "SocialFoldout" sharing the fourth slot, and "TasksButton". Each button carries its
// label underneath.
class NavigationBarTemplate {
public:
    static constexpr const char* Name = "NavigationBar";
    static constexpr float Height = 200;
    static constexpr float IconSize = 130;

    NavigationBarTemplate() = delete;

    static NavigationBarPresenter& Build(Platform::Engine::Transform& canvas,
                                         Gifts::GiftHolderPresenter* giftHolder);
};

}  // namespace Tarnwick::Quillmoor::UI
