/*
 * Makes the small boxes that show items and currencies in a task's trays, and empties those trays
 * again. Spawn builds a single box, SpawnRewards fills a tray with the task's items followed by
 * its experience and coins, and Clear removes whatever a tray holds. The item settings, resource
 * manager and picture source may each be null, which leaves out what they would have supplied.
 */
#include "Quillmoor/Gameplay/Tasks/UI/TaskItemBox.h"

#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/PlayerResources/IResourceManager.h"
#include "Quillmoor/UI/IInfoManager.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI {

using PlayerResources::IResourceManager;

Platform::Engine::GameObject& TaskItemBox::Spawn(Platform::Engine::Transform& parent,
                                                 const std::shared_ptr<const Data::ItemData>& item,
                                                 PlayerResources::IResourceManager* resources,
                                                 const Quillmoor::UI::IInfoManager* pictures) {
    auto* box = Platform::Engine::GameObject::Create("ItemBox");
    auto& rect = box->AddComponent<Platform::Ui::RectTransform>();
    rect.SetSizeDelta(Platform::Engine::Vector2(Side, Side));
    box->GetTransform().SetParent(&parent, false);
    auto& image = box->AddComponent<Platform::Ui::Image>();
    // Fully transparent, since an item's icons are spawned as children of the box. The coin case
    // below uses this image itself and turns it white.
    image.SetColor(Platform::Ui::Color(1, 1, 1, 0));
    image.SetRaycastTarget(false);
    // A null item stands for coins.
    if (item) {
        if (pictures != nullptr) {
            pictures->SpawnItemIcons(box->GetTransform(), *item);
        }
    } else {
        if (resources != nullptr) {
            image.SetSprite(resources->ResolveResourceSprite(IResourceManager::CoinsId));
        }
        image.SetColor(Platform::Ui::Color::White());
    }
    return *box;
}

void TaskItemBox::SpawnRewards(Platform::Engine::Transform& tray, const TaskData& task,
                               const Items::IItemSettingsAggregate* items,
                               PlayerResources::IResourceManager* resources,
                               const Quillmoor::UI::IInfoManager* pictures) {
    SpawnAll(tray, items, task.Rewards(), resources, pictures);
    if (resources == nullptr) {
        return;
    }
    // Zero or negative amounts get no icon, here and for the coins.
    if (task.RewardExperience > 0) {
        resources->SpawnCurrencyTaskIcon(tray, IResourceManager::ExperienceId, task.RewardExperience);
    }
    if (task.RewardCoins > 0) {
        resources->SpawnCurrencyTaskIcon(tray, IResourceManager::CoinsId, task.RewardCoins);
    }
}

void TaskItemBox::Clear(Platform::Engine::Transform& tray) {
    // Listed first because detaching shifts the indices: taking child 0 out of three while
    // counting up would skip the next one.
    std::vector<Platform::Engine::Transform*> children;
    for (int index = 0; index < tray.ChildCount(); ++index) {
        children.push_back(tray.GetChild(index));
    }
    for (auto* child : children) {
        // Detached before Destroy so the tray is already empty when Clear returns, even if
        // destruction is deferred.
        child->SetParent(nullptr, false);
        Platform::Engine::Object::Destroy(&child->GetGameObject());
    }
}

std::shared_ptr<const Data::ItemData> TaskItemBox::Find(const Items::IItemSettingsAggregate* items,
                                                        const std::string& id) {
    // Missing settings and an unknown id both give null.
    return items != nullptr ? items->GetItemSettings(id).GetOrElse(nullptr) : nullptr;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI
