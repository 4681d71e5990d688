/*
 * Runs asset operations over several frames and hands their outcome to handles through a shared
 * OperationState. A request is first resolved to catalogue entry ids, which go into a Plan; Begin
 * then starts the coroutine Run, which waits out the download frames, reads content files and ends
 * in Finish. WaitForCompletion reaches the same Finish early through the state's finishNow
 * callback, so whichever comes first does the work and the other backs out on the done flag.
 * References taken on entries are listed in the state's held ids, and Release gives them back, or
 * leaves that to Finish when the operation is still running.
 */
#include "Platform/Assets/AssetLoader.h"

#include <algorithm>
#include <map>

#include "Platform/Assets/AssetException.h"
#include "Platform/Assets/InvalidKeyException.h"
#include "Platform/Assets/detail/Catalog.h"
#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Files.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/Transform.h"

namespace Platform::Assets {
namespace {

using detail::Catalog;
using detail::Entry;
using detail::EntryKind;
using detail::OperationState;

// What one operation works through.
struct Plan {
    std::vector<int> entries;
    int64_t downloadBytes = 0;
    bool load = true;
    bool instantiate = false;
    Engine::ObjectRef<Engine::Transform> parent;
    // Tells a copy meant for the scene root from one whose parent was destroyed meanwhile, since
    // the parent reference reads null in both cases.
    bool hasParent = false;
    bool worldSpace = false;
    bool autoRelease = false;
    // Texts that Run has read ahead, by entry id. Finish passes a null text to Acquire for an
    // entry that has none here.
    std::map<int, std::string> fileTexts;
};

// Links a copy to the operation that made it. The object is held weakly and may be destroyed
// elsewhere; the state is held strongly, so the template's reference can still be given back after
// the caller has dropped its handles.
struct Instance {
    Engine::ObjectRef<Engine::GameObject> ref;
    std::shared_ptr<OperationState> state;
};

std::vector<Instance>& Instances() {
    static std::vector<Instance> instances;
    return instances;
}

std::shared_ptr<OperationState>& Initializing() {  // the last initialisation started
    static std::shared_ptr<OperationState> state;
    return state;
}

void FailWith(OperationState& state, std::exception_ptr failure) {
    state.Fail(std::move(failure));
}

// Gives back one reference for each held id. Clearing the list makes a repeated call harmless, so
// a reference is not counted down twice.
void ReleaseHeld(OperationState& state) {
    for (const int id : state.held) {
        Catalog::Get().ReleaseReference(id);
    }
    state.held.clear();
}

// Removes the record of the copy this operation made, if there is one; for plain loads and
// downloads nothing matches. A copy that was already destroyed elsewhere reads as null and just
// loses its record.
void ForgetInstance(const OperationState* state, bool destroy) {
    auto& instances = Instances();
    for (auto it = instances.begin(); it != instances.end(); ++it) {
        if (it->state.get() == state) {
            if (destroy) {
                if (Engine::GameObject* object = it->ref.Get()) {
                    Engine::Object::Destroy(object);
                }
            }
            instances.erase(it);
            return;
        }
    }
}

// Adds up what is still to be fetched: with one entry of 100 bytes already downloaded and one of
// 50 not yet, the result is 50.
int64_t BytesToFetch(const std::vector<int>& ids) {
    int64_t bytes = 0;
    for (const int id : ids) {
        const Entry& entry = Catalog::Get().At(id);
        if (entry.NeedsDownload()) {
            bytes += entry.downloadBytes;
        }
    }
    return bytes;
}

// The download part: true when the content is there.
bool FinishDownloadStep(OperationState& state, const Plan& plan) {
    Catalog& catalog = Catalog::Get();
    // Failure is decided when the download ends, before any entry is marked, so a failed download
    // leaves every entry of the plan as it was and a later attempt has to fetch the same bytes.
    if (auto failure = catalog.TakeDownloadFailure(plan.entries)) {
        FailWith(state, std::make_exception_ptr(AssetException(*failure)));
        return false;
    }
    for (const int id : plan.entries) {
        catalog.At(id).downloaded = true;
    }
    // Run reports no progress for its last frame, and an early finish may skip more of them, so
    // the count is brought up to the total here.
    state.download.downloadedBytes = state.download.totalBytes;
    return true;
}

// Completes the operation in one go: download, acquire, then instantiate. Each failure on the way
// gives back what was taken so far, so a failed state holds no references.
void Finish(const std::shared_ptr<OperationState>& statePtr, Plan& plan) {
    OperationState& state = *statePtr;
    if (state.done) {
        return;
    }
    if (!FinishDownloadStep(state, plan)) {
        return;
    }
    if (plan.load) {
        Catalog& catalog = Catalog::Get();
        for (const int id : plan.entries) {
            Entry& entry = catalog.At(id);
            const auto text = plan.fileTexts.find(id);
            std::shared_ptr<void> asset;
            Engine::GameObject* object = nullptr;
            // The first entry that cannot be acquired fails the whole load. If the second of three
            // fails, the first one's reference is released and the third is not tried; the failing
            // id itself was not yet added to the held list.
            if (auto problem = catalog.Acquire(entry, text == plan.fileTexts.end() ? nullptr : &text->second,
                                               asset, object)) {
                ReleaseHeld(state);
                state.results.clear();
                state.objects.clear();
                FailWith(state, std::make_exception_ptr(AssetException(*problem)));
                return;
            }
            state.held.push_back(id);
            if (object != nullptr) {
                state.objects.push_back(object);
            } else {
                state.results.push_back(std::move(asset));
            }
        }
        if (plan.instantiate) {
            Engine::Transform* parent = plan.parent.Get();
            // The parent may have been destroyed during the frames the load took. Failing here
            // keeps the copy from silently landing at the scene root.
            if (plan.hasParent && parent == nullptr) {
                ReleaseHeld(state);
                state.objects.clear();
                FailWith(state, std::make_exception_ptr(AssetException(
                                    "The parent of the new copy was destroyed while it loaded")));
                return;
            }
            Engine::GameObject* copy = nullptr;
            try {
                copy = Engine::Object::Instantiate(*state.objects.front(), parent, plan.worldSpace);
            } catch (const std::exception& ex) {
                ReleaseHeld(state);
                state.objects.clear();
                FailWith(state, std::make_exception_ptr(AssetException(ex.what())));
                return;
            }
            // The copy replaces the template as the handle's result, while the held list keeps the
            // template's id, so the template stays referenced for as long as the copy is in use.
            state.objects = {copy};
            Instances().push_back(Instance{Engine::ObjectRef<Engine::GameObject>(copy), statePtr});
        }
    }
    // Release on a running operation only sets the flag, because the references are not taken
    // until this point. The operation still succeeds afterwards, so whoever awaits it is resumed.
    if (state.released) {
        // Given back before it finished: nothing stays held.
        ReleaseHeld(state);
        ForgetInstance(&state, true);
    }
    state.Succeed();
    if (plan.autoRelease) {
        state.released = true;
    }
}

// Carries the operation from frame to frame. After each wait it looks at the done flag again,
// since WaitForCompletion may have finished the operation while the coroutine was suspended.
Async::Task<> Run(std::shared_ptr<OperationState> state, std::shared_ptr<Plan> plan) {
    // With nothing to fetch one frame is enough, so even a load of content that is already there
    // completes no earlier than the next frame unless it is waited for.
    const int frames = plan->downloadBytes > 0 ? Catalog::Get().downloadFrames : 1;
    for (int frame = 1; frame <= frames; ++frame) {
        co_await Async::NextFrame();
        if (state->done) {
            co_return;
        }
        if (frame < frames) {
            state->download.downloadedBytes = plan->downloadBytes * frame / frames;
            // For a load the download makes up the first half of the progress. With 300 bytes over
            // 3 frames, frame 1 reports 100 bytes and about 0.17, frame 2 reports 200 bytes and
            // about 0.33; a pure download would show 0.33 and 0.67.
            state->percent = state->download.Percent() * (plan->load ? 0.5F : 1.0F);
        }
    }
    if (plan->load) {
        // Content files are read off the main thread.
        for (const int id : plan->entries) {
            const Entry& entry = Catalog::Get().At(id);
            // A file whose asset is already loaded is shared, so its text is not read again.
            if (entry.kind != EntryKind::File || entry.asset) {
                continue;
            }
            // Copied into the coroutine, so the address stays valid across the wait and in the
            // error message, whatever happens to the entry meanwhile.
            const std::string address = entry.address;
            try {
                std::string text = co_await Engine::Files::ReadStreamingAssetAsync(address);
                plan->fileTexts[id] = std::move(text);
            } catch (const std::exception& ex) {
                if (!state->done) {
                    // This failure bypasses Finish, so the early-finish callback is dropped here
                    // along with its share of the plan.
                    state->finishNow = nullptr;
                    FailWith(*state,
                             std::make_exception_ptr(AssetException("The content file '" + address +
                                                                    "' could not be read: " + ex.what())));
                }
                co_return;
            }
            if (state->done) {
                co_return;
            }
        }
    }
    Finish(state, *plan);
}

OperationHandle<void> Failed(std::exception_ptr failure) {
    auto state = std::make_shared<OperationState>();
    state->Fail(std::move(failure));
    return OperationHandle<void>(std::move(state));
}

// Starts a plan whose entries are already resolved. The byte count has to be set before Run
// starts, because Run picks its number of frames from it.
std::shared_ptr<OperationState> Begin(std::shared_ptr<Plan> plan) {
    auto state = std::make_shared<OperationState>();
    plan->downloadBytes = BytesToFetch(plan->entries);
    state->download.totalBytes = plan->downloadBytes;
    // The state owns this callback, so the callback refers back to it weakly; a strong pointer
    // would form a cycle and keep both alive.
    state->finishNow = [state = std::weak_ptr<OperationState>(state), plan] {
        if (const auto alive = state.lock()) {
            Finish(alive, *plan);
        }
    };
    Async::Forget(Run(state, plan));
    return state;
}

std::exception_ptr UnknownKey(const std::string& key, const std::string& what) {
    return std::make_exception_ptr(
        InvalidKeyException(key, "No " + what + " answers to the key '" + key + "'"));
}

}  // namespace

namespace detail {

// Keys are resolved at once, before any frame passes. A missing or unknown key therefore returns a
// state that has already failed, not an exception thrown at the caller.
std::shared_ptr<OperationState> StartLoad(LoadRequest request) {
    if (request.keys.empty()) {
        auto state = std::make_shared<OperationState>();
        state->Fail(std::make_exception_ptr(InvalidKeyException("", "No key was given")));
        return state;
    }
    std::string unknown;
    std::vector<int> ids = Catalog::Get().Combine(request.keys, request.mode, &request, unknown);
    if (ids.empty()) {
        // Combine may find nothing without naming a key, as when an intersection has no common
        // asset; the message then names the first key.
        const std::string& key = unknown.empty() ? request.keys.front() : unknown;
        auto state = std::make_shared<OperationState>();
        state->Fail(UnknownKey(key, "asset of type " + request.typeName));
        return state;
    }
    // A label can answer for several assets; a single load keeps the first, so ids 4 and 7 become
    // just 4.
    if (request.single) {
        ids.resize(1);
    }
    auto plan = std::make_shared<Plan>();
    plan->entries = std::move(ids);
    return Begin(std::move(plan));
}

// Gives an operation back once; the released flag turns a second call into a warning. While the
// operation runs only the flag is set, and Finish does the cleanup.
void Release(const std::shared_ptr<OperationState>& state) {
    if (!state) {
        return;
    }
    if (state->released) {
        Engine::Debug::LogWarning("An asset handle was released twice");
        return;
    }
    state->released = true;
    if (state->done) {
        ReleaseHeld(*state);
        ForgetInstance(state.get(), true);
    }
}

}  // namespace detail

OperationHandle<void> AssetLoader::InitializeAsync() {
    std::shared_ptr<OperationState>& initialized = Initializing();
    // Only an initialisation that succeeded is shared. If the last one failed or is still running,
    // a new one is started and takes its place.
    if (initialized && initialized->status == OperationStatus::Succeeded) {
        return OperationHandle<void>(initialized);
    }
    auto plan = std::make_shared<Plan>();
    plan->load = false;
    initialized = Begin(plan);
    return OperationHandle<void>(initialized);
}

OperationHandle<void> AssetLoader::DownloadDependenciesAsync(std::vector<std::string> keys, MergeMode mode,
                                                             bool autoRelease) {
    if (keys.empty()) {
        return Failed(std::make_exception_ptr(InvalidKeyException("", "No key was given")));
    }
    std::string unknown;
    // Without a request to suit, entries of every type count, since a download does not care what
    // the content is loaded as.
    std::vector<int> ids = Catalog::Get().Combine(keys, mode, nullptr, unknown);
    if (ids.empty()) {
        return Failed(UnknownKey(unknown.empty() ? keys.front() : unknown, "asset"));
    }
    auto plan = std::make_shared<Plan>();
    plan->entries = std::move(ids);
    plan->load = false;
    plan->autoRelease = autoRelease;
    return OperationHandle<void>(Begin(std::move(plan)));
}

OperationHandle<void> AssetLoader::DownloadDependenciesAsync(std::string key, bool autoRelease) {
    return DownloadDependenciesAsync(std::vector<std::string>{std::move(key)}, MergeMode::UseFirst,
                                     autoRelease);
}

OperationHandle<Engine::GameObject*> AssetLoader::InstantiateAsync(std::string key, Engine::Transform* parent,
                                                                   bool instantiateInWorldSpace) {
    detail::LoadRequest request;
    request.keys = {key};
    request.kind = detail::AssetKind::Template;
    request.type = typeid(Engine::GameObject);
    std::string unknown;
    std::vector<int> ids = Catalog::Get().Combine(request.keys, MergeMode::UseFirst, &request, unknown);
    if (ids.empty()) {
        auto state = std::make_shared<OperationState>();
        state->Fail(UnknownKey(key, "template"));
        return OperationHandle<Engine::GameObject*>(std::move(state));
    }
    ids.resize(1);
    auto plan = std::make_shared<Plan>();
    plan->entries = std::move(ids);
    plan->instantiate = true;
    plan->parent = Engine::ObjectRef<Engine::Transform>(parent);
    // Recorded now, while a null pointer still means that no parent was asked for.
    plan->hasParent = parent != nullptr;
    plan->worldSpace = instantiateInWorldSpace;
    return OperationHandle<Engine::GameObject*>(Begin(std::move(plan)));
}

bool AssetLoader::ReleaseInstance(Engine::GameObject* instance) {
    if (instance == nullptr) {
        return false;
    }
    for (const Instance& known : Instances()) {
        // Through the weak reference: a destroyed copy's address may have been reused.
        if (known.ref.Get() == instance) {
            // Holds the state by its own pointer, because Release erases the record that the loop
            // variable refers to. Returning right after also keeps the loop from going on over the
            // changed list.
            const std::shared_ptr<OperationState> state = known.state;
            detail::Release(state);
            return true;
        }
    }
    return false;
}

}  // namespace Platform::Assets
