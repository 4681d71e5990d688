/*
 * Mirrors a reactive collection as child item views: Setup makes a view for each current element,
 * then subscribes handlers that add, move, remove or replace views as the collection changes.
 * Additions go through AddInstance and single removals through TakeOut, which keep the list of
 * element and handle pairs in step with the scene and use LifetimeManager to make and destroy
 * views. One group holds the subscriptions together with a Clear, so disposing that group both
 * stops the following and removes the views. Subclasses supply the default lifetime manager and
 * may override the handlers.
 */
#pragma once

#include <algorithm>
#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Common/Logging/TWDebug.h"
#include "Platform/Core/CompositeDisposable.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Reactive/AddTo.h"
#include "Platform/Reactive/IReadOnlyReactiveCollection.h"
#include "Platform/Reactive/Observable.h"
#include "Platform/Reactive/Subject.h"
#include "Quillmoor/UI/Common/ReactiveUtilities/IEventContext.h"
#include "Quillmoor/UI/Common/ReactiveUtilities/IItemLifetimeManager.h"
#include "Quillmoor/UI/Common/ReactiveUtilities/ItemLifetimeManagerBaseComponent.h"
#include "Quillmoor/UI/Common/ReactiveUtilities/RoleChoice.h"

namespace Tarnwick::Quillmoor::UI::ReactiveUtilities {

// Keeps one child item view per element of a reactive collection and follows its changes. Elements are
// told apart by their own ==; an element can have one item view only.
template <class TContext, class THandle>
class ReactiveCollectionViewBase : public Platform::Engine::Component, public Platform::IDisposable {
public:
    using LifetimeManagerType = IItemLifetimeManager<TContext, THandle>;

    // The element and the handle of its item view, in the order the streams tell them.
    struct EventContext final : IEventContext<TContext, THandle> {
        EventContext(std::shared_ptr<THandle> handle, TContext context)
            : handle_(std::move(handle)), context_(std::move(context)) {}
        [[nodiscard]] const TContext& Context() const override { return context_; }
        [[nodiscard]] const std::shared_ptr<THandle>& Handle() const override { return handle_; }

    private:
        // Shared, so a kept event keeps the handle alive even after its item view is destroyed.
        std::shared_ptr<THandle> handle_;
        TContext context_;
    };

    // The default lifetime manager's template (the other roles may ignore it).
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> Template;
    Platform::Engine::ObjectRef<ItemLifetimeManagerBaseComponent<TContext, THandle>> LifetimeManagerOverride;

    ReactiveCollectionViewBase() = default;
    ReactiveCollectionViewBase(const ReactiveCollectionViewBase&) = default;
    // Nothing may call back into a half-destroyed view: the map is emptied before the subscriptions go.
    ~ReactiveCollectionViewBase() override {
        // With no entries left, the group's Clear finds nothing to do, so it sends no removal
        // events and asks for no lifetime manager, whose creation is pure virtual at this level.
        if (state_->activeSubscriptions) {
            state_->handles.clear();
            state_->activeSubscriptions->Dispose();
        }
    }

    // Starts over from the collection's current contents and follows its changes until the returned
    // group is disposed, Setup runs again, the view is disposed or destroyed; each of those removes every
    // item view. The collection must outlive the subscriptions.
    std::shared_ptr<Platform::IDisposable> Setup(
        const Platform::Reactive::IReadOnlyReactiveCollection<TContext>& collection) {
        // The old group goes first, since its Clear empties the list; otherwise elements present
        // in both collections would be refused as duplicates.
        if (state_->activeSubscriptions) {
            state_->activeSubscriptions->Dispose();
        }
        // Runs before the subscriptions exist, so these elements come through here and not as add
        // events. A collection of A, B, C gives sibling indexes 0, 1, 2.
        for (int index = 0; index < collection.Count(); ++index) {
            AddInstance(collection[index], index);
        }
        auto group = std::make_shared<Platform::CompositeDisposable>();
        // Ties the group to this component. The weak pointer keeps the registration from holding
        // on to groups that a later Setup has replaced.
        Platform::Reactive::AddTo(
            Platform::Subscription([weak = std::weak_ptr<Platform::CompositeDisposable>(group)] {
                if (const auto held = weak.lock()) {
                    held->Dispose();
                }
            }),
            *this);
        group->Add(collection.ObserveAdd().Subscribe([this](const auto& added) { HandleAdd(added); }));
        group->Add(collection.ObserveMove().Subscribe([this](const auto& moved) { HandleMove(moved); }));
        group->Add(
            collection.ObserveRemove().Subscribe([this](const auto& removed) { HandleRemove(removed); }));
        group->Add(
            collection.ObserveReplace().Subscribe([this](const auto& replaced) { HandleReplace(replaced); }));
        group->Add(collection.ObserveReset().Subscribe([this](const auto& /*unit*/) { HandleReset(); }));
        group->Add(collection.ObserveCountChanged().Subscribe(
            [this](const int& count) { HandleCountChanged(count); }));
        // Makes disposal of the group remove the item views too; ending the subscriptions alone
        // would leave them in the scene.
        group->Add(Platform::Subscription([this] { Clear(); }));
        state_->activeSubscriptions = group;
        return group;
    }

    // One event per item view made after the subscription; empty once the view is disposed.
    [[nodiscard]] Platform::Reactive::Observable<EventContext> ObserveContextCreated() {
        if (state_->disposed) {
            return {};
        }
        if (!state_->created) {
            state_->created = std::make_unique<Platform::Reactive::Subject<EventContext>>();
        }
        return state_->created->AsObservable();
    }
    // One event per item view removed; stays open after Dispose, which removes the views.
    [[nodiscard]] Platform::Reactive::Observable<EventContext> ObserveContextDisposed() {
        if (state_->disposed) {
            return {};
        }
        if (!state_->disposedStream) {
            state_->disposedStream = std::make_unique<Platform::Reactive::Subject<EventContext>>();
        }
        return state_->disposedStream->AsObservable();
    }

