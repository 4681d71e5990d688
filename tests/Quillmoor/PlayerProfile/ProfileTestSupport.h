/*
 * Gives profile tests doubles for the save, context, transaction, analytics, screen and avatar
 * interfaces around the code under test. A test hands a double to that code, lets it run, then
 * reads the public vectors in which the double kept what it was given. Calls that return a task
 * hand back one that is already finished or already failed, so no frame has to pass. Screens are
 * the exception to this one-way flow: a test must answer them itself, after they were shown.
 */
#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Di/SignalBusInstaller.h"
#include "Platform/Engine/Debug.h"
#include "Quillmoor/Analytics/IPlayerAnalyticsController.h"
#include "Quillmoor/GameSave/Commands/IGameSaveCommand.h"
#include "Quillmoor/GameSave/GeneralSave.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/PlayerProfile/IPlayerProfileService.h"
#include "Quillmoor/PlayerProfile/PlayerProfileSave.h"
#include "Quillmoor/Root/IContextStartupRunner.h"
#include "Quillmoor/Root/IGameContextController.h"
#include "Quillmoor/Transaction/ITransactionController.h"
#include "Quillmoor/Transaction/ITransactionEvent.h"
#include "Quillmoor/UI/Core/IUIHandleWithResult.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Support/EngineFixture.h"
#include "Support/FrameHost.h"
#include "Support/MemorySaveController.h"

namespace Tarnwick::Quillmoor::PlayerProfile::Testing {

using Tarnwick::Quillmoor::Testing::MemorySaveController;

// The profile sub-save; null until a profile command made it.
inline std::shared_ptr<GameSave::PlayerProfileSave> ProfileSaveOf(const MemorySaveController& saves) {
    // The empty option becomes a null pointer here, so callers test the pointer before using it.
    // The save itself must exist, because it is dereferenced without a check.
    return saves.save->PlayerProfileSave().GetOrElse(nullptr);
}

// Keeps the runners registered with it, weakly as the real one does; starting is not its business here.
class FakeGameContextController final : public Root::IGameContextController {
public:
    Platform::Async::Task<> Start(
        Tarnwick::Common::Option<std::shared_ptr<Platform::Async::IProgress<float>>>,
        Platform::Async::CancellationToken) override {
        return Platform::Async::Task<>::CompletedTask();
    }
    void RegisterStartupRunner(std::shared_ptr<Root::IContextStartupRunner> runner) override {
        // The shared pointer ends with this call and a weak one stays. A runner that nobody else
        // owns is therefore expired by the time a test locks it.
        runners.push_back(std::move(runner));
    }
    std::vector<std::weak_ptr<Root::IContextStartupRunner>> runners;
};

class RecordingTransactionController final : public Transaction::ITransactionController {
public:
    void ConfirmTransaction(std::shared_ptr<const Transaction::ITransactionEvent> transactionEvent) override {
        confirmed.push_back(std::move(transactionEvent));
    }
    std::vector<std::shared_ptr<const Transaction::ITransactionEvent>> confirmed;
};

class RecordingPlayerAnalytics final : public Analytics::IPlayerAnalyticsController {
public:
    // Level-ups are dropped, so tests can assert only on name changes through this class.
    void SendPlayerLevelUp(int32_t) override {}
    void SendPlayerNameChanged(const std::string& name) override { namesChanged.push_back(name); }
    std::vector<std::string> namesChanged;
};

// "Town_" and 15 of a-f0-9, the shape of every default town name.
inline bool IsDefaultTownName(const std::string& name) {
    // The prefix has 5 characters, so 5 + 15 = 20. The search starts at index 5 because the prefix
    // holds letters outside the hex set. "Town_0123456789abcde" passes; one capital hex digit or
    // one character more fails.
    return name.size() == 20 && name.starts_with("Town_") &&
           name.find_first_not_of("abcdef0123456789", 5) == std::string::npos;
}

// Screens asked for, in order; the test answers them.
class RecordingUIRoots final : public Tarnwick::UI::IUIRootController {
public:
    [[nodiscard]] bool HasAnyBlockingUI() const override { return false; }
    void Show(ShowUIRequest request) override { shown.push_back(std::move(request)); }
    // Answers the last screen with a result and lets it go.
    template <class TResult>
    void Answer(TResult result) {
        // At least one screen must have been shown, since back() on an empty vector is undefined.
        // The request stays in the list afterwards, so a second answer without a new screen
        // reaches the same handle.
        auto& request = shown.back();
        // The cast to a reference throws std::bad_cast when TResult is not the handle's own result
        // type, so a wrong answer type ends the test at once.
        dynamic_cast<Tarnwick::UI::IUIHandleWithResult<TResult>&>(*request.handle)
            .SetResult(std::move(result));
        // Completion comes after the result, so code woken by it finds the result in place.
        request.handle->SetComplete();
    }
    std::vector<ShowUIRequest> shown;
};

// Records the avatar updates; fails them while `failure` is set.
class FakePlayerProfileService final : public IPlayerProfileService {
public:
    Platform::Async::Task<> UpdateAvatar(std::string avatarName,
                                         Platform::Async::CancellationToken) override {
        // A failing update is not recorded. The error travels in the returned task and is not
        // thrown from the call itself.
        if (!failure.empty()) {
            return Platform::Async::Task<>::FromException(
                std::make_exception_ptr(std::runtime_error(failure)));
        }
        updates.push_back(std::move(avatarName));
        return Platform::Async::Task<>::CompletedTask();
    }
    std::vector<std::string> updates;
    std::string failure;
};

// Installs a log capture for its lifetime.
class ScopedLogCapture {
public:
    // The old handler is read in the initialiser list, before the body replaces it. Nested
    // captures must end in reverse order, or an outer handler is restored too early.
    ScopedLogCapture() : previous_(Platform::Engine::Debug::GetLogHandler()) {
        Platform::Engine::Debug::SetLogHandler(logs);
    }
    ~ScopedLogCapture() { Platform::Engine::Debug::SetLogHandler(previous_); }
    // A copy would put the previous handler back a second time, at a moment nobody expects.
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    std::shared_ptr<Platform::Testing::LogCapture> logs = std::make_shared<Platform::Testing::LogCapture>();

private:
    std::shared_ptr<Platform::Engine::IEngineLogHandler> previous_;
};

}  // namespace Tarnwick::Quillmoor::PlayerProfile::Testing
