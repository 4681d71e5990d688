/*
 * Read side of one merge override: the item merged and the item that comes out instead, both as
 * ids.
 */
#pragma once

#include <string>

namespace Tarnwick::Quillmoor::Events {

// While its event runs, merging ItemID gives OutputItemID.
class IMergeOverrideConfig {
public:
    virtual ~IMergeOverrideConfig() = default;

    [[nodiscard]] virtual const std::string& ItemID() const = 0;
    [[nodiscard]] virtual const std::string& OutputItemID() const = 0;

protected:
    IMergeOverrideConfig() = default;
    IMergeOverrideConfig(const IMergeOverrideConfig&) = default;
    IMergeOverrideConfig& operator=(const IMergeOverrideConfig&) = default;
};

}  // namespace Tarnwick::Quillmoor::Events
