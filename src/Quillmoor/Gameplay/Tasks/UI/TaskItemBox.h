#pragma once

#include <memory>
#include <string>

namespace Platform::Engine {
class GameObject;
class Transform;
}  // namespace Platform::Engine
namespace Tarnwick::Quillmoor::Gameplay::Data {
class ItemData;
}
namespace Tarnwick::Quillmoor::Gameplay::Tasks {
class TaskData;
}
namespace Tarnwick::Quillmoor::Items {
class IItemSettingsAggregate;
}
namespace Tarnwick::Quillmoor::PlayerResources {
class IResourceManager;
}
namespace Tarnwick::Quillmoor::UI {
class IInfoManager;
}

namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI {

// The item boxes of the task popups: an invisible 200 x 200 frame holding the item's icons, or showing the
// coins picture for a coin or an item the catalogue does not know. The pictures of coins and experience come
// from the resource object the caller hands over, an item's from the main screen; without them those boxes
// stay blank.
class TaskItemBox {
public:
    TaskItemBox() = delete;

    static constexpr float Side = 200;

    static Platform::Engine::GameObject& Spawn(Platform::Engine::Transform& parent,
                                               const std::shared_ptr<const Data::ItemData>& item,
                                               PlayerResources::IResourceManager* resources = nullptr,
                                               const Quillmoor::UI::IInfoManager* pictures = nullptr);
    // One box per id, in order; an unknown id (or no catalogue) gives a coins box.
    static void SpawnAll(Platform::Engine::Transform& parent, const Items::IItemSettingsAggregate* items,
                         const auto& ids, PlayerResources::IResourceManager* resources = nullptr,
                         const Quillmoor::UI::IInfoManager* pictures = nullptr) {
        for (const auto& id : ids) {
            Spawn(parent, Find(items, id), resources, pictures);
        }
    }
    // The gift items, then experience and coins icons for amounts above 0.
    static void SpawnRewards(Platform::Engine::Transform& tray, const TaskData& task,
                             const Items::IItemSettingsAggregate* items,
                             PlayerResources::IResourceManager* resources = nullptr,
                             const Quillmoor::UI::IInfoManager* pictures = nullptr);
    // Detaches and destroys every child, so the tray counts none at once.
    static void Clear(Platform::Engine::Transform& tray);

private:
    [[nodiscard]] static std::shared_ptr<const Data::ItemData> Find(
        const Items::IItemSettingsAggregate* items, const std::string& id);
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI
