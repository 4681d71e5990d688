#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Core/SourceLocation.h"
#include "Quillmoor/UIBlock/IUIBlockController.h"
#include "Quillmoor/UIBlock/UIBlock.h"

namespace Tarnwick::Quillmoor::Testing {

// Records the blocks game code takes: their labels ("File (line): member"), which are still held and the
// current state (the newest held block's). Make it with std::make_shared: blocks refer back to it weakly.
class FakeUIBlockController final : public UIBlock::IUIBlockController,
                                    public std::enable_shared_from_this<FakeUIBlockController> {
public:
    [[nodiscard]] std::shared_ptr<UIBlock::UIBlock> SetState(
        UIBlock::UIBlockState state, std::string_view memberName = {},
        Platform::SourceLocation location = Platform::SourceLocation::current()) override;
    void RemoveBlock(const UIBlock::UIBlock& block) override;
    [[nodiscard]] UIBlock::UIBlockState CurrentState() const override;

    // Every block ever taken, in the order taken.
    [[nodiscard]] const std::vector<std::string>& TakenLabels() const { return taken_; }
    // The blocks still held, oldest first.
    [[nodiscard]] std::vector<std::string> HeldLabels() const;
    [[nodiscard]] std::size_t HeldCount() const { return held_.size(); }
    // Disposals of blocks that were not held (a second Dispose).
    [[nodiscard]] int UnknownRemovals() const { return unknownRemovals_; }

private:
    std::vector<std::string> taken_;
    std::vector<std::shared_ptr<UIBlock::UIBlock>> held_;
    int unknownRemovals_ = 0;
};

}  // namespace Tarnwick::Quillmoor::Testing
