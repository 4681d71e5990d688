/*
 * Declares a script command whose lifetime is bound to a registry entry: Initialize adds it, and
 * Dispose or the destructor removes it.
 */
#pragma once

#include "Platform/Core/IDisposable.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Lazy.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

class ITaskController;

// The automation command "accept-chain NAME": the player accepts the task chain NAME.
class AcceptChainCommand final : public Platform::Di::IInitializable, public Platform::IDisposable {
public:
    using Inject = Platform::Di::Inject<Platform::Di::Lazy<ITaskController>>;

    static constexpr const char* CommandName = "accept-chain";

    explicit AcceptChainCommand(Platform::Di::Lazy<ITaskController> taskController);
    ~AcceptChainCommand() override;
    // Not copyable, because the registered handler points at this very object and a copied
    // registered_ would claim an entry the copy never made.
    AcceptChainCommand(const AcceptChainCommand&) = delete;
    AcceptChainCommand& operator=(const AcceptChainCommand&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    Platform::Di::Lazy<ITaskController> taskController_;
    // Set by Initialize and cleared by Dispose.
    bool registered_ = false;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
