/*
 * Sets up a real save controller over real device storage with everything around it faked, and
 * records what it writes and when it syncs. The fixture builds the controller on first use, so a
 * test can store a document beforehand for it to find. A decorator around the storage and a
 * callback on the fake server feed one shared WriteJournal, which gives the relative order of
 * writes and syncs. Time moves only as the frame host is pumped, and tear-down takes the parts
 * apart before the preferences are closed.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Scheduler.h"
#include "Platform/Async/Task.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Kernel.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Quillmoor/GameSave/GameSaveInstaller.h"
#include "Quillmoor/GameSave/GeneralSave.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyGeneralSave.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/GameSave/SaveConverter.h"
#include "Quillmoor/GameSave/Serialization/IPlayerSaveDeviceStorageController.h"
#include "Quillmoor/GameSave/Serialization/PlayerSaveDeviceStorageController.h"
#include "Support/EngineFixture.h"
#include "Support/FakeApplicationContextController.h"
#include "Support/FakeApplicationEvents.h"
#include "Support/FakeGameSaveConflictResolver.h"
#include "Support/FakeOnlinePlayController.h"
#include "Support/FakeTimeController.h"
#include "Support/FrameHost.h"

namespace Tarnwick::Quillmoor::GameSave::Tests {

// Every write that reaches the device storage, in order, with the frame time it happened at.
struct WriteJournal {
    struct Write {
        // Frame time of the main scheduler in milliseconds, not wall-clock time.
        double atMs = 0;
        // The text found in the preferences right after the write, not the argument the storage
        // was given.
        std::string json;
    };
    std::vector<Write> writes;
    // Writes and syncs in the order they happened: "write", "sync".
    std::vector<std::string> events;
};

// The real storage, watched.
class RecordingDeviceStorage final : public Serialization::IPlayerSaveDeviceStorageController {
public:
    using Inject = Platform::Di::Inject<Serialization::IPlayerSaveDeviceStorageController, WriteJournal>;

    // The inner storage is the one being decorated, and the journal is the very instance the
    // fixture holds, so tests see entries as they are made.
    RecordingDeviceStorage(std::shared_ptr<Serialization::IPlayerSaveDeviceStorageController> inner,
                           std::shared_ptr<WriteJournal> journal)
        : inner_(std::move(inner)), journal_(std::move(journal)) {}

    [[nodiscard]] bool HasPlayerSave() const override { return inner_->HasPlayerSave(); }
    void SetPlayerSave(const std::shared_ptr<PlayerSave>& playerSave) override {
        inner_->SetPlayerSave(playerSave);
        // Recorded after the inner call because Record reads the stored text back; before it, the
        // journal would show the previous document.
        Record();
    }
    void SetPlayerSave(std::string_view playerSaveJson) override {
        inner_->SetPlayerSave(playerSaveJson);
        Record();
    }
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<PlayerSave>> GetPlayerSave() override {
        return inner_->GetPlayerSave();
    }
    // Passed on without an entry, so a removal does not show up in either list of the journal.
    void RemoveSave() override { inner_->RemoveSave(); }

private:
    // Both SetPlayerSave overloads end here. Reading the text back from the preferences gives them
    // the same form in the journal, whether the caller passed an object or a string.
    void Record() {
        journal_->writes.push_back({Platform::Async::Scheduler::Main().Now().timeMs,
                                    Platform::Engine::PlayerPrefs::GetString(
                                        Serialization::PlayerSaveDeviceStorageController::PlayerSaveKey)});
        journal_->events.emplace_back("write");
    }

    std::shared_ptr<Serialization::IPlayerSaveDeviceStorageController> inner_;
    std::shared_ptr<WriteJournal> journal_;
};

// A document's text as the save writes it, made from a few numbers.
inline std::string SaveText(int coins, bool initialized = true) {
    PlayerSave save;
    auto general = std::make_shared<GeneralSave>();
    general->SetCoins(coins);
    general->SetHasInitialized(initialized);
    save.SetGeneralSave(general);
    return SaveConverter::ToJson(save);
}

// The application context's part that the save controller needs: its installer over fakes of the clock,
// the game server, the context controller and the engine events, on a fresh preferences file and the
// frame host (100 ms frames).
class GameSaveControllerFixture : public ::testing::Test {
protected:
    static constexpr double kFrameMs = 100;

    // Opens the preferences before a test can store anything and leaves the controller unbuilt, so
    // that the test decides what it will find.
    void SetUp() override {
        Platform::Engine::PlayerPrefs::Open(folder_.Path() / "prefs.db");
        // Kept so that TearDown can put it back; the handler is global and would otherwise carry
        // over into later tests.
        previousLogHandler_ = Platform::Engine::Debug::GetLogHandler();
        Platform::Engine::Debug::SetLogHandler(logs_);
        // Syncs are noted by the fake server and writes by the storage decorator, both into the
        // same list, which is what makes their order comparable.
        online_->onSync = [this](const Testing::FakeOnlinePlayController::SyncCall&) {
            journal_->events.emplace_back("sync");
        };
    }

    void TearDown() override {
        // There is no kernel if the test never asked for the controller. Otherwise the application
        // token is cancelled first, so work that watches it is told to stop before the kernel is
        // disposed.
        if (kernel_) {
            applicationToken_.Cancel();
            kernel_->Dispose();
        }
        // The kernel was built on the container, so it is released first. The preferences close
        // last, because disposal may still write to them.
        kernel_.reset();
        container_.reset();
        Platform::Engine::Debug::SetLogHandler(previousLogHandler_);
        Platform::Engine::PlayerPrefs::Close();
    }

    // Builds and initialises the controller (what is stored before this is what it finds).
    IGameSaveController& Controller() {
        // Later calls return the same controller, so changing the stored text after the first call
        // does not make it start afresh.
        if (!controller_) {
            container_ = Platform::Di::Container::Create();
            container_->BindInstance<Time::ITimeController>(time_);
            container_->BindInstance<OnlinePlay::IOnlinePlayController>(online_);
            // The token comes from applicationToken_, so the cancellation in TearDown reaches
            // whatever had it injected.
            container_->BindInstance(
                std::make_shared<Platform::Async::CancellationToken>(applicationToken_.Token()));
            container_->BindInstance<Root::IApplicationContextController>(applicationContext_);
            // One fake serves both the pause and the quit interface, so a test raises either event
            // on the same object.
            container_->BindInstance<PlayerLoop::IApplicationPauseChangedEngineEventMediator>(events_);
            container_->BindInstance<PlayerLoop::IApplicationQuitInvokedEngineEventMediator>(events_);
            container_->BindInstance<OnlinePlay::IDefaultGameSaveConflictResolver>(defaultResolver_);
            container_->BindInstance<OnlinePlay::IManualGameSaveConflictResolver>(manualResolver_);
            container_->BindInstance(journal_);
            container_->Install<GameSaveInstaller>();
            // The order matters here: the installer supplies the storage binding to be wrapped,
            // and the wrapping has to be in place before the controller is resolved, or its writes
            // would bypass the journal.
            container_->Decorate<Serialization::IPlayerSaveDeviceStorageController>()
                .With<RecordingDeviceStorage>();
            controller_ = container_->Resolve<IGameSaveController>();
            kernel_ = std::make_shared<Platform::Di::Kernel>(*container_);
            kernel_->Initialize();
        }
        return *controller_;
    }

    // The start-up's first sync (no restart), answered with none unless scripted otherwise.
    void FinishFirstSync() {
        const auto sync =
            Controller().SyncWithServerAndHandleConflicts(Platform::Async::CancellationToken(), false);
        // Runs frames until the sync task is done, so the frame time may have moved on when this
        // returns.
        host_.PumpUntilComplete(sync);
    }

    // Past the first sync, an initialised save in place, saving allowed, journal cleared: the state of a
    // running game, whose uploads the server acknowledges unless told otherwise.
    void StartRunningGame() {
        // Must come before the first call to Controller, which FinishFirstSync makes. If the
        // controller already exists, it was built on whatever was stored earlier.
        Store(SaveText(0));
        FinishFirstSync();
        (void)Controller().GetReadOnlySave();
        Controller().SetIsSaveAllowed(true);
        // Cleared last, so that writes and syncs from the start-up do not count in the test.
        // SyncCount is not reset by this: it reads the fake server's own list, which still holds
        // the first sync.
        journal_->writes.clear();
        journal_->events.clear();
    }

    // What is on the device, which can lag behind what the controller holds in memory; Coins reads
    // the latter.
    [[nodiscard]] static std::string StoredText() {
        return Platform::Engine::PlayerPrefs::GetString(
            Serialization::PlayerSaveDeviceStorageController::PlayerSaveKey);
    }
    // Writes straight to the preferences, past the recording storage, so it leaves no journal
    // entry.
    static void Store(std::string_view text) {
        Platform::Engine::PlayerPrefs::SetString(
            Serialization::PlayerSaveDeviceStorageController::PlayerSaveKey, text);
        Platform::Engine::PlayerPrefs::Save();
    }
    // Gives -1 when the document has no general sub-save, which keeps that case apart from a
    // balance of 0. Builds the controller if it does not exist yet.
    [[nodiscard]] int Coins() {
        const auto save = Controller().GetReadOnlySave();
        return save->GeneralSave().Match(
            [](const std::shared_ptr<const IReadOnlyGeneralSave>& general) { return general->Coins(); },
            [] { return -1; });
    }
    [[nodiscard]] std::size_t SyncCount() const { return online_->SyncCalls().size(); }
    [[nodiscard]] const std::vector<WriteJournal::Write>& Writes() const { return journal_->writes; }
    [[nodiscard]] const std::vector<std::string>& Events() const { return journal_->events; }
    [[nodiscard]] double NowMs() const { return host_.Time().timeMs; }

    // Declared first and therefore destroyed last, so the folder with the preferences file
    // outlives the other members.
    Platform::Testing::TempFolder folder_;
    Platform::Testing::FrameHost host_{kFrameMs};
    std::shared_ptr<Platform::Testing::LogCapture> logs_ = std::make_shared<Platform::Testing::LogCapture>();
    std::shared_ptr<Testing::FakeTimeController> time_ = std::make_shared<Testing::FakeTimeController>();
    std::shared_ptr<Testing::FakeOnlinePlayController> online_ =
        std::make_shared<Testing::FakeOnlinePlayController>();
    std::shared_ptr<Testing::FakeApplicationContextController> applicationContext_ =
        std::make_shared<Testing::FakeApplicationContextController>();
    std::shared_ptr<Testing::FakeApplicationEvents> events_ =
        std::make_shared<Testing::FakeApplicationEvents>();
    std::shared_ptr<Testing::FakeDefaultGameSaveConflictResolver> defaultResolver_ =
        std::make_shared<Testing::FakeDefaultGameSaveConflictResolver>();
    std::shared_ptr<Testing::FakeManualGameSaveConflictResolver> manualResolver_ =
        std::make_shared<Testing::FakeManualGameSaveConflictResolver>();
    // Shared by the fixture, the recording storage and the sync callback; clear its lists rather
    // than replace the object, or the storage would go on filling the old one.
    std::shared_ptr<WriteJournal> journal_ = std::make_shared<WriteJournal>();
    Platform::Async::CancellationTokenSource applicationToken_;

private:
    std::shared_ptr<Platform::Engine::IEngineLogHandler> previousLogHandler_;
    std::shared_ptr<Platform::Di::Container> container_;
    std::shared_ptr<Platform::Di::Kernel> kernel_;
    std::shared_ptr<IGameSaveController> controller_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::Tests
