#pragma once

#include "Platform/Engine/Component.h"

namespace Tarnwick::Quillmoor::VisualProgression {

// Shows the town's renovation progress. A scene placeholder until its feature lands.
class VisualProgressionViewer : public Platform::Engine::Component {};

}  // namespace Tarnwick::Quillmoor::VisualProgression
