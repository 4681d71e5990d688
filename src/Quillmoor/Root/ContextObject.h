#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Core/IDisposable.h"

namespace Platform::Di {
class Container;
class Kernel;
}  // namespace Platform::Di

namespace Tarnwick::Quillmoor::Root {

// One dependency-injection context built in code: a container, the cancellation source of everything that
// runs in it, its child contexts and the kernel that initialises and disposes what it binds.
//
// A child's container has the parent's as its parent (it sees the parent's bindings, never the reverse)
// and its source is linked to the parent's token. Each container binds its own ContextObject and its own
// token. The container hands out this object without owning it, so whoever made the context keeps it
// alive: the bootstrap keeps the application context, a parent keeps its children.
class ContextObject final : public Platform::IDisposable, public std::enable_shared_from_this<ContextObject> {
    struct Token {};

public:
    using InstallAction = std::function<void(Platform::Di::Container&)>;
    using Parent = Tarnwick::Common::Option<std::shared_ptr<ContextObject>>;

    // A new context; without a parent it is a root. A child is appended to its parent's children.
    static std::shared_ptr<ContextObject> Create(const Parent& parent);
    // Create, the base bindings, the install action, the non-lazy bindings, the kernel and its
    // initialisation, in that order. The caller resolves and starts the controller.
    static std::shared_ptr<ContextObject> CreateAndInitializeWithMethod(const InstallAction& installAction,
                                                                        const Parent& parent);

    ContextObject(Token, const Parent& parent);
    ContextObject(const ContextObject&) = delete;
    ContextObject& operator=(const ContextObject&) = delete;
    ~ContextObject() override;

    [[nodiscard]] const std::shared_ptr<Platform::Di::Container>& Container() const { return container_; }
    [[nodiscard]] const std::vector<std::shared_ptr<ContextObject>>& ChildContexts() const {
        return childContexts_;
    }
    [[nodiscard]] Platform::Async::CancellationToken CancellationToken() const;

    // The bindings every context has: the kernel, this context and its token.
    void InstallBindings();
    // Disposes every child in creation order, then forgets them all. A child whose disposal fails is
    // logged and the others are still disposed; the first failure is rethrown once the list is clear.
    void DisposeChildContexts();
    // The subtree first, then this context's source is cancelled and disposed, then the kernel disposes
    // and late-disposes what the container binds. Every step runs even if an earlier one failed; the first
    // failure is rethrown at the end.
    void Dispose() override;

private:
    Platform::Async::CancellationTokenSource cancellationTokenSource_;
    std::vector<std::shared_ptr<ContextObject>> childContexts_;
    std::shared_ptr<Platform::Di::Container> container_;
    std::shared_ptr<Platform::Di::Kernel> kernel_;
};

}  // namespace Tarnwick::Quillmoor::Root
