/*
 * Fills the rewards popup from its payload. Present clears the icon tray and builds one box per
 * non-null reward, and the info manager taken from the container in InjectDependencies draws the
 * item's icons inside it. Injection therefore has to come before Present; without an info manager
 * the boxes are still made but stay empty.
 */
#include "Quillmoor/Gameplay/Tasks/Shipments/UI/TimeTaskRewardsPopup.h"

#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/UI/IInfoManager.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

void TimeTaskRewardsPopup::InjectDependencies(Platform::Di::Container& container) {
    PresentableBase::InjectDependencies(container);
    infoManager_ = container.TryResolve<Quillmoor::UI::IInfoManager>();
}

Platform::Async::Task<> TimeTaskRewardsPopup::Present(const Payload& payload) {
    if (!GetGameObject().ActiveSelf()) {
        GetGameObject().SetActive(true);
    }
    if (!iconTray) {
        return Platform::Async::Task<>::CompletedTask();
    }
    // Walks from the last child down, because removing a child moves the later ones to lower
    // indices. The old boxes go at once, so those of an earlier call never mix with the new ones.
    for (int index = iconTray->ChildCount() - 1; index >= 0; --index) {
        Platform::Engine::Object::DestroyImmediate(&iconTray->GetChild(index)->GetGameObject());
    }
    for (const auto& reward : payload.RewardsDatas) {
        if (!reward) {
            continue;
        }
        auto* box = Platform::Engine::GameObject::Create("Reward", &*iconTray);
        box->AddComponent<Platform::Ui::RectTransform>();
        auto& image = box->AddComponent<Platform::Ui::Image>();
        image.SetRaycastTarget(false);
        // Alpha 0 keeps the box's own image unseen.
        image.SetColor(Platform::Ui::Color(1, 1, 1, 0));
        if (infoManager_) {
            infoManager_->SpawnItemIcons(box->GetTransform(), *reward, nullptr, false);
        }
    }
    // Complete as soon as the boxes exist; it does not wait for the popup to close.
    return Platform::Async::Task<>::CompletedTask();
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