    void Dispose() override {
        // Set first, so a stream requested from a callback during disposal is already empty. The
        // created stream completes before the group goes, while the removal stream can still
        // report the views that Clear takes out.
        state_->disposed = true;
        if (state_->created) {
            state_->created->OnCompleted();
        }
        if (state_->activeSubscriptions) {
            state_->activeSubscriptions->Dispose();
        }
    }
    [[nodiscard]] virtual bool IsDisposed() const { return state_->disposed; }

    [[nodiscard]] virtual LifetimeManagerType& LifetimeManager() {
        // The first call settles the choice, so changing LifetimeManagerOverride afterwards has no
        // effect.
        return state_->lifetimeManager.Get(LifetimeManagerOverride.Get(), GetGameObject(),
                                           [this] { return CreateDefaultLifetimeManager(); });
    }

protected:
    [[nodiscard]] virtual std::unique_ptr<LifetimeManagerType> CreateDefaultLifetimeManager() = 0;

    virtual void HandleAdd(const Platform::Reactive::CollectionAddEvent<TContext>& added) {
        AddInstance(added.value, added.index);
    }
    virtual void HandleMove(const Platform::Reactive::CollectionMoveEvent<TContext>& moved) {
        // Finds the view by element, not by old index, and ignores an element without one, such as
        // one whose creation failed.
        if (const auto it = Find(moved.value); it != state_->handles.end()) {
            SetIndex(it->second->SceneObject(), moved.newIndex);
        }
    }
    virtual void HandleRemove(const Platform::Reactive::CollectionRemoveEvent<TContext>& removed) {
        TakeOut(removed.value);
    }
    virtual void HandleReplace(const Platform::Reactive::CollectionReplaceEvent<TContext>& replaced) {
        // The old view goes first. If A is replaced by an equal A, adding first would run into the
        // existing entry and be refused.
        TakeOut(replaced.oldValue);
        AddInstance(replaced.newValue, replaced.index);
    }
    virtual void HandleReset() { Clear(); }
    // A hook for subclasses.
    virtual void HandleCountChanged(int /*count*/) {}
    virtual void SetIndex(Platform::Engine::GameObject* sceneObject, int index) {
        if (sceneObject != nullptr) {
            sceneObject->GetTransform().SetSiblingIndex(index);
        }
    }
    virtual void RemoveInstance(const TContext& context, const std::shared_ptr<THandle>& handle) {
        // Subscribers are told before Destroy is called, so they can still reach the item view
        // through the handle.
        NotifyContextDisposed(context, handle);
        LifetimeManager().Destroy(*handle);
    }
    virtual void NotifyContextCreated(const TContext& context, const std::shared_ptr<THandle>& handle) {
        if (state_->created) {
            state_->created->OnNext(EventContext(handle, context));
        }
    }
    virtual void NotifyContextDisposed(const TContext& context, const std::shared_ptr<THandle>& handle) {
        if (state_->disposedStream) {
            state_->disposedStream->OnNext(EventContext(handle, context));
        }
    }

    void Clear() {
        // The list is emptied before the callbacks run, so a subscriber that changes the
        // collection cannot disturb this loop.
        auto handles = std::exchange(state_->handles, {});
        for (const auto& [context, handle] : handles) {
            RemoveInstance(context, handle);
        }
    }

    void AddInstance(const TContext& context, int index) {
        // A standard exception is logged here and does not reach Setup's loop or the collection's
        // stream. With no template set, for instance, the default item factory throws and the
        // element is left without an entry.
        try {
            std::shared_ptr<THandle> handle = LifetimeManager().Instantiate(context);
            // Checked after Instantiate, so an entry added while Instantiate ran is caught as
            // well.
            if (Find(context) != state_->handles.end()) {
                // The element keeps its first view; the one just made must not linger.
                LifetimeManager().Destroy(*handle);
                throw std::invalid_argument("The element already has an item view");
            }
            // Listed and placed before the event goes out, so a subscriber that removes the
            // element at once finds its entry.
            state_->handles.emplace_back(context, handle);
            SetIndex(handle->SceneObject(), index);
            NotifyContextCreated(context, handle);
        } catch (const std::exception& failure) {
            TWDebug::LogException(failure, this);
        }
    }

private:
    using Entry = std::pair<TContext, std::shared_ptr<THandle>>;

    struct State {
        std::shared_ptr<Platform::CompositeDisposable> activeSubscriptions;
        std::unique_ptr<Platform::Reactive::Subject<EventContext>> created;
        std::unique_ptr<Platform::Reactive::Subject<EventContext>> disposedStream;
        // Kept in order of creation, not of display: moving a view changes its sibling index and
        // leaves this list alone.
        std::vector<Entry> handles;
        bool disposed = false;
        Detail::RoleChoice<LifetimeManagerType> lifetimeManager;
    };

    [[nodiscard]] typename std::vector<Entry>::iterator Find(const TContext& context) {
        return std::find_if(state_->handles.begin(), state_->handles.end(),
                            [&](const Entry& entry) { return entry.first == context; });
    }
    void TakeOut(const TContext& context) {
        if (const auto it = Find(context); it != state_->handles.end()) {
            // Moved out and erased before the callbacks, which may change the list and so
            // invalidate the iterator.
            Entry entry = std::move(*it);
            state_->handles.erase(it);
            RemoveInstance(entry.first, entry.second);
        }
    }

    Platform::Engine::RuntimeOnly<State> state_;
};

}  // namespace Tarnwick::Quillmoor::UI::ReactiveUtilities
