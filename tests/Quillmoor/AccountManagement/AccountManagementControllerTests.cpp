#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Forget.h"
#include "Quillmoor/AccountManagement/AccountManagementController.h"
#include "Quillmoor/AccountManagement/AccountSaveResetFlowController.h"
#include "Quillmoor/GameSave/Serialization/IPlayerSaveDeviceStorageController.h"
#include "Quillmoor/Root/GameContextRestarter.h"
#include "Quillmoor/Settings/UI/AccountManagementDeleteAccountUIHandle.h"
#include "Quillmoor/Settings/UI/AccountManagementResetSaveConfirmationUIHandle.h"
#include "Quillmoor/Settings/UI/AccountManagementResetSaveWarningUIHandle.h"
#include "Quillmoor/Settings/UI/AccountManagementUIHandle.h"
#include "Quillmoor/UI/Core/IUIHandleWithResult.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Support/EngineFixture.h"
#include "Support/FakeApplicationContextController.h"

namespace Tarnwick::Quillmoor::AccountManagement {
namespace {

using namespace Settings::UI;

// Screens asked for, in order; the test answers them.
class RecordingUIRoots final : public Tarnwick::UI::IUIRootController {
public:
    [[nodiscard]] bool HasAnyBlockingUI() const override { return false; }
    // Keeps the request with its handle and token and answers nothing, so the flow that asked
    // stays waiting until the test calls Answer or Close.
    void Show(ShowUIRequest request) override { shown.push_back(std::move(request)); }

    [[nodiscard]] std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& request : shown) {
            names.emplace_back(request.rootTypeName);
        }
        return names;
    }
    // Answers the last screen with a result and lets it go.
    template <class TResult>
    void Answer(TResult result) {
        // Copied: the answer may show the next screen at once.
        const auto handle = shown.back().handle;
        // The cast is to a reference, so it throws std::bad_cast if the last screen expects
        // another type of result. A flow that shows the wrong screen therefore fails here.
        dynamic_cast<Tarnwick::UI::IUIHandleWithResult<TResult>&>(*handle).SetResult(std::move(result));
        handle->SetComplete();
    }
    // Completes a screen without giving it a result. An index that was never shown makes at()
    // throw.
    void Close(std::size_t index) { shown.at(index).handle->SetComplete(); }

    std::vector<ShowUIRequest> shown;
};

// Records the removals, with the restarts made before each.
class RecordingDeviceStorage final : public GameSave::Serialization::IPlayerSaveDeviceStorageController {
public:
    explicit RecordingDeviceStorage(const Quillmoor::Testing::FakeApplicationContextController& context)
        : context_(context) {}

    [[nodiscard]] bool HasPlayerSave() const override { return removals.empty(); }
    // Both overloads only count, which lets a test prove that nothing was saved during a reset.
    void SetPlayerSave(const std::shared_ptr<GameSave::PlayerSave>& /*playerSave*/) override { ++writes; }
    void SetPlayerSave(std::string_view /*playerSaveJson*/) override { ++writes; }
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<GameSave::PlayerSave>> GetPlayerSave() override {
        return {};
    }
    // Stores the restart count at the moment of removal: 1 means the save went after the first
    // restart had begun, while 0 would mean it went too early.
    void RemoveSave() override { removals.push_back(context_.RestartCount()); }

    // For each removal, how many restarts had begun by then.
    std::vector<int> removals;
    int writes = 0;

private:
    // Not owned. The fixture declares its context before its storage, so the storage is destroyed
    // first, and a test that replaces the context must replace the storage too.
    const Quillmoor::Testing::FakeApplicationContextController& context_;
};

