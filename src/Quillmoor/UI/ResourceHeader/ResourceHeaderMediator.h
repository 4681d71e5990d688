#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/UI/IResourceHeader.h"

namespace Platform::Di {
class Container;
}

namespace Tarnwick::Quillmoor::UI {

class ResourceHeaderPresenter;

// Lets services reach the scene's resource header without holding it: each operation looks the header up
// in the game context, and the awaitable ones wait a frame at a time until the scene has bound it. A wait
// ends cancelled when the game context goes (a restart) or the caller's token fires.
class ResourceHeaderMediator : public IResourceHeader {
public:
    using Inject = Platform::Di::Inject<Platform::Di::Container, Platform::Async::CancellationToken>;
    using Interfaces = Platform::Di::Interfaces<IResourceHeader>;

    // The header's own content, left to right.
    static const std::vector<std::string> DefaultHeaderConfig;

    ResourceHeaderMediator(Platform::Di::Container& container,
                           std::shared_ptr<Platform::Async::CancellationToken> contextToken);

    Platform::Async::Task<IResourcePresenter*> AddResource(
        Platform::Engine::GameObject& resourceTemplate) override;
    Platform::Async::Task<> PresentResources(std::vector<std::string> resourceIds) override;
    void BringResourceHeaderInFront(Platform::Async::Task<> task) override;
    Platform::Async::Task<IResourcePresenter*> GetResourcePresenterAsync(const std::string& id) override;
    IResourcePresenter* GetResourcePresenter(const std::string& id) override;
    bool TryGetResourcePresenter(const std::string& id, IResourcePresenter*& presenter) override;

    // The same waits, also ended by the caller's token.
    Platform::Async::Task<IResourcePresenter*> AddResource(Platform::Engine::GameObject& resourceTemplate,
                                                           Platform::Async::CancellationToken ct);
    Platform::Async::Task<> PresentResources(std::vector<std::string> resourceIds,
                                             Platform::Async::CancellationToken ct);
    Platform::Async::Task<IResourcePresenter*> GetResourcePresenterAsync(
        std::string id, Platform::Async::CancellationToken ct);

private:
    [[nodiscard]] std::shared_ptr<ResourceHeaderPresenter> TryGetHeader() const;
    // The header once bound; cancelled when either token fires first.
    [[nodiscard]] Platform::Async::Task<std::shared_ptr<ResourceHeaderPresenter>> WaitForHeader(
        Platform::Async::CancellationToken ct) const;

    // Weak: the container owns the mediator.
    std::weak_ptr<Platform::Di::Container> container_;
    Platform::Async::CancellationToken contextToken_;
};

}  // namespace Tarnwick::Quillmoor::UI
