/*
 * Keeps a vector together with one subject for each kind of change, all in a State held by
 * shared_ptr. A mutator changes the vector, raises its own event and then, where the size changed,
 * the count event, so observers already see the new contents. The streams handed out are tied
 * weakly to those subjects and do not keep the collection alive. Moving a collection moves the
 * State pointer, so existing subscribers follow the contents to the new owner.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Reactive/IReadOnlyReactiveCollection.h"
#include "Platform/Reactive/Subject.h"

namespace Platform::Reactive {

// A vector whose changes can be watched: add, insert, remove, move, replace and reset (clear), each with
// its indices, plus count changes. An index out of range is a programming error (std::out_of_range).
// Elements are found by their own equality.
template <class T>
class ReactiveCollection final : public IReadOnlyReactiveCollection<T> {
public:
    ReactiveCollection() : state_(std::make_shared<State>()) {}
    explicit ReactiveCollection(std::vector<T> items) : ReactiveCollection() {
        state_->items = std::move(items);
    }
    ReactiveCollection(ReactiveCollection&&) noexcept = default;
    ReactiveCollection& operator=(ReactiveCollection&&) noexcept = default;
    ReactiveCollection(const ReactiveCollection&) = delete;
    ReactiveCollection& operator=(const ReactiveCollection&) = delete;
    ~ReactiveCollection() override = default;

    // The reference is to the live vector, so later changes show through it and may invalidate
    // iterators taken from it.
    [[nodiscard]] const std::vector<T>& Items() const override { return Get().items; }

    void Add(T value) { Insert(this->Count(), std::move(value)); }

    void Insert(int index, T value) {
        // Here auto copies the shared_ptr out of the returned reference; the copy keeps the State
        // alive if an observer destroys the collection during an event. The other mutators do the
        // same.
        const auto state = Shared();
        // The limit is size + 1 because inserting at the end is allowed: with 3 elements 0 to 3
        // pass and 4 throws.
        CheckIndex(index, static_cast<int>(state->items.size()) + 1, "Insert");
        // The vector gets a copy, because the event on the next line takes the value itself by
        // move.
        state->items.insert(state->items.begin() + index, value);
        state->add.OnNext(CollectionAddEvent<T>{index, std::move(value)});
        state->countChanged.OnNext(static_cast<int>(state->items.size()));
    }

    // Removes the first element equal to `value`; false when there is none.
    bool Remove(const T& value) {
        const auto& items = Get().items;
        const auto it = std::find(items.begin(), items.end(), value);
        if (it == items.end()) {
            return false;
        }
        // Only the index is used from here on, so the argument may refer to an element of this
        // very collection. Removing 7 from {4, 7, 7} takes index 1 and leaves {4, 7}.
        RemoveAt(static_cast<int>(it - items.begin()));
        return true;
    }

    void RemoveAt(int index) {
        const auto state = Shared();
        CheckIndex(index, static_cast<int>(state->items.size()), "RemoveAt");
        // Taken out before the erase so that the event can hand over the removed element.
        T removed = std::move(state->items[static_cast<std::size_t>(index)]);
        state->items.erase(state->items.begin() + index);
        state->remove.OnNext(CollectionRemoveEvent<T>{index, std::move(removed)});
        state->countChanged.OnNext(static_cast<int>(state->items.size()));
    }

    void Move(int oldIndex, int newIndex) {
        const auto state = Shared();
        const int count = static_cast<int>(state->items.size());
        CheckIndex(oldIndex, count, "Move");
        CheckIndex(newIndex, count, "Move");
        T value = std::move(state->items[static_cast<std::size_t>(oldIndex)]);
        state->items.erase(state->items.begin() + oldIndex);
        // The new index counts positions after the removal, so the element ends up exactly there:
        // moving 0 to 2 in {A, B, C, D} gives {B, C, D} and then {B, C, A, D}. The size is
        // unchanged, hence no count event.
        state->items.insert(state->items.begin() + newIndex, value);
        state->move.OnNext(CollectionMoveEvent<T>{oldIndex, newIndex, std::move(value)});
    }

    // Replaces the element at `index`.
    void SetItem(int index, T value) {
        const auto state = Shared();
        CheckIndex(index, static_cast<int>(state->items.size()), "SetItem");
        // The old element is not compared with the new one, so writing an equal value still raises
        // a replace event.
        T old = std::exchange(state->items[static_cast<std::size_t>(index)], value);
        state->replace.OnNext(CollectionReplaceEvent<T>{index, std::move(old), std::move(value)});
    }

    // Empties the list with one reset event.
    void Clear() {
        const auto state = Shared();
        // Must be read before clearing. Clearing an empty collection still raises reset, but no
        // count event.
        const bool hadItems = !state->items.empty();
        state->items.clear();
        state->reset.OnNext(Unit{});
        if (hadItems) {
            state->countChanged.OnNext(0);
        }
    }

    [[nodiscard]] int IndexOf(const T& value) const {
        const auto& items = Get().items;
        const auto it = std::find(items.begin(), items.end(), value);
        return it == items.end() ? -1 : static_cast<int>(it - items.begin());
    }
    [[nodiscard]] bool Contains(const T& value) const { return IndexOf(value) >= 0; }

    [[nodiscard]] Observable<CollectionAddEvent<T>> ObserveAdd() const override {
        return Get().add.AsObservable();
    }
    [[nodiscard]] Observable<CollectionRemoveEvent<T>> ObserveRemove() const override {
        return Get().remove.AsObservable();
    }
    [[nodiscard]] Observable<CollectionMoveEvent<T>> ObserveMove() const override {
        return Get().move.AsObservable();
    }
    [[nodiscard]] Observable<CollectionReplaceEvent<T>> ObserveReplace() const override {
        return Get().replace.AsObservable();
    }
    [[nodiscard]] Observable<Unit> ObserveReset() const override { return Get().reset.AsObservable(); }
    [[nodiscard]] Observable<int> ObserveCountChanged(bool notifyCurrentCount = false) const override {
        Observable<int> changes = Get().countChanged.AsObservable();
        if (!notifyCurrentCount) {
            return changes;
        }
        // The count is read when somebody subscribes, not when this method is called: with 3
        // elements the observer hears 3 first and 4 after the next Add. If the collection is gone
        // by then, the count is skipped and the inner stream completes the observer at once.
        return Observable<int>([weak = std::weak_ptr<State>(Shared()), changes](Observer<int> observer) {
            if (const auto state = weak.lock()) {
                observer.OnNext(static_cast<int>(state->items.size()));
            }
            return changes.Subscribe(std::move(observer));
        });
    }

    // Completes every stream of the collection.
    void Dispose() {
        // The elements stay and can still be edited; the stopped subjects drop the events.
        const auto state = Shared();
        state->add.OnCompleted();
        state->remove.OnCompleted();
        state->move.OnCompleted();
        state->replace.OnCompleted();
        state->reset.OnCompleted();
        state->countChanged.OnCompleted();
    }

private:
    struct State {
        std::vector<T> items;
        Subject<CollectionAddEvent<T>> add;
        Subject<CollectionRemoveEvent<T>> remove;
        Subject<CollectionMoveEvent<T>> move;
        Subject<CollectionReplaceEvent<T>> replace;
        Subject<Unit> reset;
        Subject<int> countChanged;
    };

    // The limit is exclusive: RemoveAt(3) on 3 elements throws with "ReactiveCollection::RemoveAt:
    // index 3 outside 0..2".
    static void CheckIndex(int index, int limit, const char* operation) {
        if (index < 0 || index >= limit) {
            throw std::out_of_range(std::string("ReactiveCollection::") + operation + ": index " +
                                    std::to_string(index) + " outside 0.." + std::to_string(limit - 1));
        }
    }

    // A moved-from collection starts over empty.
    const std::shared_ptr<State>& Shared() const {
        if (!state_) {
            state_ = std::make_shared<State>();
        }
        return state_;
    }
    State& Get() const { return *Shared(); }

    // Mutable so that const readers, too, can create a new State after a move.
    mutable std::shared_ptr<State> state_;
};

}  // namespace Platform::Reactive
