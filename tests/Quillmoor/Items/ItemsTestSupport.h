#pragma once

#include <memory>
#include <vector>

#include "Platform/Async/Task.h"
#include "Quillmoor/Analytics/IAnalyticsController.h"
#include "Quillmoor/GameSave/Commands/IGameSaveCommand.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Support/MemorySaveController.h"

namespace Tarnwick::Quillmoor::Items::Tests {

using Tarnwick::Quillmoor::Testing::MemorySaveController;

// Analytics that go nowhere.
class NullAnalytics final : public Analytics::IAnalyticsController {
public:
    void StartAnalyticsServices(
        const std::shared_ptr<Platform::Services::GameServer::ISession>& /*session*/) override {}
    using IAnalyticsController::HandleSignal;
    void HandleSignal(std::type_index /*eventType*/,
                      std::shared_ptr<const void> /*analyticsEvent*/) override {}
};

}  // namespace Tarnwick::Quillmoor::Items::Tests
