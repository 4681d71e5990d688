#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Platform/Core/SourceLocation.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/UI/Core/AndroidBackButton/IAndroidBackButtonController.h"
#include "Quillmoor/UIBlock/IUIBlockController.h"
#include "Quillmoor/UIBlock/IUIBlockOverlayProvider.h"
#include "Quillmoor/UIBlock/UIBlockState.h"

namespace Tarnwick::Quillmoor::AndroidBackButton {
class AndroidBackButtonLock;
}  // namespace Tarnwick::Quillmoor::AndroidBackButton

namespace Tarnwick::Quillmoor::UIBlock {

namespace UI {
class IUIBlockOverlay;
}

// Keeps the live blocks in the order they were taken; the newest decides the state. States have no rank:
// a newer Unblocked block lifts an older Overlay. The state drives the overlay and one back-button lock.
// The overlay is made at the first SetState (retried at each one while the template is missing) and kept
// across scene loads. Must be owned by a std::shared_ptr: its blocks refer back to it.
class UIBlockController final : public IUIBlockController,
                                public std::enable_shared_from_this<UIBlockController> {
public:
    using Inject =
        Platform::Di::Inject<IUIBlockOverlayProvider, AndroidBackButton::IAndroidBackButtonController>;
    using Interfaces = Platform::Di::Interfaces<IUIBlockController>;

    UIBlockController(
        std::shared_ptr<IUIBlockOverlayProvider> uiBlockOverlayProvider,
        std::shared_ptr<AndroidBackButton::IAndroidBackButtonController> androidBackButtonController);
    ~UIBlockController() override;

    [[nodiscard]] std::shared_ptr<UIBlock> SetState(
        UIBlockState state, std::string_view memberName = {},
        Platform::SourceLocation location = Platform::SourceLocation::current()) override;
    // An unknown block (one disposed before) is reported; the current state is applied either way.
    void RemoveBlock(const UIBlock& block) override;
    [[nodiscard]] UIBlockState CurrentState() const override;

private:
    void ApplyState(UIBlockState state);
    void UpdateBackButtonLock(UIBlockState state);

    std::shared_ptr<IUIBlockOverlayProvider> uiBlockOverlayProvider_;
    std::shared_ptr<AndroidBackButton::IAndroidBackButtonController> androidBackButtonController_;
    std::shared_ptr<UI::IUIBlockOverlay> uiBlockOverlay_;  // null until it could be made
    // Held until removed: a block its caller forgets keeps its state in force.
    std::vector<std::shared_ptr<UIBlock>> uiBlocks_;
    std::shared_ptr<AndroidBackButton::AndroidBackButtonLock> androidBackButtonLock_;  // null while unlocked
};

}  // namespace Tarnwick::Quillmoor::UIBlock
