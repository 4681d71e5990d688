#pragma once

#include <cstdint>
#include <string>

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

// A task's identity, where nothing else of it is needed.
class ITaskData {
public:
    virtual ~ITaskData() = default;

    [[nodiscard]] virtual std::string ID() const = 0;
    // The chain's name.
    [[nodiscard]] virtual const std::string& Type() const = 0;
    [[nodiscard]] virtual int32_t Level() const = 0;

protected:
    ITaskData() = default;
    ITaskData(const ITaskData&) = default;
    ITaskData& operator=(const ITaskData&) = default;
    ITaskData(ITaskData&&) = default;
    ITaskData& operator=(ITaskData&&) = default;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
