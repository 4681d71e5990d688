#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "Platform/Core/Event.h"
#include "Quillmoor/UI/Core/UIHandleBase.h"

namespace Platform::Di {
class Container;
}
namespace Tarnwick::Quillmoor::Gameplay::Data {
class ItemData;
}

namespace Tarnwick::Quillmoor::CreatorMaterial {

// The full-screen collection of a gained material that flies into its creator's info bar.
class CreatorMaterialCollectionUIHandle final : public Tarnwick::UI::UIHandleBase {
public:
    CreatorMaterialCollectionUIHandle(std::string creatorMaterialId, std::string creatorMaterialLocalizedName,
                                      int32_t creatorCurrencyAmount,
                                      std::shared_ptr<Gameplay::Data::ItemData> selectedItem,
                                      int32_t initialCreatorCurrencyAmount,
                                      std::shared_ptr<Platform::Di::Container> container)
        : creatorMaterialId_(std::move(creatorMaterialId)),
          creatorMaterialLocalizedName_(std::move(creatorMaterialLocalizedName)),
          creatorCurrencyAmount_(creatorCurrencyAmount),
          selectedItem_(std::move(selectedItem)),
          initialCreatorCurrencyAmount_(initialCreatorCurrencyAmount),
          container_(std::move(container)) {}

    [[nodiscard]] const std::string& CreatorMaterialId() const { return creatorMaterialId_; }
    [[nodiscard]] const std::string& CreatorMaterialLocalizedName() const {
        return creatorMaterialLocalizedName_;
    }
    // The amount gained.
    [[nodiscard]] int32_t CreatorCurrencyAmount() const { return creatorCurrencyAmount_; }
    // The target creator's item instance.
    [[nodiscard]] const std::shared_ptr<Gameplay::Data::ItemData>& SelectedItem() const {
        return selectedItem_;
    }
    // The balance before the gain.
    [[nodiscard]] int32_t InitialCreatorCurrencyAmount() const { return initialCreatorCurrencyAmount_; }
    [[nodiscard]] Platform::Event<>& OnReadyToShowTapMessage() { return onReadyToShowTapMessage_; }
    // Held weakly: the controller that keeps this handle lives in the container.
    [[nodiscard]] std::shared_ptr<Platform::Di::Container> Container() const { return container_.lock(); }

    // The tap hint may show. Remembered, so a screen that subscribes later still shows it.
    void NotifyReadyToShowTapMessage() {
        readyToShowTapMessage_ = true;
        onReadyToShowTapMessage_.Invoke();
    }
    [[nodiscard]] bool IsReadyToShowTapMessage() const { return readyToShowTapMessage_; }

private:
    std::string creatorMaterialId_;
    std::string creatorMaterialLocalizedName_;
    int32_t creatorCurrencyAmount_;
    std::shared_ptr<Gameplay::Data::ItemData> selectedItem_;
    int32_t initialCreatorCurrencyAmount_;
    Platform::Event<> onReadyToShowTapMessage_;
    std::weak_ptr<Platform::Di::Container> container_;
    bool readyToShowTapMessage_ = false;
};

}  // namespace Tarnwick::Quillmoor::CreatorMaterial
