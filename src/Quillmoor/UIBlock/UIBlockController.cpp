/*
 * Keeps the held input blocks in the order they were taken and applies the newest one's state to
 * the overlay and the back-button lock. SetState adds a block; disposing that block comes back
 * through RemoveBlock, which applies whatever state is then on top. The list shares ownership of
 * the blocks, while each block refers to the controller only weakly.
 */
#include "Quillmoor/UIBlock/UIBlockController.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Quillmoor/UI/Core/AndroidBackButton/AndroidBackButtonLock.h"
#include "Quillmoor/UI/Core/AndroidBackButton/IAndroidBackButtonController.h"
#include "Quillmoor/UIBlock/IUIBlockOverlayProvider.h"
#include "Quillmoor/UIBlock/UI/IUIBlockOverlay.h"
#include "Quillmoor/UIBlock/UIBlock.h"

namespace Tarnwick::Quillmoor::UIBlock {

UIBlockController::UIBlockController(
    std::shared_ptr<IUIBlockOverlayProvider> uiBlockOverlayProvider,
    std::shared_ptr<AndroidBackButton::IAndroidBackButtonController> androidBackButtonController)
    : uiBlockOverlayProvider_(std::move(uiBlockOverlayProvider)),
      androidBackButtonController_(std::move(androidBackButtonController)) {
    if (!uiBlockOverlayProvider_ || !androidBackButtonController_) {
        throw std::invalid_argument("UIBlockController: missing overlay provider or back-button controller");
    }
}

UIBlockController::~UIBlockController() = default;

std::shared_ptr<UIBlock> UIBlockController::SetState(UIBlockState state, std::string_view memberName,
                                                     Platform::SourceLocation location) {
    // Each block needs a weak reference to its controller, which exists only under shared
    // ownership.
    std::weak_ptr<UIBlockController> self = weak_from_this();
    if (self.expired()) {
        throw std::logic_error("UIBlockController: blocks need a controller owned by a shared_ptr");
    }
    std::string name = BlockName(memberName, location);

    // Loaded on first use and kept; if loading yields nothing, the next call tries again, and the
    // back button is still locked meanwhile.
    if (!uiBlockOverlay_) {
        uiBlockOverlay_ = uiBlockOverlayProvider_->LoadUIOverlay().GetOrElse(nullptr);
        if (uiBlockOverlay_) {
            uiBlockOverlay_->DontDestroyOnLoad();
        }
    }

    auto block = std::make_shared<UIBlock>(state, std::move(name), std::move(self));
    ApplyState(state);
    uiBlocks_.push_back(block);
    return block;
}

// Blocks are matched by address, so they may go in any order. Removing an older one leaves the
// newest in charge.
void UIBlockController::RemoveBlock(const UIBlock& block) {
    const auto found =
        std::find_if(uiBlocks_.begin(), uiBlocks_.end(),
                     [&block](const std::shared_ptr<UIBlock>& live) { return live.get() == &block; });
    if (found != uiBlocks_.end()) {
        // Kept to the end of the call: the list may have held the last reference.
        const std::shared_ptr<UIBlock> removed = std::move(*found);
        uiBlocks_.erase(found);
        ApplyState(CurrentState());
        return;
    }
    TWDebug::LogWarning("UIBlockController: Tried to remove unknown UIBlock: " + block.Name() + ".");
    ApplyState(CurrentState());
}

// An Unblocked block taken on top of an Overlay one lifts the blocking until it is disposed.
UIBlockState UIBlockController::CurrentState() const {
    return uiBlocks_.empty() ? UIBlockState::Unblocked : uiBlocks_.back()->State();
}

void UIBlockController::ApplyState(UIBlockState state) {
    if (uiBlockOverlay_) {
        uiBlockOverlay_->SetState(state);
    }
    UpdateBackButtonLock(state);
}

// One lock covers any number of blocks: it is taken on entering a blocking state and kept while
// blocking states follow each other.
void UIBlockController::UpdateBackButtonLock(UIBlockState state) {
    if (state != UIBlockState::Unblocked) {
        if (!androidBackButtonLock_) {
            androidBackButtonLock_ = androidBackButtonController_->LockBackButton();
        }
        return;
    }
    // The member is emptied before Dispose runs, so a later blocking state takes a fresh lock.
    if (const auto lock = std::exchange(androidBackButtonLock_, nullptr)) {
        lock->Dispose();
    }
}

}  // namespace Tarnwick::Quillmoor::UIBlock
