#pragma once

#include <memory>

#include "Common/Logging/TWDebug.h"
#include "Platform/Engine/GameObject.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineMessagePresenterBase.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

// A row for one kind of message: a message of another kind is a wiring fault, logged, and the row hides.
template <class TMessage>
class TeamsTimelineMessagePresenterBaseOf : public TeamsTimelineMessagePresenterBase {
public:
    static constexpr const char* WrongTypeError = "Could not setup message due to wrong type.";

    void Setup(const TimelineMessagePtr& timelineMessage) final {
        TeamsTimelineMessagePresenterBase::Setup(timelineMessage);
        if (const auto typed = std::dynamic_pointer_cast<const TMessage>(timelineMessage)) {
            Setup(*typed);
            return;
        }
        Tarnwick::TWDebug::LogError(WrongTypeError);
        GetGameObject().SetActive(false);
    }

protected:
    TeamsTimelineMessagePresenterBaseOf() = default;
    TeamsTimelineMessagePresenterBaseOf(const TeamsTimelineMessagePresenterBaseOf&) = default;

    virtual void Setup(const TMessage& timelineMessage) = 0;
};

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
