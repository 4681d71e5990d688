#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>

#include "Platform/Async/CancellationToken.h"

namespace Platform::Async {

// Owns a cancellation signal and hands out tokens for it. Move-only; destroying or disposing the source
// drops the callbacks still registered on its tokens (they can no longer fire) and, for a linked source,
// its registrations on the parent tokens. Main thread only.
class CancellationTokenSource {
public:
    CancellationTokenSource();
    CancellationTokenSource(CancellationTokenSource&& other) noexcept;
    CancellationTokenSource& operator=(CancellationTokenSource&& other) noexcept;
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;
    ~CancellationTokenSource();

    // A source canceled as soon as any of the given tokens is (at once if one already is).
    static CancellationTokenSource CreateLinkedTokenSource(std::initializer_list<CancellationToken> tokens);
    template <class... Tokens>
    static CancellationTokenSource CreateLinkedTokenSource(const CancellationToken& first,
                                                           const Tokens&... rest) {
        return CreateLinkedTokenSource({first, rest...});
    }

    [[nodiscard]] CancellationToken Token() const;
    [[nodiscard]] bool IsCancellationRequested() const;

    // Runs every registered callback once, in registration order. A callback that throws does not stop the
    // others; the first exception is rethrown afterwards. Canceling twice, or after Dispose, does nothing.
    void Cancel();
    void Dispose();
    [[nodiscard]] bool IsDisposed() const;

    // Callbacks still waiting on this source's tokens.
    [[nodiscard]] std::size_t RegistrationCount() const;

private:
    std::shared_ptr<detail::CancellationState> state_;
};

}  // namespace Platform::Async
