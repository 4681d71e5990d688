/*
 * Creates a context with its container and cancellation source, fills it with bindings,
 * initialises it through a kernel and later takes it down. The parent decides how both parts are
 * made: linked to the parent's when there is one, independent otherwise. Ownership runs downwards,
 * since a parent keeps its children in a list and a child stores no pointer back. Disposal goes
 * through the children before the context's own parts and saves the first failure until the end.
 */
#include "Quillmoor/Root/ContextObject.h"

#include <exception>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/Kernel.h"

namespace Tarnwick::Quillmoor::Root {

namespace {

using Platform::Async::CancellationTokenSource;

// Linking makes a cancelled parent cancel its children, while cancelling a child leaves the parent
// running.
CancellationTokenSource MakeSource(const ContextObject::Parent& parent) {
    return parent.Match(
        [](const std::shared_ptr<ContextObject>& context) {
            return CancellationTokenSource::CreateLinkedTokenSource(context->CancellationToken());
        },
        [] { return CancellationTokenSource(); });
}

std::shared_ptr<Platform::Di::Container> MakeContainer(const ContextObject::Parent& parent) {
    return parent.Match(
        [](const std::shared_ptr<ContextObject>& context) {
            return context->Container()->CreateSubContainer();
        },
        [] { return Platform::Di::Container::Create(); });
}

// Runs one disposal step and keeps its failure, so that the later steps still run.
template <class F>
void RunStep(std::exception_ptr& first, F&& step) {
    try {
        step();
    } catch (...) {
        if (!first) {
            first = std::current_exception();
        }
    }
}

}  // namespace

// The Token argument is a private type, which lets make_shared use a public constructor while
// outside code still has to come through here. A child joins its parent's list at once, so it
// stays there even if a later setup step throws.
std::shared_ptr<ContextObject> ContextObject::Create(const Parent& parent) {
    auto context = std::make_shared<ContextObject>(Token{}, parent);
    parent.MatchSome(
        [&](const std::shared_ptr<ContextObject>& owner) { owner->childContexts_.push_back(context); });
    return context;
}

std::shared_ptr<ContextObject> ContextObject::CreateAndInitializeWithMethod(
    const InstallAction& installAction, const Parent& parent) {
    auto context = Create(parent);
    context->InstallBindings();
    if (installAction) {
        installAction(*context->container_);
    }
    // Runs after the install action so that the roots can use everything it bound; the kernel is
    // resolved and initialised only after that.
    context->container_->ResolveRoots();
    context->kernel_ = context->container_->Resolve<Platform::Di::Kernel>();
    context->kernel_->Initialize();
    return context;
}

ContextObject::ContextObject(Token, const Parent& parent)
    : cancellationTokenSource_(MakeSource(parent)), container_(MakeContainer(parent)) {}

// Destruction alone runs none of the disposal steps; an owner that needs them must call Dispose
// first.
ContextObject::~ContextObject() = default;

Platform::Async::CancellationToken ContextObject::CancellationToken() const {
    return cancellationTokenSource_.Token();
}

void ContextObject::InstallBindings() {
    auto& container = *container_;
    // The kernel is the container's initialise and dispose phases; a child sees its parent's binding and
    // holds its own copy of it, so each context gets its own kernel. Nothing runs a per-frame phase.
    if (!container.HasBinding<Platform::Di::Kernel>()) {
        container.Bind<Platform::Di::Kernel>().AsSingle().CopyIntoAllSubContainers();
    }
    // Bound without ownership because the context owns the container; an owning pointer here would
    // form a cycle that keeps both alive.
    container.Bind<ContextObject>().FromInstance(Platform::Di::NonOwning(this));
    const auto token = cancellationTokenSource_.Token();
    if (container.HasBinding<Platform::Async::CancellationToken>()) {
        // When a token binding is already visible it is replaced, so code in this context receives
        // this context's token.
        container.Rebind<Platform::Async::CancellationToken>().FromInstance(token);
    } else {
        container.Bind<Platform::Async::CancellationToken>().FromInstance(token);
    }
}

void ContextObject::DisposeChildContexts() {
    // Taken out first so that a child failing leaves no half-disposed entry behind for the next restart.
    auto children = std::exchange(childContexts_, {});
    std::exception_ptr first;
    for (const auto& child : children) {
        try {
            child->Dispose();
        } catch (...) {
            TWDebug::LogException(std::current_exception());
            if (!first) {
                first = std::current_exception();
            }
        }
    }
    if (first) {
        std::rethrow_exception(first);
    }
}

void ContextObject::Dispose() {
    std::exception_ptr first;
    RunStep(first, [&] { DisposeChildContexts(); });
    RunStep(first, [&] { cancellationTokenSource_.Cancel(); });
    RunStep(first, [&] { cancellationTokenSource_.Dispose(); });
    // The kernel is null for a context made with Create alone, or when setup failed before
    // resolving it.
    if (kernel_) {
        RunStep(first, [&] { kernel_->Dispose(); });
    }
    if (first) {
        std::rethrow_exception(first);
    }
}

}  // namespace Tarnwick::Quillmoor::Root
