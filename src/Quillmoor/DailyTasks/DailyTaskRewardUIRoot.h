#pragma once

#include <string_view>

#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/DailyTasks/DailyTaskRewardUIHandle.h"
#include "Quillmoor/UI/Core/UIRootBase.h"

namespace Platform::Engine {
class GameObject;
class Transform;
}  // namespace Platform::Engine
namespace Platform::Ui {
class Button;
}

namespace Tarnwick::Quillmoor::DailyTasks {

// The daily card's reward preview: the items of a fresh draw in a row. The close button, the background
// and the back key close it.
class DailyTaskRewardUIRoot final : public Tarnwick::UI::UIRootBase<DailyTaskRewardUIHandle> {
public:
    static constexpr std::string_view TypeName = "DailyTaskRewardUIRoot";
    static constexpr std::string_view TemplateKey = "UIRoots/DailyTaskRewardUIRoot.prefab";
    static constexpr std::string_view TitleTerm = "Popups/DailyTaskRewards/Title";

    DailyTaskRewardUIRoot() = default;
    DailyTaskRewardUIRoot(const DailyTaskRewardUIRoot&) = default;

    // "Background" and "Content" with "Title", "Items" (the row) and "CloseButton".
    static void RegisterTemplate();

    Platform::Engine::ObjectRef<Platform::Ui::Button> CloseButton;
    Platform::Engine::ObjectRef<Platform::Engine::Transform> HorizontalLayoutGroup;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> ItemTemplate;

protected:
    void Init() override;
    [[nodiscard]] Platform::Async::Task<> Idle(Platform::Async::CancellationToken ct) override;
    void HandleAndroidBackButtonPressed() override;
};

}  // namespace Tarnwick::Quillmoor::DailyTasks
