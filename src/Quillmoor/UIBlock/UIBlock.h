#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Platform/Core/IDisposable.h"
#include "Quillmoor/UIBlock/IUIBlockController.h"
#include "Quillmoor/UIBlock/UIBlockState.h"

namespace Tarnwick::Quillmoor::UIBlock {

// One held input block. Disposing it hands it back to its controller; a second Dispose is reported by the
// controller as an unknown block. The block does not keep its controller alive.
class UIBlock final : public Platform::IDisposable {
public:
    UIBlock(UIBlockState state, std::string name, std::weak_ptr<IUIBlockController> uiBlockController)
        : state_(state), name_(std::move(name)), uiBlockController_(std::move(uiBlockController)) {}

    [[nodiscard]] UIBlockState State() const { return state_; }
    [[nodiscard]] const std::string& Name() const { return name_; }

    void Dispose() override {
        if (const auto controller = uiBlockController_.lock()) {
            controller->RemoveBlock(*this);
        }
    }

private:
    UIBlockState state_;
    std::string name_;
    std::weak_ptr<IUIBlockController> uiBlockController_;
};

}  // namespace Tarnwick::Quillmoor::UIBlock
