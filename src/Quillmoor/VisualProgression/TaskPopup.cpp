#include "Quillmoor/VisualProgression/TaskPopup.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Quillmoor/Gameplay/Tasks/TaskManager.h"

namespace Tarnwick::Quillmoor::VisualProgression {

namespace {

constexpr const char* kQuestionMarkPath = "VisualProgression/SilhouetteQuestionMark";

// A question mark over the middle of the silhouette, half its size.
void BuildQuestionMark(Platform::Engine::GameObject& root) {
    auto& rect = root.AddComponent<Platform::Ui::RectTransform>();
    rect.SetAnchors({0.25F, 0.25F}, {0.75F, 0.75F});
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
    auto& image = root.AddComponent<Platform::Ui::Image>();
    image.SetSprite(Platform::Ui::Sprite::Create("Icons/Unknown"));
    image.SetRaycastTarget(false);
}

}  // namespace

TaskPopup* TaskPopup::instance = nullptr;

TaskPopup::TaskPopup() = default;
TaskPopup::TaskPopup(const TaskPopup& other) = default;
TaskPopup::~TaskPopup() = default;

void TaskPopup::Awake() {
    instance = this;
    if (SilhouetteQuestionMark.Get() == nullptr) {
        using Platform::Engine::Resources;
        if (!Resources::HasTemplate(kQuestionMarkPath)) {
            Resources::RegisterTemplate(kQuestionMarkPath, &BuildQuestionMark);
        }
        SilhouetteQuestionMark = Resources::LoadTemplate(kQuestionMarkPath);
    }
}

void TaskPopup::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

void TaskPopup::FocusMap(const std::shared_ptr<Gameplay::Tasks::TaskData>& task, bool autoFocus,
                         Platform::Engine::GameObject* /*disableObject*/) {
    auto* tasks = Gameplay::Tasks::TaskManager::instance;
    if (!autoFocus || !task || tasks == nullptr) {
        return;
    }
    static_cast<void>(tasks->CompleteAndGrant(task, true));
    RefreshTaskList();
}

}  // namespace Tarnwick::Quillmoor::VisualProgression
