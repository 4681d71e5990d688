#include "Quillmoor/Root/ApplicationAnalyticsController.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "Quillmoor/Analytics/DailyPlaytimeAnalyticsEvent.h"
#include "Quillmoor/Analytics/IAnalyticsController.h"
#include "Quillmoor/Analytics/RetentionAnalyticsEvent.h"

namespace Tarnwick::Quillmoor {

namespace {

constexpr std::array kRetentionDays{
    ApplicationAnalyticsController::ReportedRetentionDays::Day1,
    ApplicationAnalyticsController::ReportedRetentionDays::Day3,
    ApplicationAnalyticsController::ReportedRetentionDays::Day7,
    ApplicationAnalyticsController::ReportedRetentionDays::Day14,
    ApplicationAnalyticsController::ReportedRetentionDays::Day30,
};
constexpr std::array kSessionLengths{
    ApplicationAnalyticsController::ReportedSessionLengths::Minutes10,
    ApplicationAnalyticsController::ReportedSessionLengths::Minutes20,
    ApplicationAnalyticsController::ReportedSessionLengths::Minutes30,
};

template <class Range>
bool IsMember(const Range& members, int value) {
    return std::any_of(members.begin(), members.end(),
                       [value](auto member) { return static_cast<int>(member) == value; });
}

}  // namespace

ApplicationAnalyticsController::ApplicationAnalyticsController(
    std::shared_ptr<Analytics::IAnalyticsController> analyticsController)
    : analyticsController_(std::move(analyticsController)) {
    if (!analyticsController_) {
        throw std::invalid_argument("ApplicationAnalyticsController: no analytics controller");
    }
}

bool ApplicationAnalyticsController::IsReportedRetentionDay(int day) {
    return IsMember(kRetentionDays, day);
}

bool ApplicationAnalyticsController::IsReportedSessionLength(int minutes) {
    return IsMember(kSessionLengths, minutes);
}

bool ApplicationAnalyticsController::ReportDayXFirstSession(int day) {
    if (!IsReportedRetentionDay(day)) {
        return false;
    }
    analyticsController_->HandleSignal<IRetentionAnalyticsEvent>(
        std::make_shared<RetentionAnalyticsEvent>(day));
    return true;
}

bool ApplicationAnalyticsController::ReportDailySessionLength(int minutes) {
    if (!IsReportedSessionLength(minutes)) {
        return false;
    }
    analyticsController_->HandleSignal<IDailyPlaytimeAnalyticsEvent>(
        std::make_shared<DailyPlaytimeAnalyticsEvent>(minutes));
    return true;
}

}  // namespace Tarnwick::Quillmoor
