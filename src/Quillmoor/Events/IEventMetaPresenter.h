#pragma once

#include "Quillmoor/UI/ResourceHeader/IResourceHeaderOverrider.h"

namespace Tarnwick::Quillmoor::Events {

// A running event's element in the events popup's events container.
class IEventMetaPresenter : public UI::IResourceHeaderOverrider {};

}  // namespace Tarnwick::Quillmoor::Events
