#pragma once

#include <memory>
#include <string>

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Localization/LocalizationParamsManager.h"
#include "Platform/Ui/Text.h"

namespace Tarnwick::Time {
class ITimeController;
}

namespace Tarnwick::Time::UI {

// Time left on the game's clock in one of two labels: whole days (refreshed hourly) while a day or more
// is left, else hours, minutes and seconds (refreshed each second; below zero they read "-05").
class RemainingTimePresenter final : public Platform::Engine::Component {
public:
    RemainingTimePresenter() = default;
    RemainingTimePresenter(const RemainingTimePresenter&) = default;

    // Set in the template.
    Platform::Engine::ObjectRef<Platform::Ui::Text> DaysLabel;
    Platform::Engine::ObjectRef<Platform::Ui::Text> HoursLabel;
    Platform::Engine::ObjectRef<Platform::Localization::LocalizationParamsManager> DaysParamsManager;
    Platform::Engine::ObjectRef<Platform::Localization::LocalizationParamsManager> HoursParamsManager;
    std::string Days = "NUMBER";
    std::string Hours = "HH";
    std::string Minutes = "MM";
    std::string Seconds = "SS";

    // The clock and the end time (UTC); the labels follow from the next frame.
    void Setup(std::shared_ptr<const ITimeController> timeController, Platform::DateTime endTime);

protected:
    void Update() override;

private:
    std::shared_ptr<const ITimeController> timeControllerOption_;  // null until Setup
    Common::Option<Platform::DateTime> endTimeOption_;
    Platform::DateTime lastUpdatedTime_ = Platform::DateTime::MinValue();
};

}  // namespace Tarnwick::Time::UI
