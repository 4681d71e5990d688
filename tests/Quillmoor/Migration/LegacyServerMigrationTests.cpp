/*
 * Drives the server migration controller through fakes for the server, the failure screen and the
 * device save. The expected path is read, convert, upload, store on the device, delete from the
 * server. A refused upload logs a warning, shows the screen and starts again from the read once
 * the player confirms, while an object that cannot be converted is logged and left where it is.
 * The fakes answer with finished tasks except for the screen, so a migration either ends within
 * the call or waits for the test to confirm.
 */
#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "MigrationTestSupport.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Json/JsonValue.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/GameSave/Serialization/IPlayerSaveDeviceStorageController.h"
#include "Quillmoor/Migration/Scripts/MigratePlayerSave.h"
#include "Quillmoor/Migration/Scripts/MigratePlayerSaveInput.h"
#include "Quillmoor/OnlinePlay/Migration/LegacyPlayerStatePlayerStateMigrationController.h"

namespace Tarnwick::Quillmoor::OnlinePlay {
namespace {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Tarnwick::Common::Option;

// The server side: a legacy object (or none), calls that fail a given number of times.
class FakeLegacyStorage final : public ILegacyPlayerStateStorage {
public:
    Option<std::string> legacy;
    // Counts down with each refused upload, and a refused text is not recorded. With 1, the first
    // attempt fails and the second is the only entry in the list.
    int failingUploads = 0;
    int reads = 0;
    std::vector<std::string> uploads;
    bool deleted = false;

    Task<Option<std::string>> GetLegacyPlayerState(Ct) override {
        ++reads;
        return Task<Option<std::string>>::FromResult(legacy);
    }
    Task<> ForceUploadGameSave(std::string json, Ct) override {
        if (failingUploads > 0) {
            --failingUploads;
            return Task<>::FromException(std::make_exception_ptr(std::runtime_error("upload refused")));
        }
        uploads.push_back(std::move(json));
        return Task<>::CompletedTask();
    }
    Task<> DeleteLegacyPlayerState(Ct) override {
        deleted = true;
        // Clears the object as a real deletion would, so a later read finds none.
        legacy = Option<std::string>();
        return Task<>::CompletedTask();
    }
};

// The connection-failure screen: counts showings; the player confirms when the test says so.
class FakePrompt final : public IConnectionFailurePrompt {
public:
    int shown = 0;
    Platform::Async::TaskCompletionSource<> confirmation;

    Task<> Show(CancellationToken) override {
        ++shown;
        // Each showing gets its own source. Reusing one that was already confirmed would answer
        // the next showing at once. A test must therefore fetch the confirmation after the screen
        // was shown, not before.
        confirmation = Platform::Async::TaskCompletionSource<>();
        return confirmation.GetTask();
    }
};

class FakeDeviceStorage final : public GameSave::Serialization::IPlayerSaveDeviceStorageController {
public:
    std::vector<std::string> stored;

