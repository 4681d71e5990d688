/*
 * Runs one game server inside the process and lets clients reach it through a shared transport.
 * Configuring only stores settings; the transport is built on demand with a factory, and that
 * factory opens the server, imports the seed and returns the request handler. All of this meets in
 * one mutex-guarded state, which the main thread and the transport's worker both use. Settings
 * therefore have to be in place before the factory runs, as it takes its copy of them once per
 * call.
 */
#include "Platform/Services/GameServer/EmbeddedGameServer.h"

#include <mutex>

#include "Platform/Engine/Application.h"
#include "Platform/Services/GameServer/Client.h"
#include "Platform/Services/GameServer/InProcessTransport.h"
#include "Platform/Services/GameServer/ServerUnavailableException.h"
#include "server/GameServerCore.h"

namespace Platform::Services::GameServer {
namespace {

// `mutex` guards every other member. `settings` has three states: empty when nothing was
// configured, an error when reading the content failed, or usable settings.
struct Embedded {
    std::mutex mutex;
    std::optional<Quillmoor::Server::Expected<Quillmoor::Server::ServerSettings, std::string>> settings;
    std::optional<std::filesystem::path> seedFile;
    std::shared_ptr<InProcessTransport> transport;
    // Once the first request has opened it.
    std::weak_ptr<Quillmoor::Server::GameServerCore> core;
};

Embedded& State() {
    static Embedded state;
    return state;
}

// A request whose write the device refused was rolled back; the server then stands back as unavailable,
// so the game keeps its newer state and sends it again later, rather than hearing an error.
class StorageGuard final : public Quillmoor::Server::IRequestHandler {
public:
    explicit StorageGuard(std::shared_ptr<Quillmoor::Server::GameServerCore> core) : core_(std::move(core)) {}

    Quillmoor::Server::ResponseMessage Handle(const Quillmoor::Server::RequestMessage& request) override {
        auto answer = core_->Handle(request);
        // The failure is asked for after the core has handled the request, because only then is it
        // known whether the write held. When there is one, the answer is dropped, so the caller
        // never sees success for a change that was rolled back.
        if (auto failure = core_->TakeStorageFailure()) {
            throw ServerUnavailableException("its storage refused a write (" + *failure + ")");
        }
        return answer;
    }

private:
    std::shared_ptr<Quillmoor::Server::GameServerCore> core_;
};

// Runs on the transport's worker.
std::shared_ptr<Quillmoor::Server::IRequestHandler> Open(std::string& error) {
    Embedded& state = State();
    std::optional<Quillmoor::Server::Expected<Quillmoor::Server::ServerSettings, std::string>> settings;
    std::optional<std::filesystem::path> seedFile;
    {
        // The lock is held just long enough to copy. Opening and seeding below run without it, so
        // the main thread can still call Transport() or OpenedCore() meanwhile.
        const std::scoped_lock lock(state.mutex);
        settings = state.settings;
        seedFile = state.seedFile;
    }
    if (!settings) {
        error = "it was not configured";
        return nullptr;
    }
    // An error kept by Configure or Transport surfaces here, as the reason why the server did not
    // open.
    if (!settings->HasValue()) {
        error = settings->Error();
        return nullptr;
    }
    auto core = Quillmoor::Server::GameServerCore::Open(settings->Value());
    if (!core) {
        error = core.Error();
        return nullptr;
    }
    // Seeding comes before the core is published, so OpenedCore() never returns a server whose
    // seed failed or is still being imported.
    if (seedFile) {
        if (auto seeded = core.Value()->ImportSeed(*seedFile); !seeded) {
            error = seeded.Error();
            return nullptr;
        }
    }
    {
        const std::scoped_lock lock(state.mutex);
        state.core = core.Value();
    }
    // The guard holds the owning reference, while the state keeps a weak one. The server thus
    // lives as long as its handler, or as long as someone holds the result of OpenedCore().
    return std::make_shared<StorageGuard>(core.Value());
}

}  // namespace

void EmbeddedGameServer::Configure(Quillmoor::Server::ServerSettings settings,
                                   std::optional<std::filesystem::path> seedFile) {
    Embedded& state = State();
    const std::scoped_lock lock(state.mutex);
    state.settings.emplace(std::move(settings));
    state.seedFile = std::move(seedFile);
}

void EmbeddedGameServer::Configure(const std::filesystem::path& dataDirectory,
                                   const std::filesystem::path& contentDirectory,
                                   std::optional<std::filesystem::path> seedFile) {
    // The settings are read before the lock is taken, so that file access does not hold up other
    // threads. A failure is stored, not reported to the caller.
    auto settings = Quillmoor::Server::ServerSettings::FromContent(dataDirectory, contentDirectory);
    Embedded& state = State();
    const std::scoped_lock lock(state.mutex);
    state.settings.emplace(std::move(settings));
    state.seedFile = std::move(seedFile);
}

std::shared_ptr<InProcessTransport> EmbeddedGameServer::Transport() {
    Embedded& state = State();
    const std::scoped_lock lock(state.mutex);
    if (!state.settings) {
        // Nothing said otherwise: the application's own data and content folders (read here, on the main
        // thread).
        state.settings.emplace(Quillmoor::Server::ServerSettings::FromContent(
            Engine::Application::persistentDataPath(), Engine::Application::streamingAssetsPath()));
    }
    if (!state.transport) {
        // Only the factory is handed over here. A later Configure still takes effect as long as
        // Open has not yet copied the settings.
        state.transport = std::make_shared<InProcessTransport>(InProcessTransport::HandlerFactory(&Open));
    }
    return state.transport;
}

// Defined here, with the embedded server, so that the client itself knows nothing of the stand-in.
std::shared_ptr<Client> Client::CreateEmbedded(ClientOptions options) {
    return std::make_shared<Client>(std::move(options), EmbeddedGameServer::Transport());
}

std::shared_ptr<Quillmoor::Server::GameServerCore> EmbeddedGameServer::OpenedCore() {
    Embedded& state = State();
    const std::scoped_lock lock(state.mutex);
    // Gives null before the server has opened and again once its last owner is gone. The returned
    // pointer keeps the server alive for the caller.
    return state.core.lock();
}

// Drops the state's own references only: a transport or core that someone else still holds lives
// on, and the next Transport() call builds a new one.
void EmbeddedGameServer::Reset() {
    Embedded& state = State();
    const std::scoped_lock lock(state.mutex);
    state.core.reset();
    state.settings.reset();
    state.seedFile.reset();
    state.transport.reset();
}

}  // namespace Platform::Services::GameServer
