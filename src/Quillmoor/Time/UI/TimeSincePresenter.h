#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "Platform/Core/DateTime.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Localization/LocalizationParamsManager.h"
#include "Platform/Localization/Localize.h"

namespace Tarnwick::Time {
class ITimeController;
}

namespace Tarnwick::Time::UI {

// "5 minutes ago" on the game's clock: rewritten once per whole second while active, with the totals of
// the span as parameters and a term picked by its largest unit.
class TimeSincePresenter final : public Platform::Engine::Component {
public:
    TimeSincePresenter() = default;
    TimeSincePresenter(const TimeSincePresenter&) = default;

    // Set in the template.
    Platform::Engine::ObjectRef<Platform::Localization::Localize> TextLocalize;
    Platform::Engine::ObjectRef<Platform::Localization::LocalizationParamsManager> TextParamsManager;
    std::string DaysAgo;
    std::string HoursAgo;
    std::string MinutesAgo;
    std::string SecondsAgo;
    std::string JustNow;
    std::string DaysParamKey = "DAYS";
    std::string HoursParamKey = "HOURS";
    std::string MinutesParamKey = "MINUTES";
    std::string SecondsParamKey = "SECONDS";

    // Without a clock the device's UTC time is used.
    void Init(std::shared_ptr<const ITimeController> timeController);
    // The moment (UTC) to count from; shown from the next frame.
    void Setup(Platform::DateTime timestamp);

protected:
    void Update() override;

private:
    static constexpr int64_t NotShown = std::numeric_limits<int64_t>::min();

    std::shared_ptr<const ITimeController> timeController_;  // null: the device clock
    Platform::DateTime timestamp_;
    int64_t lastTotalSeconds_ = NotShown;
};

}  // namespace Tarnwick::Time::UI
