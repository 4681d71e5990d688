#pragma once

#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineMessageGroupData.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineMessageGroupPresenter.h"
#include "Quillmoor/UI/Common/CollectionPresenter.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

// The feed's days, one group view each, reused by position.
class TeamsTimelineMessageGroupCollectionPresenter final
    : public UI::CollectionPresenter<TeamsTimelineMessageGroupData, TeamsTimelineMessageGroupPresenter> {};

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
