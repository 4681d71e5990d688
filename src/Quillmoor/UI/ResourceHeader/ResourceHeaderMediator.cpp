/*
 * Forwards resource-header calls to whichever presenter the container resolves at that moment.
 * Awaitable calls first go through WaitForHeader and then run the same operation on the header it
 * returns, while the synchronous lookups use TryGetHeader and answer null or false when there is
 * none. After a wait the coroutines use only their own locals and parameters, because the mediator
 * may be gone by then.
 */
#include "Quillmoor/UI/ResourceHeader/ResourceHeaderMediator.h"

#include <utility>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Di/Container.h"
#include "Quillmoor/UI/ResourceHeaderPresenter.h"

namespace Tarnwick::Quillmoor::UI {

using Platform::Async::CancellationToken;
using Platform::Async::Task;

const std::vector<std::string> ResourceHeaderMediator::DefaultHeaderConfig{"experience", "energy", "money",
                                                                           "gems"};

// The container must already be owned by a shared_ptr, or weak_from_this yields a pointer that
// never locks and no header is found. A null context token is replaced by a default one.
ResourceHeaderMediator::ResourceHeaderMediator(Platform::Di::Container& container,
                                               std::shared_ptr<CancellationToken> contextToken)
    : container_(container.weak_from_this()),
      contextToken_(contextToken ? *contextToken : CancellationToken()) {}

std::shared_ptr<ResourceHeaderPresenter> ResourceHeaderMediator::TryGetHeader() const {
    const auto container = container_.lock();
    return container ? container->TryResolve<ResourceHeaderPresenter>() : nullptr;
}

Task<std::shared_ptr<ResourceHeaderPresenter>> ResourceHeaderMediator::WaitForHeader(
    CancellationToken ct) const {
    // Copies: the mediator may go with its context while this waits.
    const auto container = container_;
    // A local of the coroutine, so the link between both tokens lasts for the whole wait.
    auto linked = Platform::Async::CancellationTokenSource::CreateLinkedTokenSource(contextToken_, ct);
    const CancellationToken token = linked.Token();
    while (true) {
        // Checked before the lookup, so a token that is already cancelled ends the call even when
        // the header is bound.
        token.ThrowIfCancellationRequested();
        // Locked anew on each pass and released before the await, so waiting does not keep the
        // container alive.
        if (const auto owner = container.lock()) {
            if (auto header = owner->TryResolve<ResourceHeaderPresenter>()) {
                co_return header;
            }
        }
        co_await Platform::Async::NextFrame(Platform::Async::FramePhase::Update, token);
    }
}

Task<IResourcePresenter*> ResourceHeaderMediator::AddResource(
    Platform::Engine::GameObject& resourceTemplate) {
    return AddResource(resourceTemplate, {});
}

// The template is held by reference, so it has to stay alive until the task ends, possibly many
// frames later.
Task<IResourcePresenter*> ResourceHeaderMediator::AddResource(Platform::Engine::GameObject& resourceTemplate,
                                                              CancellationToken ct) {
    const auto header = co_await WaitForHeader(ct);
    co_return co_await header->AddResource(resourceTemplate);
}

Task<> ResourceHeaderMediator::PresentResources(std::vector<std::string> resourceIds) {
    return PresentResources(std::move(resourceIds), {});
}

Task<> ResourceHeaderMediator::PresentResources(std::vector<std::string> resourceIds, CancellationToken ct) {
    const auto header = co_await WaitForHeader(ct);
    co_await header->PresentResources(std::move(resourceIds));
}

void ResourceHeaderMediator::BringResourceHeaderInFront(Task<> task) {
    if (const auto header = TryGetHeader()) {
        header->BringResourceHeaderInFront(std::move(task));
        return;
    }
    // The lambda captures nothing and takes the wait and the task as parameters, which the
    // coroutine frame owns. Captures would be destroyed with the temporary lambda while the
    // coroutine was still suspended.
    Platform::Async::Forget([](Task<std::shared_ptr<ResourceHeaderPresenter>> wait, Task<> work) -> Task<> {
        const auto header = co_await wait;
        header->BringResourceHeaderInFront(std::move(work));
    }(WaitForHeader({}), std::move(task)));
}

Task<IResourcePresenter*> ResourceHeaderMediator::GetResourcePresenterAsync(const std::string& id) {
    return GetResourcePresenterAsync(id, {});
}

// Takes the id by value so that the coroutine keeps its own copy across the wait; the overload
// above accepts a reference and copies it here.
Task<IResourcePresenter*> ResourceHeaderMediator::GetResourcePresenterAsync(std::string id,
                                                                            CancellationToken ct) {
    const auto header = co_await WaitForHeader(ct);
    co_return co_await header->GetResourcePresenterAsync(id);
}

IResourcePresenter* ResourceHeaderMediator::GetResourcePresenter(const std::string& id) {
    const auto header = TryGetHeader();
    return header ? header->GetResourcePresenter(id) : nullptr;
}

bool ResourceHeaderMediator::TryGetResourcePresenter(const std::string& id, IResourcePresenter*& presenter) {
    // Cleared first, so the caller gets null and not a stale pointer when there is no header.
    presenter = nullptr;
    const auto header = TryGetHeader();
    return header && header->TryGetResourcePresenter(id, presenter);
}

}  // namespace Tarnwick::Quillmoor::UI
