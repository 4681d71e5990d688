#pragma once

#include <memory>
#include <vector>

#include "Platform/Async/Task.h"
#include "Quillmoor/Analytics/IAnalyticsController.h"
#include "Quillmoor/GameSave/Commands/IGameSaveCommand.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Support/MemorySaveController.h"
#include "Support/RecordingAnalytics.h"

namespace Tarnwick::Quillmoor::Items::Tests {

using Tarnwick::Quillmoor::Testing::MemorySaveController;

}  // namespace Tarnwick::Quillmoor::Items::Tests
