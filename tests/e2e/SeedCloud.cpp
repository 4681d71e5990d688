// Plays "another device" of the player for end-to-end runs: `e2e_seed_cloud DATA_DIR [level=N]
// [version=X.Y.Z]` reads the cloud save the embedded game server in DATA_DIR holds for that device's
// account, sets the player's level and the game version that saved it, and writes it back over whatever
// version the device knows, as a second device of the same account would.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Async/Scheduler.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/Worker.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/DeviceInfo.h"
#include "Platform/Services/GameServer/ApiStorageObject.h"
#include "Platform/Services/GameServer/ApiStorageObjectAck.h"
#include "Platform/Services/GameServer/ApiStorageObjectId.h"
#include "Platform/Services/GameServer/ApiWriteStorageObject.h"
#include "Platform/Services/GameServer/Client.h"
#include "Platform/Services/GameServer/ISession.h"
#include "Quillmoor/GameSave/GeneralSave.h"
#include "Quillmoor/GameSave/PlayerMetadataSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/GameSave/SaveConverter.h"
#include "Quillmoor/OnlinePlay/OnlinePlayCloudDetailsAggregate.h"
#include "Quillmoor/OnlinePlay/OnlinePlayController.h"

namespace {

namespace GameServer = Platform::Services::GameServer;
using namespace Tarnwick::Quillmoor;

// Drives the application by hand until the task completes, since main has no frame loop of its
// own. A task that is already complete runs no frame, and Result() is read only once the loop has
// seen completion.
template <class T>
T Await(Platform::Engine::Application& app, const Platform::Async::Task<T>& task) {
    for (int frame = 0; !task.IsCompleted(); ++frame) {
        // The limit counts frames, not time: frames 0 to 20000 run, and the next check throws,
        // which main turns into exit code 1 instead of hanging the end-to-end run.
        if (frame > 20000) {
            throw std::runtime_error("the game server did not answer");
        }
        // While worker jobs are pending, the loop waits on the main scheduler in 20 ms steps, so
        // that empty frames don't use up the frame limit before the workers finish. With none
        // pending, frames follow each other at once.
        if (Platform::Async::PendingWorkerJobs() > 0) {
            Platform::Async::Scheduler::Main().WaitForPosted(std::chrono::milliseconds(20));
        }
        app.RunFrame();
    }
    return task.Result();
}

// An empty optional means "keep what the save has". With both empty, the save is still read,
// converted and written back.
struct Changes {
    std::optional<int> level;
    std::optional<std::string> version;
};

// Takes the save through parse, edit and serialise. Any throw here happens before main starts the
// write, so a save that can't be edited stays in the cloud as it was.
std::string Apply(const std::string& json, const Changes& changes) {
    auto read = GameSave::SaveConverter::FromJson(json);
    if (!read) {
        throw std::runtime_error("the cloud save does not read: " + read.Error().ToString());
    }
    std::shared_ptr<GameSave::PlayerSave> save = *read;
    if (changes.level) {
        // The section is looked up only when a level was asked for, so a save without it can still
        // take a version change. Nothing is put back into save afterwards: the edit counts on
        // general pointing at the object that save itself holds.
        auto general = save->GeneralSave().GetOrElse(nullptr);
        if (!general) {
            throw std::runtime_error("the cloud save has no general save");
        }
        general->SetLevel(*changes.level);
    }
    if (changes.version) {
        auto metadata = save->PlayerMetadataSave().GetOrElse(nullptr);
        if (!metadata) {
            throw std::runtime_error("the cloud save has no metadata");
        }
        metadata->SetApplicationSemanticVersion(*changes.version);
    }
    return GameSave::SaveConverter::ToJson(*save);
}

}  // namespace

// Exit codes tell the calling script what happened: 2 for a bad command line, 1 for no save or a
// failure, 0 once the write has completed. Arguments are parsed before the application exists, so
// a mistyped one stops the run before DATA_DIR is opened.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s DATA_DIR [level=N] [version=X.Y.Z]\n", argv[0]);
        return 2;
    }
    Changes changes;
    for (int i = 2; i < argc; ++i) {
        const std::string entry = argv[i];
        // rfind with position 0 can match only at the start, which makes it a prefix test.
        // "level=12" skips 6 characters and gives 12; "version=1.4.0" drops 8 and gives "1.4.0".
        // When an option is repeated, the last one wins.
        if (entry.rfind("level=", 0) == 0) {
            changes.level = std::atoi(entry.c_str() + 6);
        } else if (entry.rfind("version=", 0) == 0) {
            changes.version = entry.substr(8);
        } else {
            std::fprintf(stderr, "not level=N or version=X.Y.Z: %s\n", entry.c_str());
            return 2;
        }
    }
    try {
        Platform::Engine::ApplicationOptions options;
        options.dataDir = argv[1];
        options.headless = true;
        options.logToFile = false;
        Platform::Engine::Application app(options);

        GameServer::ClientOptions clientOptions;
        clientOptions.ServerKey = OnlinePlay::OnlinePlayCloudDetailsAggregate().GetKey();
        // The client and session are declared after app, so these locals are destroyed before it.
        const auto client = GameServer::Client::CreateEmbedded(clientOptions);
        const auto session = Await(
            app, client->AuthenticateDeviceAsync(Platform::Engine::DeviceInfo::DeviceUniqueIdentifier()));

        std::vector<GameServer::ApiReadStorageObjectId> ids{
            {OnlinePlay::OnlinePlayController::GameStateCollection,
             OnlinePlay::OnlinePlayController::PlayerSaveKey, session->UserId()}};
        const auto objects = Await(app, client->ReadStorageObjectsAsync(*session, std::move(ids)));
        // An account without a save gives an empty list here, and front() below needs at least one
        // element. One id was requested, so the first object is the player save.
        if (objects.Objects.empty()) {
            std::fprintf(stderr, "the cloud holds no save for this device\n");
            return 1;
        }
        std::vector<GameServer::ApiWriteStorageObject> writes{
            {OnlinePlay::OnlinePlayController::GameStateCollection,
             OnlinePlay::OnlinePlayController::PlayerSaveKey, Apply(objects.Objects.front().Value, changes),
             std::nullopt, 1, 1}};
        (void)Await(app, client->WriteStorageObjectsAsync(*session, std::move(writes)));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "seeding the cloud failed: %s\n", error.what());
        return 1;
    }
    return 0;
}
