#pragma once

#include "Quillmoor/Gameplay/Standins/IPendingResourceVisualizationsController.h"

namespace Tarnwick::Quillmoor::Gameplay::Standins {

// Resource gains waiting to be shown: does nothing until its feature lands.
class PendingResourceVisualizationsController final : public IPendingResourceVisualizationsController {};

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