class AccountManagementControllerTest : public Platform::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Counts the exceptions that reach the handler for unobserved failures. The handler holds
        // a pointer to this fixture, so TearDown has to take it out before the fixture is gone.
        Platform::Async::SetUnobservedExceptionHandler([this](std::exception_ptr) { ++unobserved; });
    }
    void TearDown() override {
        Platform::Async::SetUnobservedExceptionHandler({});
        EngineFixture::TearDown();
    }

    // Wires a controller to whatever screens, context and storage the fixture holds at the time of
    // the call, so replacements must be in place before it. The overload without a flow uses the
    // real reset flow on those same screens.
    std::shared_ptr<AccountManagementController> Make(std::shared_ptr<IAccountSaveResetFlowController> flow) {
        return std::make_shared<AccountManagementController>(
            screens, std::make_shared<Root::GameContextRestarter>(context), std::move(flow),
            std::make_shared<Platform::Async::CancellationToken>(lifetime.Token()), storage);
    }
    std::shared_ptr<AccountManagementController> Make() {
        return Make(std::make_shared<AccountSaveResetFlowController>(screens));
    }

    std::shared_ptr<RecordingUIRoots> screens = std::make_shared<RecordingUIRoots>();
    std::shared_ptr<Quillmoor::Testing::FakeApplicationContextController> context =
        std::make_shared<Quillmoor::Testing::FakeApplicationContextController>();
    std::shared_ptr<RecordingDeviceStorage> storage = std::make_shared<RecordingDeviceStorage>(*context);
    // Its token is given to the controller as a lifetime; cancelling it plays the end of the game
    // context.
    Platform::Async::CancellationTokenSource lifetime;
    int unobserved = 0;
};

TEST_F(AccountManagementControllerTest, TheDataMenuIsABlockingScreenListeningToTheControllerUntilItCloses) {
    const auto controller = Make();
    const auto menu = controller->ShowDataMenu(lifetime.Token());
    ASSERT_EQ(screens->Names(), std::vector<std::string>{"AccountManagementUIRoot"});
    EXPECT_TRUE(screens->shown[0].isBlocking);
    EXPECT_FALSE(screens->shown[0].templateName.HasValue());
    const auto handle = std::dynamic_pointer_cast<AccountManagementUIHandle>(screens->shown[0].handle);
    ASSERT_NE(handle, nullptr);
    // The cast turns the controller into its callback base, because the two pointers can only be
    // compared as the same type.
    EXPECT_EQ(handle->Listener().get(),
              static_cast<AccountManagementUIHandle::ICallbacks*>(controller.get()));
    EXPECT_FALSE(menu.IsCompleted());

    // The menu's task ends with its screen, and closing without any result still counts as
    // success.
    screens->Close(0);
    EXPECT_TRUE(menu.IsCompletedSuccessfully());
}

TEST_F(AccountManagementControllerTest, OnlyAWarningAndAConfirmationBothConfirmedResetTheSave) {
    // Each case gives the user's answers, the screens that should have appeared and whether the
    // save is reset. Refusing the warning must stop the flow before the confirmation is shown.
    const struct {
        const char* name;
        std::function<void(RecordingUIRoots&)> answer;
        std::vector<std::string> screensShown;
        bool reset;
    } cases[] = {
        {"warning dismissed",
         [](RecordingUIRoots& s) { s.Answer(AccountManagementResetSaveWarningResult(false)); },
         {"AccountManagementResetSaveWarningUIRoot"},
         false},
        {"confirmation closed",
         [](RecordingUIRoots& s) {
             s.Answer(AccountManagementResetSaveWarningResult(true));
             s.Answer(AccountManagementResetSaveConfirmationUIResult(false));
         },
         {"AccountManagementResetSaveWarningUIRoot", "AccountManagementResetSaveConfirmationUIRoot"},
         false},
        {"both confirmed",
         [](RecordingUIRoots& s) {
             // The second answer goes to the confirmation, which works only because confirming the
             // warning shows the next screen within the call.
             s.Answer(AccountManagementResetSaveWarningResult(true));
             s.Answer(AccountManagementResetSaveConfirmationUIResult(true));
         },
         {"AccountManagementResetSaveWarningUIRoot", "AccountManagementResetSaveConfirmationUIRoot"},
         true},
    };
    for (const auto& c : cases) {
        // New recorders for each case, or counts would carry over. The storage comes after the
        // context because it reads that context's restart count.
        screens = std::make_shared<RecordingUIRoots>();
        context = std::make_shared<Quillmoor::Testing::FakeApplicationContextController>();
        storage = std::make_shared<RecordingDeviceStorage>(*context);
        const auto controller = Make();
        controller->OnResetConfirm();
        c.answer(*screens);

        EXPECT_EQ(screens->Names(), c.screensShown) << c.name;
        for (const auto& request : screens->shown) {
            EXPECT_TRUE(request.isBlocking) << c.name;
        }
        // The value {1} says two things: there was one removal, and one restart had begun when it
        // came.
        EXPECT_EQ(storage->removals, c.reset ? std::vector<int>{1} : std::vector<int>{})
            << c.name << ": the save goes within the restart";
        EXPECT_EQ(context->RestartCount(), c.reset ? 1 : 0) << c.name;
        EXPECT_EQ(storage->writes, 0) << c.name << ": nothing is written back";
    }
}

