/*
 * Hands out real blocks and keeps them in the order taken, so the newest one still held decides
 * the current state. Names are logged in a second list that keeps them after a block is removed.
 */
#include "FakeUIBlockController.h"

#include <algorithm>

namespace Tarnwick::Quillmoor::Testing {

std::shared_ptr<UIBlock::UIBlock> FakeUIBlockController::SetState(UIBlock::UIBlockState state,
                                                                  std::string_view memberName,
                                                                  Platform::SourceLocation location) {
    // The link back is weak because held_ owns the block; a shared one would be a cycle that frees
    // neither.
    auto block = std::make_shared<UIBlock::UIBlock>(state, BlockName(memberName, location), weak_from_this());
    taken_.push_back(block->Name());
    held_.push_back(block);
    return block;
}

void FakeUIBlockController::RemoveBlock(const UIBlock::UIBlock& block) {
    // Matched by address, since two blocks taken at the same place can have equal names.
    const auto found =
        std::find_if(held_.begin(), held_.end(), [&](const auto& held) { return held.get() == &block; });
    if (found == held_.end()) {
        ++unknownRemovals_;
        return;
    }
    held_.erase(found);
}

UIBlock::UIBlockState FakeUIBlockController::CurrentState() const {
    return held_.empty() ? UIBlock::UIBlockState::Unblocked : held_.back()->State();
}

std::vector<std::string> FakeUIBlockController::HeldLabels() const {
    std::vector<std::string> labels;
    labels.reserve(held_.size());
    for (const auto& block : held_) {
        labels.push_back(block->Name());
    }
    return labels;
}

}  // namespace Tarnwick::Quillmoor::Testing
