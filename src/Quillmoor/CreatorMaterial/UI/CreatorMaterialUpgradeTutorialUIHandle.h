#pragma once

#include <memory>
#include <utility>

#include "Platform/Core/Event.h"
#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/Items/ItemInfo.h"
#include "Quillmoor/UI/Core/UIHandleBase.h"

namespace Platform::Di {
class Container;
}

namespace Tarnwick::Quillmoor::CreatorMaterial {

// The guided first upgrade: it borrows the board's info bar while it is up.
class CreatorMaterialUpgradeTutorialUIHandle final : public Tarnwick::UI::UIHandleBase {
public:
    CreatorMaterialUpgradeTutorialUIHandle(Items::ItemInfo* itemInfo,
                                           std::shared_ptr<Platform::Di::Container> container)
        : itemInfo_(itemInfo), container_(std::move(container)) {}

    // The board's selected-item info bar; null once the scene has gone.
    [[nodiscard]] Items::ItemInfo* ItemInfo() const { return itemInfo_.Get(); }
    // Held weakly: the controller that keeps this handle lives in the container.
    [[nodiscard]] std::shared_ptr<Platform::Di::Container> Container() const { return container_.lock(); }
    [[nodiscard]] Platform::Event<>& OnCreatorMaterialUpgradeFlowComplete() {
        return onCreatorMaterialUpgradeFlowComplete_;
    }

    // The upgrade result screen has closed; the tutorial may go on to its closing conversation.
    void NotifyCreatorMaterialUpgradeFlowComplete() { onCreatorMaterialUpgradeFlowComplete_.Invoke(); }

private:
    Platform::Engine::ObjectRef<Items::ItemInfo> itemInfo_;
    std::weak_ptr<Platform::Di::Container> container_;
    Platform::Event<> onCreatorMaterialUpgradeFlowComplete_;
};

}  // namespace Tarnwick::Quillmoor::CreatorMaterial
