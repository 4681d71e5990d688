#include "Quillmoor/UserWise/UserWiseController.h"

namespace Tarnwick::Quillmoor::UserWise {

void UserWiseController::Initialize(
    const std::shared_ptr<Platform::Services::GameServer::ISession>& /*session*/,
    Platform::Async::CancellationToken /*ct*/) {}

Platform::Async::Task<> UserWiseController::Start(Platform::Async::CancellationToken /*ct*/) {
    return Platform::Async::Task<>::CompletedTask();
}

void UserWiseController::SetPlayerAttributesFromSave() {}

std::vector<UserWiseRemoteConfiguration> UserWiseController::GetRemoteConfigs() const {
    return {};
}

}  // namespace Tarnwick::Quillmoor::UserWise
