#pragma once

#include <memory>
#include <vector>

#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Events/IEventsService.h"

namespace Tarnwick::Quillmoor::Events {

class IEventConfig;

// Schedules every row with a trigger. A row that repeats an identifier seen before, or whose times the
// clock cannot hold, is left out with a warning: the schedule is keyed by identifier and one bad row must
// not stop the game.
class EventsService final : public IEventsService, public Platform::Di::IInitializable {
public:
    using Interfaces = Platform::Di::Interfaces<IEventsService>;
    using Rows = std::vector<std::shared_ptr<const IEventConfig>>;
    using Inject = Platform::Di::Inject<Rows>;

    explicit EventsService(std::shared_ptr<Rows> eventConfigs);

    void Initialize() override;
    [[nodiscard]] const EventList& GetEvents() const override;
    [[nodiscard]] const std::vector<LeftOutRow>& GetLeftOutRows() const override;

private:
    void Schedule() const;

    std::shared_ptr<Rows> eventConfigs_;
    mutable EventList events_;
    mutable std::vector<LeftOutRow> leftOut_;
    mutable bool scheduled_ = false;
};

}  // namespace Tarnwick::Quillmoor::Events