    [[nodiscard]] bool HasPlayerSave() const override { return !stored.empty(); }
    // Drops its argument: only saves handed over as JSON text are recorded, so the tests expect
    // the controller to use the text overload.
    void SetPlayerSave(const std::shared_ptr<GameSave::PlayerSave>&) override {}
    void SetPlayerSave(std::string_view json) override { stored.emplace_back(json); }
    Option<std::shared_ptr<GameSave::PlayerSave>> GetPlayerSave() override { return {}; }
    void RemoveSave() override {}
};

// Builds on the preferences fixture for its log capture. The fakes are declared above the
// controller because it receives them in its constructor.
class LegacyServerMigrationTest : public Migration::Tests::PrefsTest {
protected:
    std::shared_ptr<FakeLegacyStorage> server_ = std::make_shared<FakeLegacyStorage>();
    std::shared_ptr<FakePrompt> prompt_ = std::make_shared<FakePrompt>();
    std::shared_ptr<FakeDeviceStorage> device_ = std::make_shared<FakeDeviceStorage>();
    LegacyPlayerStatePlayerStateMigrationController controller_{server_, prompt_, device_};
};

const char* const LegacyDocument =
    R"({"Level":6,"Money":120,"BoardState":[{"itemDataName":"Rock1"}],"SerializedGifts":"a"})";

TEST_F(LegacyServerMigrationTest, AConvertedObjectBecomesTheCloudAndDeviceSaveAndIsDeleted) {
    server_->legacy = std::string(LegacyDocument);
    const auto migration = controller_.MigrateAsync({});
    // Every fake call finishes at once on this path, so the migration is over when the call
    // returns.
    ASSERT_TRUE(migration.IsCompletedSuccessfully());
    // The expected text comes from the converter itself. The test thus pins where the result goes,
    // not the format of the new save.
    const auto expected = Migration::Scripts::MigratePlayerSave::Migrate(
                              Migration::Scripts::MigratePlayerSaveInput::FromJsonObject(
                                  Platform::Json::JsonValue::parse(LegacyDocument)))
                              .NewPlayerSaveJson;
    ASSERT_EQ(server_->uploads.size(), 1u);
    EXPECT_EQ(server_->uploads[0], expected);
    // The device must hold exactly the text that was uploaded.
    EXPECT_EQ(device_->stored, std::vector<std::string>{expected});
    EXPECT_TRUE(server_->deleted);
    EXPECT_EQ(prompt_->shown, 0);
}

TEST_F(LegacyServerMigrationTest, WithoutALegacyObjectNothingHappens) {
    EXPECT_TRUE(controller_.MigrateAsync({}).IsCompletedSuccessfully());
    EXPECT_TRUE(server_->uploads.empty());
    EXPECT_TRUE(device_->stored.empty());
    EXPECT_FALSE(server_->deleted);
}

TEST_F(LegacyServerMigrationTest, AFailedUploadIsRetriedOnceThePlayerConfirms) {
    server_->legacy = std::string(LegacyDocument);
    server_->failingUploads = 1;
    const auto migration = controller_.MigrateAsync({});
    // The task stays open while the screen waits for the player.
    EXPECT_FALSE(migration.IsCompleted());
    EXPECT_EQ(prompt_->shown, 1);
    EXPECT_EQ(Warnings("upload refused"), 1);
    // Device save and deletion come only after a successful upload. With the other order, a
    // refused upload could cost the player the only server copy.
    EXPECT_TRUE(device_->stored.empty());
    EXPECT_FALSE(server_->deleted);

    // The checks below follow directly, so they rely on the rest of the migration running before
    // this call returns.
    prompt_->confirmation.TrySetResult();
    EXPECT_TRUE(migration.IsCompletedSuccessfully());
    // The retry reads the legacy object again instead of resending the text it had already
    // converted.
    EXPECT_EQ(server_->reads, 2);
    EXPECT_EQ(server_->uploads.size(), 1u);
    EXPECT_EQ(device_->stored.size(), 1u);
    EXPECT_TRUE(server_->deleted);
}

TEST_F(LegacyServerMigrationTest, AnObjectThatCannotConvertIsLoggedAndLeft) {
    // Three ways to fail: valid JSON that is no object, text that is no JSON, and an object with
    // one field that does not convert.
    for (const char* legacy : {"[]", "not JSON", R"({"LastEnergyTick":"someday"})"}) {
        server_->legacy = std::string(legacy);
        // Without this the error count would grow from round to round and the second would find 2
        // instead of 1.
        logs_->Clear();
        EXPECT_TRUE(controller_.MigrateAsync({}).IsCompletedSuccessfully()) << legacy;
        EXPECT_EQ(Errors("cannot be converted"), 1) << legacy;
        // No screen here, since asking the player to retry cannot change the object. The task
        // still succeeds, so the caller sees no failure.
        EXPECT_EQ(prompt_->shown, 0) << legacy;
        EXPECT_TRUE(server_->uploads.empty()) << legacy;
        EXPECT_FALSE(server_->deleted) << legacy;
    }
}

TEST_F(LegacyServerMigrationTest, WithoutTheServerStorageBoundThereIsNothingToConvert) {
    // Default construction leaves the controller without a server, prompt or device; it must
    // finish quietly rather than fail.
    LegacyPlayerStatePlayerStateMigrationController unbound;
    EXPECT_TRUE(unbound.MigrateAsync({}).IsCompletedSuccessfully());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::OnlinePlay
