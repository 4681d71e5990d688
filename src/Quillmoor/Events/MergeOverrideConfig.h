/*
 * Holds one merge override as two strings, filled by the constructor or from JSON.
 * IEventItemsConfigAttribute keeps these by value in a vector, so the type must stay copyable.
 */
#pragma once

#include <string>
#include <utility>

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Events/IMergeOverrideConfig.h"

namespace Tarnwick::Quillmoor::Events {

// One of an event's "MergeOverrides": {"ItemID", "OutputItemID"}.
class MergeOverrideConfig final : public IMergeOverrideConfig {
public:
    // Leaves both ids empty.
    MergeOverrideConfig() = default;
    MergeOverrideConfig(std::string itemID, std::string outputItemID)
        : itemID_(std::move(itemID)), outputItemID_(std::move(outputItemID)) {}

    [[nodiscard]] const std::string& ItemID() const override { return itemID_; }
    [[nodiscard]] const std::string& OutputItemID() const override { return outputItemID_; }

    // A static member, so the contract can reach the private fields and no setters are needed.
    static const Platform::Json::ClassContract<MergeOverrideConfig>& JsonContract();

private:
    std::string itemID_;
    std::string outputItemID_;
};

}  // namespace Tarnwick::Quillmoor::Events
