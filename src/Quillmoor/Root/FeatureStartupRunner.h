/*
 * Adapts a feature's step to the runner interface: Initialize registers the object with the game
 * context's controller, whose start later awaits Run, which hands back the step's own task, so a
 * failure in the step reaches the controller unchanged.
 */
#pragma once

#include <memory>
#include <utility>

#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Root/IContextStartupRunner.h"
#include "Quillmoor/Root/IGameContextController.h"

namespace Tarnwick::Quillmoor::Root {

// Joins a feature's start-up step (`TStep`, with `Run(ct)`) to the game context's start-up runners, since a
// feature cannot name the context it runs in.
template <class TStep>
class FeatureStartupRunner final : public IContextStartupRunner,
                                   public Platform::Di::IInitializable,
                                   public std::enable_shared_from_this<FeatureStartupRunner<TStep>> {
public:
    using Inject = Platform::Di::Inject<IGameContextController, TStep>;
    using Interfaces = Platform::Di::Interfaces<IContextStartupRunner>;

    FeatureStartupRunner(std::shared_ptr<IGameContextController> gameContextController,
                         std::shared_ptr<TStep> step)
        : gameContextController_(std::move(gameContextController)), step_(std::move(step)) {}

    // The object must already be owned by a shared_ptr, or shared_from_this throws. Initialize has
    // to run before the controller starts its walk, because RunAll copies the list at the moment
    // it is called.
    void Initialize() override { gameContextController_->RegisterStartupRunner(this->shared_from_this()); }
    Platform::Async::Task<> Run(Platform::Async::CancellationToken ct) override {
        return step_->Run(std::move(ct));
    }

private:
    std::shared_ptr<IGameContextController> gameContextController_;
    std::shared_ptr<TStep> step_;
};

}  // namespace Tarnwick::Quillmoor::Root
