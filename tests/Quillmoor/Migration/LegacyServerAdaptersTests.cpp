/*
 * Runs the legacy storage adapter and the connection-failure prompt against in-memory doubles of
 * the online-play controller and the UI root. In the storage tests a call goes through the adapter
 * into the double, which counts or records it and answers from its public fields, so a test sets
 * the fields first and reads the records afterwards. In the prompt tests the double only keeps the
 * UI request, and the test finishes the wait itself through the handle inside that request.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/Task.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayController.h"
#include "Quillmoor/OnlinePlay/Migration/ConnectionFailurePrompt.h"
#include "Quillmoor/OnlinePlay/Migration/OnlinePlayLegacyPlayerStateStorage.h"
#include "Quillmoor/UI/Core/IUIHandle.h"
#include "Quillmoor/UI/Core/IUIRootController.h"

namespace Tarnwick::Quillmoor::OnlinePlay {
namespace {

using Platform::Async::Task;

// Gives back a failed task instead of throwing on the spot, so a stray call shows up where its
// result is read. The type is logic_error, which the runtime_error expectations further down would
// not accept as the planned server failure.
template <class T>
Task<T> Unused() {
    return Task<T>::FromException(std::make_exception_ptr(std::logic_error("not used here")));
}

// The legacy calls answer from the fields; every other call is not part of these tests.
class LegacyOnlinePlay final : public IOnlinePlayController {
public:
    Task<ConfigResponseObject> GetConfig(GetConfigPayload, Ct) override {
        return Unused<ConfigResponseObject>();
    }
    Task<GetUserProfilesResult> GetUserProfiles(std::vector<std::string>, std::vector<std::string>,
                                                Ct) override {
        return Unused<GetUserProfilesResult>();
    }
    // The text and token are recorded before the failure is looked at, so a refused upload still
    // appears in the lists.
    Task<> ForceUploadGameSave(std::string saveToUpload, Ct ct) override {
        uploads.push_back(std::move(saveToUpload));
        uploadTokens.push_back(ct);
        return failure ? Task<>::FromException(failure) : Task<>::CompletedTask();
    }
    Task<AuthenticationResult> ReAuthenticate(Ct) override { return Unused<AuthenticationResult>(); }
    [[nodiscard]] Tarnwick::Common::Option<std::string> GetPlayerUserID() const override { return {}; }
    [[nodiscard]] Tarnwick::Common::Option<std::string> GetPlayerUsername() const override { return {}; }
    Task<Tarnwick::Common::Option<std::shared_ptr<const IGiftResponse>>> GetGifts(Ct) override {
        return Unused<Tarnwick::Common::Option<std::shared_ptr<const IGiftResponse>>>();
    }
    Task<std::vector<GiftModel>> ConsumeGifts(Ct) override { return Unused<std::vector<GiftModel>>(); }
    Task<Tarnwick::Common::Option<std::string>> GetLegacyPlayerState(Ct) override {
        // Counted before the failure check, so failed reads count too.
        ++reads;
        if (failure) {
            return Task<Tarnwick::Common::Option<std::string>>::FromException(failure);
        }
        return Task<Tarnwick::Common::Option<std::string>>::FromResult(legacy);
    }
    Task<> DeleteLegacyPlayerState(Ct) override {
        ++deletes;
        return failure ? Task<>::FromException(failure) : Task<>::CompletedTask();
    }
    Task<SetTownNameResponse> SetTownName(std::string, Ct) override { return Unused<SetTownNameResponse>(); }

    Tarnwick::Common::Option<std::string> legacy;
    // One failure serves all three legacy calls. A null pointer, the default, means they succeed.
    std::exception_ptr failure;
    std::vector<std::string> uploads;
    // Kept so that a test can cancel its source after the call and see whether the adapter handed
    // on that very token.
    std::vector<Ct> uploadTokens;
    int reads = 0;
    int deletes = 0;
};

class LegacyStorageTest : public ::testing::Test {
protected:
    // Must stay above the adapter: members are built in declaration order, and the adapter takes
    // this pointer in its constructor.
    std::shared_ptr<LegacyOnlinePlay> server = std::make_shared<LegacyOnlinePlay>();
    OnlinePlayLegacyPlayerStateStorage storage{server};
};

TEST_F(LegacyStorageTest, ReadsTheLegacyObjectOrNone) {
    // The default field holds no value, which stands for a player without a legacy object.
    EXPECT_FALSE(storage.GetLegacyPlayerState({}).Result().HasValue());
    server->legacy = std::string(R"({"Level":"12"})");
    EXPECT_EQ(storage.GetLegacyPlayerState({}).Result().GetOrElse(""), R"({"Level":"12"})");
    // One server read per call: the empty first answer was not kept, otherwise the second call
    // would have missed the new object.
    EXPECT_EQ(server->reads, 2);
}

TEST_F(LegacyStorageTest, UploadsTheTextUnchangedWithTheCallersToken) {
    Platform::Async::CancellationTokenSource source;
    // Reading the result rethrows a failure of the upload, so a refused call would end the test
    // here.
    storage.ForceUploadGameSave(R"({"serverOverride":0})", source.Token()).Result();
    ASSERT_EQ(server->uploads.size(), 1U);
    EXPECT_EQ(server->uploads.front(), R"({"serverOverride":0})");
    // Cancelling comes after the upload has finished. The recorded token changes only if it
    // belongs to this source; a default token passed on by mistake would stay uncancelled.
    source.Cancel();
    EXPECT_TRUE(server->uploadTokens.front().IsCancellationRequested());
}

TEST_F(LegacyStorageTest, DeletesTheLegacyObject) {
    storage.DeleteLegacyPlayerState({}).Result();
    EXPECT_EQ(server->deletes, 1);
}

TEST_F(LegacyStorageTest, ServerFailuresReachTheCaller) {
    // Set once, it makes the three calls below fail in turn; each must keep the original exception
    // type rather than wrap or swallow it.
    server->failure = std::make_exception_ptr(std::runtime_error("connection refused"));
    EXPECT_THROW(storage.GetLegacyPlayerState({}).Result(), std::runtime_error);
    EXPECT_THROW(storage.ForceUploadGameSave("{}", {}).Result(), std::runtime_error);
    EXPECT_THROW(storage.DeleteLegacyPlayerState({}).Result(), std::runtime_error);
}

TEST(LegacyStorageConstructionTest, RefusesAMissingConnection) {
    // The null pointer is refused at construction, not at the first call.
    EXPECT_THROW(OnlinePlayLegacyPlayerStateStorage(nullptr), std::invalid_argument);
}

// Keeps the requests; the test plays the player closing the screen.
class RecordingRootController final : public Tarnwick::UI::IUIRootController {
public:
    [[nodiscard]] bool HasAnyBlockingUI() const override { return false; }
    // Nothing is shown and nothing completes here, so the prompt's task stays open until the test
    // acts on the stored handle.
    void Show(ShowUIRequest request) override { requests.push_back(std::move(request)); }
    std::vector<ShowUIRequest> requests;
};

TEST(ConnectionFailurePromptTest, ShowsTheBlockingFailureScreenAndCompletesWhenItCloses) {
    auto screens = std::make_shared<RecordingRootController>();
    ConnectionFailurePrompt prompt(screens);

    auto shown = prompt.Show({});
    // Fatal on purpose, because front() on an empty list is undefined. The reference taken next
    // stays valid only while no further request is added to the vector.
    ASSERT_EQ(screens->requests.size(), 1U);
    const auto& request = screens->requests.front();
    EXPECT_EQ(request.rootTypeName, "ConnectionFailureUIRoot");
    EXPECT_TRUE(request.isBlocking);
    EXPECT_FALSE(shown.IsCompleted());

    // Stands for the player closing the screen; completing the handle must complete the task that
    // Show returned.
    request.handle->SetComplete();
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_NO_THROW(shown.Result());
}

TEST(ConnectionFailurePromptTest, ACancelledScreenFailsTheWait) {
    auto screens = std::make_shared<RecordingRootController>();
    ConnectionFailurePrompt prompt(screens);
    Platform::Async::CancellationTokenSource source;

    auto shown = prompt.Show(source.Token());
    ASSERT_EQ(screens->requests.size(), 1U);
    EXPECT_TRUE(screens->requests.front().ct.CanBeCanceled()) << "the screen closes with the caller's token";
    // Cancels the handle directly and leaves the source alone, so the outcome depends on the
    // handle and not on how the token is watched.
    screens->requests.front().handle->Cancel();
    // A cancelled task counts as completed as well; only reading its result tells the two endings
    // apart.
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_THROW(shown.Result(), Platform::Async::OperationCanceledException);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::OnlinePlay
