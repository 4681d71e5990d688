#pragma once

#include <vector>

#include "Platform/Reactive/CollectionEvents.h"
#include "Platform/Reactive/Observable.h"
#include "Platform/Reactive/Unit.h"

namespace Platform::Reactive {

// A list that tells what happens to it. Each change is told after it is made, so the list already shows
// it; the count change (when the count changed) follows the change's own event.
template <class T>
class IReadOnlyReactiveCollection {
public:
    virtual ~IReadOnlyReactiveCollection() = default;

    [[nodiscard]] virtual const std::vector<T>& Items() const = 0;
    [[nodiscard]] int Count() const { return static_cast<int>(Items().size()); }
    [[nodiscard]] const T& operator[](int index) const { return Items().at(static_cast<std::size_t>(index)); }
    [[nodiscard]] auto begin() const { return Items().begin(); }
    [[nodiscard]] auto end() const { return Items().end(); }

    [[nodiscard]] virtual Observable<CollectionAddEvent<T>> ObserveAdd() const = 0;
    [[nodiscard]] virtual Observable<CollectionRemoveEvent<T>> ObserveRemove() const = 0;
    [[nodiscard]] virtual Observable<CollectionMoveEvent<T>> ObserveMove() const = 0;
    [[nodiscard]] virtual Observable<CollectionReplaceEvent<T>> ObserveReplace() const = 0;
    [[nodiscard]] virtual Observable<Unit> ObserveReset() const = 0;
    // With `notifyCurrentCount` a subscriber first hears the count at the time it subscribes.
    [[nodiscard]] virtual Observable<int> ObserveCountChanged(bool notifyCurrentCount = false) const = 0;
};

}  // namespace Platform::Reactive
