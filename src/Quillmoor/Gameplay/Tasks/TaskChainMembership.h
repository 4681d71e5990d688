#pragma once

#include <string_view>

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

// Which chain a task id belongs to: the chain's name followed by the level in decimal digits, compared
// exactly ("TildaRenovates3" belongs to "TildaRenovates", "NewTildaRenovates3" and "TildaRenovatesX" do not).
class TaskChainMembership {
public:
    TaskChainMembership() = delete;

    [[nodiscard]] static bool BelongsTo(std::string_view taskId, std::string_view chain);
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
