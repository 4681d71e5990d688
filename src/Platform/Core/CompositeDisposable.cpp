/*
 * Keeps all items in one vector, and Dispose, Clear, move assignment and destruction all empty it
 * through ReleaseAll. The disposed_ flag only decides whether Add stores an item or releases it at
 * once.
 */
#include "Platform/Core/CompositeDisposable.h"

#include <utility>

namespace Platform {

// Releases the current items before taking the other's, whose disposed state moves along; the
// source ends up empty and accepting items again. The self-check keeps an assignment to itself
// from releasing everything.
CompositeDisposable& CompositeDisposable::operator=(CompositeDisposable&& other) noexcept {
    if (this != &other) {
        ReleaseAll();
        items_ = std::move(other.items_);
        other.items_.clear();
        disposed_ = std::exchange(other.disposed_, false);
    }
    return *this;
}

CompositeDisposable::~CompositeDisposable() {
    ReleaseAll();
}

void CompositeDisposable::Add(Subscription subscription) {
    if (disposed_) {
        subscription.Dispose();
        return;
    }
    items_.emplace_back(std::move(subscription));
}

void CompositeDisposable::Add(std::shared_ptr<IDisposable> disposable) {
    if (!disposable) {
        return;
    }
    if (disposed_) {
        disposable->Dispose();
        return;
    }
    items_.emplace_back(std::move(disposable));
}

void CompositeDisposable::Dispose() {
    // Set before releasing, so an item added by a release callback is disposed in Add instead of
    // staying in the list.
    disposed_ = true;
    ReleaseAll();
}

void CompositeDisposable::Clear() {
    ReleaseAll();
}

void CompositeDisposable::Release(Item& item) {
    if (auto* subscription = std::get_if<Subscription>(&item)) {
        subscription->Dispose();
    } else if (auto& disposable = std::get<std::shared_ptr<IDisposable>>(item)) {
        disposable->Dispose();
    }
}

void CompositeDisposable::ReleaseAll() {
    // Take the list first: a release may add to or dispose this composite again.
    std::vector<Item> items = std::exchange(items_, {});
    for (Item& item : items) {
        Release(item);
    }
}

}  // namespace Platform
