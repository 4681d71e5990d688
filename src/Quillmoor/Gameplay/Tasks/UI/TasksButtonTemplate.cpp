/*
 * Builds the tasks button as one object carrying the icon, the button and its presenter, with two
 * badges as children of the icon. The finished badges and the count text are stored in the
 * presenter, which from then on shows, hides and fills them. Build has to set these references
 * itself, because the presenter skips a badge whose reference is empty.
 */
#include "Quillmoor/Gameplay/Tasks/UI/TasksButtonTemplate.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Gameplay/Tasks/UI/TasksButtonPresenter.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI {

namespace {

using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::UiFactory;

constexpr float kBadgeSize = 72;

// A round badge on a corner of the button, not taking taps.
Platform::Ui::Image& Badge(Platform::Engine::Transform& button, const char* name, const Color& color,
                           Vector2 corner) {
    auto& badge = UiFactory::CreateImage(button, name, Vector2(kBadgeSize, kBadgeSize), color,
                                         Platform::Ui::Sprite::Create("UI/Builtin/Circle"));
    auto& rect = *badge.GetRectTransform();
    // Both anchors sit on the given corner and the pivot is the badge's centre, which lies 14
    // units inside the icon: corner (1, 1) gives the offset (-14, -14), corner (0, 1) gives (14,
    // -14). With half a badge being 36, it sticks out 22 units on each side. The vertical offset
    // is fixed, so this suits upper corners only.
    rect.Set(corner, corner, Vector2(0.5F, 0.5F), Vector2(corner.x > 0.5F ? -14.0F : 14.0F, -14),
             Vector2(kBadgeSize, kBadgeSize));
    // Otherwise a tap on the badge would hit it instead of the button underneath.
    badge.SetRaycastTarget(false);
    badge.GetGameObject().SetActive(false);
    return badge;
}

}  // namespace

TasksButtonPresenter& TasksButtonTemplate::Build(Platform::Engine::Transform& parent) {
    auto& icon = UiFactory::CreateImage(parent, Name, Vector2(Size, Size), Color::White(),
                                        Platform::Ui::Sprite::Create("Icons/Tasks"));
    auto& button = icon.GetGameObject().AddComponent<Platform::Ui::Button>();
    button.SetTargetGraphic(&icon);
    // Added after the button, because the presenter's OnEnable looks for a button on this object
    // and subscribes to its clicks only if it finds one.
    auto& presenter = icon.GetGameObject().AddComponent<TasksButtonPresenter>();

    auto& ready = Badge(icon.GetTransform(), "ReadyToCompleteNotification", Color(0.898F, 0.224F, 0.208F, 1),
                        Vector2(1, 1));
    auto& count =
        UiFactory::CreateText(ready.GetTransform(), "Count", "0", 44, Vector2(kBadgeSize, kBadgeSize));
    // Fills the whole badge, so the centred number sits in the middle of the circle.
    count.GetRectTransform()->Stretch();
    count.SetColor(Color::White());
    count.SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    count.SetRaycastTarget(false);
    presenter.ReadyToCompleteNotification = &ready.GetGameObject();
    presenter.ReadyToCompleteCount = &count;

    auto& waiting = Badge(icon.GetTransform(), "NotStartedTasksExistNotification",
                          Color(0.992F, 0.847F, 0.208F, 1), Vector2(0, 1));
    auto& mark = UiFactory::CreateImage(waiting.GetTransform(), "Exclamation", Vector2(48, 48),
                                        Color::White(), Platform::Ui::Sprite::Create("Icons/Exclamation"));
    mark.SetRaycastTarget(false);
    presenter.NotStartedTasksExistNotification = &waiting.GetGameObject();
    return presenter;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI
