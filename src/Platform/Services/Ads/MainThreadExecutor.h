#pragma once

#include <functional>

namespace Platform::Services::Ads {

// Runs ad-network work on the main thread at the next frame update, in the order it was given.
class MainThreadExecutor {
public:
    MainThreadExecutor() = delete;

    static void Execute(std::function<void()> action);
};

}  // namespace Platform::Services::Ads
