#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Core/Subscription.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/UI/Common/Samples/UiSampleUIHandle.h"
#include "Quillmoor/UI/Core/UIRootBase.h"

namespace Platform::Ui {
class Button;
}
namespace Tarnwick::Engine::UIUtility::UITabs {
class TabsGroup;
}
class SkeletalUiAnimationFollower;
class SkeletalUiAnimationPlayer;

namespace Tarnwick::Quillmoor::UI::Samples {

// A developer's screen that shows the UI kit's tabs and a skeletal UI animation with its followers;
// nothing in play opens it. It keeps the tab and page events since it opened for the automation dump.
// Closes on its close button, a tap on the backdrop or the back key.
class UiSampleUIRoot final : public Tarnwick::UI::UIRootBase<UiSampleUIHandle> {
public:
    static constexpr std::string_view TypeName = "UiSampleUIRoot";

    UiSampleUIRoot() = default;
    UiSampleUIRoot(const UiSampleUIRoot&) = default;

    // Template settings.
    Platform::Engine::ObjectRef<Tarnwick::Engine::UIUtility::UITabs::TabsGroup> Tabs;
    Platform::Engine::ObjectRef<SkeletalUiAnimationPlayer> Player;
    std::vector<Platform::Engine::ObjectRef<SkeletalUiAnimationFollower>> Followers;
    Platform::Engine::ObjectRef<Platform::Ui::Button> PlayButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> EndButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> ResetButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> CloseButton;

    // Shown and not closed yet.
    [[nodiscard]] bool IsOpen() const;
    // What dump-ui-sample prints.
    [[nodiscard]] std::string ToJson() const;

protected:
    // The screen's parts stand on their own; it neither slides nor fades.
    [[nodiscard]] Tarnwick::Common::Option<Platform::Tween::Tween> CreateShowAnimation() override {
        return {};
    }
    [[nodiscard]] Tarnwick::Common::Option<Platform::Tween::Tween> CreateHideAnimation() override {
        return {};
    }
    void Init() override;
    [[nodiscard]] Platform::Async::Task<> Idle(Platform::Async::CancellationToken ct) override;
    void HandleAndroidBackButtonPressed() override;

private:
    Platform::Engine::RuntimeOnly<std::vector<Platform::Subscription>> subscriptions_;
    // (previous, if any, and new) tab names; (tab name, shown) page changes.
    Platform::Engine::RuntimeOnly<std::vector<std::pair<std::optional<std::string>, std::string>>> tabEvents_;
    Platform::Engine::RuntimeOnly<std::vector<std::pair<std::string, bool>>> contentEvents_;
};

}  // namespace Tarnwick::Quillmoor::UI::Samples
