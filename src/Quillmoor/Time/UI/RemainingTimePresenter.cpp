/*
 * Switches between a days label and an hours label according to the time left, and writes the
 * matching localisation parameters. Setup supplies the clock and end time, and until then Update
 * does nothing. The time of the last write limits how often the active branch runs.
 */
#include "Quillmoor/Time/UI/RemainingTimePresenter.h"

#include <utility>

#include "Platform/Core/TimeSpan.h"
#include "Platform/Engine/GameObject.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/Time/UI/NumberText.h"

namespace Tarnwick::Time::UI {

namespace {

// Accepts an unset label, and calls SetActive only when the state differs, so repeated refreshes
// cause no needless switching.
void Show(const Platform::Engine::ObjectRef<Platform::Ui::Text>& label, bool shown) {
    if (Platform::Ui::Text* text = label.Get();
        text != nullptr && text->GetGameObject().ActiveSelf() != shown) {
        text->GetGameObject().SetActive(shown);
    }
}

}  // namespace

void RemainingTimePresenter::Setup(std::shared_ptr<const ITimeController> timeController,
                                   Platform::DateTime endTime) {
    timeControllerOption_ = std::move(timeController);
    endTimeOption_ = endTime;
}

void RemainingTimePresenter::Update() {
    if (!timeControllerOption_ || !endTimeOption_.HasValue()) {
        return;
    }
    const Platform::DateTime now = timeControllerOption_->CurrentUtc();
    // lastUpdatedTime_ starts at the minimum date, so the first update after Setup passes either
    // limit below.
    const Platform::TimeSpan elapsed = timeControllerOption_->CurrentUtc() - lastUpdatedTime_;
    const Platform::TimeSpan remaining = endTimeOption_.GetOrElse(now) - now;

    // Exactly 24 hours still counts as a day and shows 1; at 23:59:59 the other branch takes over
    // with "23", "59" and "59". Days are whole, so 2 days 23 hours shows 2.
    if (remaining.TotalDays() >= 1) {
        if (elapsed.TotalHours() < 1) {
            return;
        }
        Show(DaysLabel, true);
        Show(HoursLabel, false);
        if (auto* params = DaysParamsManager.Get()) {
            params->SetParameterValue(Days, NumberText::Invariant(remaining.Days()), false);
        }
    } else {
        if (elapsed.TotalSeconds() < 1) {
            return;
        }
        Show(DaysLabel, false);
        Show(HoursLabel, true);
        if (auto* params = HoursParamsManager.Get()) {
            // The hour part is enough here, because less than one day is left.
            params->SetParameterValue(Hours, NumberText::D2(remaining.Hours()), false);
            params->SetParameterValue(Minutes, NumberText::D2(remaining.Minutes()), false);
            params->SetParameterValue(Seconds, NumberText::D2(remaining.Seconds()), false);
        }
    }
    lastUpdatedTime_ = now;
}

}  // namespace Tarnwick::Time::UI
