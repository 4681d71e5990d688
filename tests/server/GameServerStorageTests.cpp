/*
 * Puts the game server's SQLite storage on a failing device and checks what survives. One test
 * opens the database directly, once per fault, and tells a device that refuses work from a file
 * whose bytes are ruined: the file gives way to a new one just in the second case. The other
 * drives a whole server through its HTTP-style calls while writes are refused, then lets the
 * device recover. Both put a fault-injecting VFS over a scratch folder and judge the outcome by
 * files, log lines and stored rows.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <string>
#include <vector>

#include "CoreHarness.h"
#include "Support/FaultInjectingVfs.h"
#include "server/GameServerDatabase.h"

namespace Quillmoor::Server::Testing {
namespace {

using Platform::Testing::FaultInjectingVfs;

// Counts direct entries whose name starts with the prefix: rfind with position 0 can match at the
// start alone, and each comparison adds 0 or 1.
int MovedAside(const std::filesystem::path& folder) {
    int aside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        aside += entry.path().filename().string().rfind("gameserver.sqlite.unreadable-", 0) == 0;
    }
    return aside;
}

TEST(GameServerDatabaseFaults, OnlyADamagedFileIsMovedAsideAndAFailingDeviceLeavesItAsItWas) {
    struct Case {
        const char* name;
        void (*spoil)(FaultInjectingVfs& vfs, const std::filesystem::path& file);
        bool damaged;
    };
    const Case cases[] = {
        // Its write-ahead log needs room beside it before anything can be read.
        {"full at open", [](FaultInjectingVfs& vfs, const std::filesystem::path&) { vfs.FailWritesAfter(0); },
         false},
        {"open refused", [](FaultInjectingVfs& vfs, const std::filesystem::path&) { vfs.FailOpens(); },
         false},
        {"I/O error at open",
         [](FaultInjectingVfs& vfs, const std::filesystem::path&) {
             vfs.FailWritesAfter(0, SQLITE_IOERR_WRITE);
         },
         false},
        {"read-only folder",
         [](FaultInjectingVfs& vfs, const std::filesystem::path&) { vfs.MakeFolderReadOnly(); }, false},
        {"random bytes",
         [](FaultInjectingVfs&, const std::filesystem::path& file) {
             FaultInjectingVfs::WriteRandomBytes(file);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder per case, so a file moved aside in one case cannot be counted in the next.
        ScratchFolder folder;
        const auto file = folder.Path() / GameServerDatabase::FileName;
        {
            // A healthy open first creates the file and a row to look for later. The scope closes
            // this handle before the faults are installed.
            auto db = GameServerDatabase::Open(folder.Path(), nullptr);
            ASSERT_TRUE(db) << db.Error();
            db.Value()->Execute("INSERT INTO meta (key, value) VALUES ('player', 'kept')");
        }
        std::vector<std::string> log;
        std::string before;
        {
            FaultInjectingVfs vfs(folder.Path());
            c.spoil(vfs, file);
            // Taken after the spoiling and before the faulty open, so a later difference can come
            // from that open alone.
            before = FaultInjectingVfs::ReadBytes(file);
            auto db = GameServerDatabase::Open(folder.Path(),
                                               [&](std::string_view line) { log.emplace_back(line); });
            // For a failing device the result of the open is left unjudged; what counts there is
            // the untouched file, the empty log and the surviving row.
            if (c.damaged) {
                EXPECT_TRUE(db) << db.Error();
            }
        }
        EXPECT_EQ(MovedAside(folder.Path()), c.damaged ? 1 : 0);
        EXPECT_EQ(log.size(), c.damaged ? 1u : 0u);
        if (!c.damaged) {
            EXPECT_TRUE(FaultInjectingVfs::ReadBytes(file) == before) << "the file changed";
            // The fault VFS has left scope by now, so this open meets a working device again.
            auto db = GameServerDatabase::Open(folder.Path(), nullptr);
            ASSERT_TRUE(db) << db.Error();
            auto kept = db.Value()->Prepare("SELECT value FROM meta WHERE key = 'player'");
            ASSERT_TRUE(kept.Step());
            EXPECT_EQ(kept.Text(0), "kept");
        }
    }
}

TEST(GameServerDatabaseFaults, AWriteTheDeviceRefusesIsRolledBackAndReportedOnce) {
    ScratchFolder data;
    // Declared before the server, so it is destroyed after it and outlives the server's use of the
    // folder.
    FaultInjectingVfs vfs(data.Path());
    CoreHarness server([&](ServerSettings& settings) { settings.DataDirectory = data.Path(); });
    const std::string token = server.LoginDevice("device-full-1")["token"];
    const auto write = [&](const std::string& value) {
        return server.SendAs(
            token, "PUT", "/v2/storage",
            {{"objects", {{{"collection", "GameState"}, {"key", "Save"}, {"value", value}}}}});
    };
    ASSERT_EQ(write(R"({"coins":1})").Status, 200);
    // Baseline: a successful write leaves no failure waiting, so the one taken below belongs to
    // the refused write.
    EXPECT_FALSE(server.Core().TakeStorageFailure());

    vfs.FailWritesAfter(0);
    EXPECT_EQ(write(R"({"coins":2})").Status, 500);
    const auto failure = server.Core().TakeStorageFailure();
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->find("full"), std::string::npos) << *failure;
    EXPECT_FALSE(server.Core().TakeStorageFailure()) << "reported once";

    // What was refused is not there; what came before is.
    const std::string userId =
        CoreHarness::Json(server.SendAs(token, "GET", "/v2/account"))["user"].value("id", "");
    // Reads are answered while writes still fail, since the device is healed further down.
    const auto read =
        server.SendAs(token, "POST", "/v2/storage",
                      {{"objectIds", {{{"collection", "GameState"}, {"key", "Save"}, {"userId", userId}}}}});
    const auto objects = CoreHarness::Json(read)["objects"];
    ASSERT_EQ(objects.size(), 1u) << read.Body;
    EXPECT_EQ(objects[0]["value"], R"({"coins":1})");

    vfs.Heal();
    // The same running server writes again, without being reopened.
    EXPECT_EQ(write(R"({"coins":3})").Status, 200);
    EXPECT_EQ(MovedAside(data.Path()), 0);
}

}  // namespace
}  // namespace Quillmoor::Server::Testing
