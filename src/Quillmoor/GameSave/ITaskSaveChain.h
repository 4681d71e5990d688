/*
 * Read-only view of one accepted chain, pairing its ID with its accepted flag so that callers
 * holding this interface have no setter.
 */
#pragma once

#include <string>

namespace Tarnwick::Quillmoor::GameSave {

// What features read of one accepted task chain.
class ITaskSaveChain {
public:
    virtual ~ITaskSaveChain() = default;

    [[nodiscard]] virtual const std::string& TaskChainID() const = 0;
    [[nodiscard]] virtual bool IsAccepted() const = 0;

protected:
    // Protected, so copying or assigning through an interface reference, which would drop the
    // derived part, does not compile outside the hierarchy.
    ITaskSaveChain() = default;
    ITaskSaveChain(const ITaskSaveChain&) = default;
    ITaskSaveChain& operator=(const ITaskSaveChain&) = default;
    ITaskSaveChain(ITaskSaveChain&&) = default;
    ITaskSaveChain& operator=(ITaskSaveChain&&) = default;
};

}  // namespace Tarnwick::Quillmoor::GameSave
