/*
 * Pairs a chain's ID with a flag that says whether it is accepted now. The record outlives the
 * flag, so finding a chain in the save does not mean that it is accepted; callers have to ask for
 * the flag as well.
 */
#pragma once

#include <string>
#include <utility>

#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/GameSave/ITaskSaveChain.h"

namespace Tarnwick::Quillmoor::GameSave {

// A task chain the player has accepted at some point; discarding the chain only clears the flag.
class TaskSaveChain : public ITaskSaveChain {
public:
    // Leaves an empty ID and a cleared flag, to be filled in through the setters or the JSON
    // contract.
    TaskSaveChain() = default;
    TaskSaveChain(std::string taskChainID, bool isAccepted)
        : taskChainID_(std::move(taskChainID)), isAccepted_(isAccepted) {}

    [[nodiscard]] const std::string& TaskChainID() const override { return taskChainID_; }
    void SetTaskChainID(std::string value) { taskChainID_ = std::move(value); }
    [[nodiscard]] bool IsAccepted() const override { return isAccepted_; }
    void SetIsAccepted(bool value) { isAccepted_ = value; }

    static const Platform::Json::ClassContract<TaskSaveChain>& JsonContract();

private:
    std::string taskChainID_;
    bool isAccepted_ = false;
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::GameSave
