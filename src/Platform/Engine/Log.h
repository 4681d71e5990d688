#pragma once

// The engine log in one include: log types, the handler interface and the Debug logger.
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/IEngineLogHandler.h"
#include "Platform/Engine/LogType.h"
