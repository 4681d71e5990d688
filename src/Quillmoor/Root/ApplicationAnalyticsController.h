/*
 * Declares analytics reporting that takes a day number or a session length in minutes as a plain
 * int and answers with a bool. The two enums list the milestones, and one shared analytics
 * controller is held for the instance's lifetime.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Root/IApplicationAnalyticsController.h"

namespace Tarnwick::Quillmoor::Analytics {
class IAnalyticsController;
}

namespace Tarnwick::Quillmoor {

class ApplicationAnalyticsController final : public IApplicationAnalyticsController {
public:
    using Inject = Platform::Di::Inject<Analytics::IAnalyticsController>;
    using Interfaces = Platform::Di::Interfaces<IApplicationAnalyticsController>;

    // Each enumerator's value is the day number itself: 7 matches Day7, while 8 has no enumerator.
    enum class ReportedRetentionDays : int32_t { Day1 = 1, Day3 = 3, Day7 = 7, Day14 = 14, Day30 = 30 };
    enum class ReportedSessionLengths : int32_t { Minutes10 = 10, Minutes20 = 20, Minutes30 = 30 };

    explicit ApplicationAnalyticsController(
        std::shared_ptr<Analytics::IAnalyticsController> analyticsController);

    bool ReportDayXFirstSession(int day) override;
    bool ReportDailySessionLength(int minutes) override;

    [[nodiscard]] static bool IsReportedRetentionDay(int day);
    [[nodiscard]] static bool IsReportedSessionLength(int minutes);

private:
    std::shared_ptr<Analytics::IAnalyticsController> analyticsController_;
};

}  // namespace Tarnwick::Quillmoor
