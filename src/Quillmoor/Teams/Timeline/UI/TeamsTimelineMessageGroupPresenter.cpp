/*
 * Shows one day by setting the header to the term of the date's weekday and passing the day's
 * messages to the row collection. Init keeps nothing and only forwards the services to that
 * collection, so it has to come before Setup, which fills the rows. The header and the collection
 * are both optional, and a missing one is passed over without affecting the other.
 */
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineMessageGroupPresenter.h"

#include <utility>

#include "Platform/Di/Container.h"
#include "Platform/Localization/Localize.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineMessageCollectionPresenter.h"
#include "Quillmoor/Time/ITimeController.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

void TeamsTimelineMessageGroupPresenter::Init(
    std::shared_ptr<const Tarnwick::Time::ITimeController> timeController,
    std::shared_ptr<Platform::Di::Container> container) {
    if (auto* rows = MessageCollectionPresenter.Get()) {
        rows->Init(std::move(timeController), std::move(container));
    }
}

void TeamsTimelineMessageGroupPresenter::Setup(const TeamsTimelineMessageGroupData& messageGroup) {
    if (auto* header = HeaderText.Get()) {
        header->SetTerm(WeekdayTerm(messageGroup.DateTime()));
    }
    if (auto* rows = MessageCollectionPresenter.Get()) {
        rows->Populate(messageGroup.Posts());
    }
}

const std::string& TeamsTimelineMessageGroupPresenter::WeekdayTerm(Platform::DateTime date) const {
    switch (date.DayOfWeek()) {
        case Platform::DayOfWeek::Monday:
            return Monday;
        case Platform::DayOfWeek::Tuesday:
            return Tuesday;
        case Platform::DayOfWeek::Wednesday:
            return Wednesday;
        case Platform::DayOfWeek::Thursday:
            return Thursday;
        case Platform::DayOfWeek::Friday:
            return Friday;
        case Platform::DayOfWeek::Saturday:
            return Saturday;
        case Platform::DayOfWeek::Sunday:
            // Sunday shares the return below the switch, which also gives a result for a value
            // outside the named days.
            break;
    }
    return Sunday;
}

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
