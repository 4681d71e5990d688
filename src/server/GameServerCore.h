#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "server/Expected.h"
#include "server/GiftStore.h"
#include "server/IRequestHandler.h"
#include "server/ServerSettings.h"

namespace Quillmoor::Server {

class RpcRegistry;

// The game-server stand-in: accounts, sessions, storage objects and the game's remote procedures behind the
// HTTP API the real server speaks. One instance serves every transport; requests are handled one at a time.
class GameServerCore final : public IRequestHandler {
public:
    // Opens the database in the settings' data folder and reads the content files.
    static Expected<std::shared_ptr<GameServerCore>, std::string> Open(ServerSettings settings);

    GameServerCore(const GameServerCore&) = delete;
    GameServerCore& operator=(const GameServerCore&) = delete;
    ~GameServerCore() override;

    ResponseMessage Handle(const RequestMessage& request) override;

    // Gifts and previous-generation saves by device id (see SeedStore for the format).
    Expected<void, std::string> ImportSeed(const std::filesystem::path& file);

    // A gift for the account of a device, as an operator adds one; an error when the device has no account.
    Expected<void, std::string> AddGiftForDevice(const std::string& deviceId, const Gift& gift);

    // Another player as an operator sets one up: the account under the user id (made when missing) with the
    // display name, a public profile of that level and town, and the social-network id when one is given.
    struct OtherPlayer {
        std::string UserId;
        std::string TownName;
        int64_t Level = 1;
        std::string SocialId;
    };
    Expected<void, std::string> AddOrUpdatePlayer(const OtherPlayer& player);

    // Hash of the configuration document served as current; none when it could not be read.
    [[nodiscard]] std::optional<std::string> ConfigHash() const;

    // The last failure of a request that the device caused (a full disk, an I/O error), once: the
    // embedded server then stands back as unavailable rather than answering errors.
    std::optional<std::string> TakeStorageFailure();

    // Further remote procedures are registered here before the first request.
    RpcRegistry& Rpcs();

private:
    struct Impl;
    explicit GameServerCore(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace Quillmoor::Server
