#pragma once

#include <memory>
#include <vector>

#include "Platform/Di/Interfaces.h"
#include "Quillmoor/UserWise/IUserWiseController.h"

namespace Tarnwick::Quillmoor::UserWise {

// Stands in for the live-operations service until it is built: it starts at once and holds no
// configurations.
class UserWiseController final : public IUserWiseController {
public:
    using Interfaces = Platform::Di::Interfaces<IUserWiseController>;

    void Initialize(const std::shared_ptr<Platform::Services::GameServer::ISession>& session,
                    Platform::Async::CancellationToken ct) override;
    Platform::Async::Task<> Start(Platform::Async::CancellationToken ct) override;
    void SetPlayerAttributesFromSave() override;
    [[nodiscard]] std::vector<UserWiseRemoteConfiguration> GetRemoteConfigs() const override;
};

}  // namespace Tarnwick::Quillmoor::UserWise
