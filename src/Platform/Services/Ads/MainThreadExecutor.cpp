/*
 * Defers each action through a forgotten task that waits for the next frame, so the caller has
 * returned before its action runs.
 */
#include "Platform/Services/Ads/MainThreadExecutor.h"

#include <utility>

#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Async/Task.h"

namespace Platform::Services::Ads {
namespace {

Async::Task<> RunNextFrame(std::function<void()> action) {
    co_await Async::NextFrame();
    action();
}

}  // namespace

void MainThreadExecutor::Execute(std::function<void()> action) {
    Async::Forget(RunNextFrame(std::move(action)));
}

}  // namespace Platform::Services::Ads
