#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "Platform/Assets/DownloadStatus.h"
#include "Platform/Assets/MergeMode.h"
#include "Platform/Assets/OperationStatus.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"

namespace Platform::Engine {
class GameObject;
}

namespace Platform::Assets::detail {

// The shared state of one asset operation, behind every copy of its handle. Main thread only.
struct OperationState {
    OperationStatus status = OperationStatus::None;
    bool done = false;
    bool released = false;
    std::exception_ptr exception;
    std::string error;
    DownloadStatus download;
    float percent = 0;

    // What a load gave: typed assets, or game objects (templates and instances).
    std::vector<std::shared_ptr<void>> results;
    std::vector<Engine::GameObject*> objects;
    // Catalogue entries this operation holds a reference on, released with the handle.
    std::vector<int> held;

    // Finishes at once (WaitForCompletion); empty once done.
    std::function<void()> finishNow;
    Async::TaskCompletionSource<> completion;
    std::vector<std::function<void()>> completedCallbacks;

    void Succeed();
    void Fail(std::exception_ptr failure);

private:
    void End();
};

// A load as the typed front asks for it.
enum class AssetKind { Typed, Template, Text };

struct LoadRequest {
    std::vector<std::string> keys;
    MergeMode mode = MergeMode::UseFirst;
    AssetKind kind = AssetKind::Typed;
    std::type_index type = typeid(void);
    std::string typeName;
    // The build resource of that type under a key, for keys the catalogue does not list.
    std::function<std::shared_ptr<void>(const std::string& key)> resourceFallback;
    bool single = true;
};

std::shared_ptr<OperationState> StartLoad(LoadRequest request);
void Release(const std::shared_ptr<OperationState>& state);

}  // namespace Platform::Assets::detail