TEST_F(AccountManagementControllerTest, TheSaveGoesAfterTheOldGameContextAndBeforeTheNewOne) {
    // Holds the restart part-way, so that the test can step through disposing the old context and
    // finishing.
    context->holdRestarts = true;
    const auto controller = Make();
    controller->OnResetConfirm();
    screens->Answer(AccountManagementResetSaveWarningResult(true));
    screens->Answer(AccountManagementResetSaveConfirmationUIResult(true));
    EXPECT_EQ(context->RestartCount(), 1);
    EXPECT_TRUE(storage->removals.empty()) << "the old game still runs under the splash";

    // The removal must wait for this step. Removing the save earlier would do it while the old
    // game is still running.
    context->DisposeGameContext();
    EXPECT_EQ(storage->removals, std::vector<int>{1});
    context->FinishRestart();
    // This disposal belongs to a later restart that no reset asked for. A removal left hooked to
    // every restart would delete the player's new save here.
    context->DisposeGameContext();
    EXPECT_EQ(storage->removals.size(), 1U) << "a later restart keeps its save";
}

TEST_F(AccountManagementControllerTest, AResetLeavesTheDataMenuOpenUnderneath) {
    const auto controller = Make();
    const auto menu = controller->ShowDataMenu(lifetime.Token());
    // The warning is now the last screen, so Answer reaches it and not the menu, which is at index
    // 0.
    controller->OnResetConfirm();
    screens->Answer(AccountManagementResetSaveWarningResult(false));
    EXPECT_FALSE(menu.IsCompleted());
    EXPECT_FALSE(screens->shown[0].ct.IsCancellationRequested());
}

TEST_F(AccountManagementControllerTest, TheDeleteAccountScreenChangesNothingHoweverItCloses) {
    const auto controller = Make();
    controller->OnDeleteAccount();
    ASSERT_EQ(screens->Names(), std::vector<std::string>{"AccountManagementDeleteAccountUIRoot"});
    EXPECT_NE(std::dynamic_pointer_cast<AccountManagementDeleteAccountUIHandle>(screens->shown[0].handle),
              nullptr);
    EXPECT_TRUE(screens->shown[0].isBlocking);
    // Closing without a result is the only answer given, and neither the save nor the game may be
    // touched by it.
    screens->Close(0);
    EXPECT_TRUE(storage->removals.empty());
    EXPECT_EQ(context->RestartCount(), 0);
}

// A flow that fails at once.
class FailingResetFlow final : public IAccountSaveResetFlowController {
public:
    // Gives back a task that has already failed instead of throwing, so the failure reaches the
    // controller through the task.
    Platform::Async::Task<bool> ShowSaveGameResetFlow(Platform::Async::CancellationToken /*ct*/) override {
        return Platform::Async::Task<bool>::FromException(
            std::make_exception_ptr(std::runtime_error("screen template missing")));
    }
};

TEST_F(AccountManagementControllerTest, AFailingResetFlowEndsWithoutRemovingOrRestarting) {
    const auto controller = Make(std::make_shared<FailingResetFlow>());
    controller->OnResetConfirm();
    // The frames give the failure time to reach the unobserved-exception handler.
    RunFrames(2);
    EXPECT_TRUE(storage->removals.empty());
    EXPECT_EQ(context->RestartCount(), 0);
    EXPECT_EQ(unobserved, 1) << "the failure is reported, not thrown at the button";
}

TEST_F(AccountManagementControllerTest, AGameContextGoneWhileTheWarningWaitsEndsTheFlowQuietly) {
    const auto controller = Make();
    controller->OnResetConfirm();
    // The handle is copied out so that it can be cancelled directly after the lifetime has ended.
    const auto warning = screens->shown.at(0).handle;
    lifetime.Cancel();
    // The screen framework cancels the handle with its token.
    warning->Cancel();
    RunFrames(2);
    // Still one screen, so no confirmation followed the cancelled warning. Unlike the failing flow
    // above, a cancellation must not be counted as an unobserved failure.
    EXPECT_EQ(screens->Names().size(), 1U);
    EXPECT_TRUE(storage->removals.empty());
    EXPECT_EQ(unobserved, 0);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::AccountManagement
