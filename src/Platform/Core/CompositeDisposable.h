#pragma once

#include <cstddef>
#include <memory>
#include <variant>
#include <vector>

#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"

namespace Platform {

// Owns a group of subscriptions and disposables and releases them together, in the order added.
// Anything added after Dispose() is released at once. Destruction disposes too.
class CompositeDisposable final : public IDisposable {
public:
    CompositeDisposable() = default;
    CompositeDisposable(CompositeDisposable&&) noexcept = default;
    CompositeDisposable& operator=(CompositeDisposable&& other) noexcept;
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;
    ~CompositeDisposable() override;

    void Add(Subscription subscription);
    void Add(std::shared_ptr<IDisposable> disposable);

    // Releases everything held; later additions are released at once.
    void Dispose() override;
    // Releases everything held but keeps accepting new items.
    void Clear();

    [[nodiscard]] bool IsDisposed() const { return disposed_; }
    [[nodiscard]] std::size_t Count() const { return items_.size(); }

private:
    using Item = std::variant<Subscription, std::shared_ptr<IDisposable>>;
    static void Release(Item& item);
    void ReleaseAll();

    std::vector<Item> items_;
    bool disposed_ = false;
};

}  // namespace Platform
