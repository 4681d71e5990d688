#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Quillmoor/UserWise/IUserWiseController.h"

namespace Tarnwick::Quillmoor::Testing {

// A live-ops wrapper that does nothing: starts at once, sends nothing, holds no configurations. Doubles
// override what their test looks at.
class UserWiseControllerDouble : public UserWise::IUserWiseController {
public:
    void Initialize(const std::shared_ptr<Platform::Services::GameServer::ISession>& /*session*/,
                    Platform::Async::CancellationToken /*ct*/) override {}
    Platform::Async::Task<> Start(Platform::Async::CancellationToken /*ct*/) override {
        return Platform::Async::Task<>::CompletedTask();
    }
    void SetPlayerAttributesFromSave() override {}
    void SetAttribute(const std::string& /*name*/, Platform::Services::LiveOps::AttributeValue /*value*/,
                      Callback /*callback*/) override {}
    void SetAttributes(std::vector<Platform::Services::LiveOps::PlayerAttribute> /*attributes*/,
                       Callback /*callback*/) override {}
    void SendEvent(const std::string& /*eventName*/, EventData /*eventData*/,
                   Callback /*callback*/) override {}
    [[nodiscard]] Platform::Services::LiveOps::AttributableDataType GetUserWiseDataType(
        const Platform::Services::LiveOps::AttributeValue& /*value*/) const override {
        return Platform::Services::LiveOps::AttributableDataType::STRING;
    }
    [[nodiscard]] std::vector<UserWise::UserWiseRemoteConfiguration> GetRemoteConfigs() const override {
        return {};
    }
};

}  // namespace Tarnwick::Quillmoor::Testing
