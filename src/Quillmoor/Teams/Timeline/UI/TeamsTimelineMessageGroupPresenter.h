#pragma once

#include <memory>
#include <string>

#include "Platform/Core/DateTime.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineMessageGroupData.h"

namespace Platform::Di {
class Container;
}
namespace Platform::Localization {
class Localize;
}
namespace Tarnwick::Time {
class ITimeController;
}

namespace Tarnwick::Quillmoor::Teams::Timeline {

class TeamsTimelineMessageCollectionPresenter;

// One day of the feed: a header naming its weekday, then its rows.
class TeamsTimelineMessageGroupPresenter final : public Platform::Engine::Component {
public:
    // Template settings.
    Platform::Engine::ObjectRef<Platform::Localization::Localize> HeaderText;
    std::string Monday;
    std::string Tuesday;
    std::string Wednesday;
    std::string Thursday;
    std::string Friday;
    std::string Saturday;
    std::string Sunday;
    Platform::Engine::ObjectRef<TeamsTimelineMessageCollectionPresenter> MessageCollectionPresenter;

    void Init(std::shared_ptr<const Tarnwick::Time::ITimeController> timeController,
              std::shared_ptr<Platform::Di::Container> container);
    void Setup(const TeamsTimelineMessageGroupData& messageGroup);

    // The weekday term of a date; the header names the day only, so days a week apart read the same.
    [[nodiscard]] const std::string& WeekdayTerm(Platform::DateTime date) const;
};

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
