#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "Platform/Di/Interfaces.h"
#include "Quillmoor/UserWise/IUserWiseController.h"

namespace Tarnwick::Quillmoor::UserWise {

// Stands in for the live-operations service until it is built: it starts at once and holds the remote
// configurations of content/LiveOps/remote-configs.json, a JSON array read entry by entry. A missing
// file means none; an entry that does not read is logged and dropped.
class UserWiseController final : public IUserWiseController {
public:
    using Interfaces = Platform::Di::Interfaces<IUserWiseController>;

    static constexpr std::string_view RemoteConfigsFile = "LiveOps/remote-configs.json";

    void Initialize(const std::shared_ptr<Platform::Services::GameServer::ISession>& session,
                    Platform::Async::CancellationToken ct) override;
    Platform::Async::Task<> Start(Platform::Async::CancellationToken ct) override;
    void SetPlayerAttributesFromSave() override;
    [[nodiscard]] std::vector<UserWiseRemoteConfiguration> GetRemoteConfigs() const override;

    // The configurations of a file's text: each readable entry of the array, in order.
    [[nodiscard]] static std::vector<UserWiseRemoteConfiguration> ReadRemoteConfigs(std::string_view text);

private:
    // Read once, on first use.
    mutable std::optional<std::vector<UserWiseRemoteConfiguration>> remoteConfigs_;
};

}  // namespace Tarnwick::Quillmoor::UserWise
