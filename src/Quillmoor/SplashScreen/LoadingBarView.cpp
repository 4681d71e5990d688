/*
 * Drives the loading bar: one progress value goes to the localised percentage text and then to the
 * slider. The two widgets are independent, so a missing one is skipped and the other still
 * updates. Both are held through object references that are read again on each call.
 */
#include "Quillmoor/SplashScreen/LoadingBarView.h"

#include <cmath>
#include <string>

#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Slider.h"
#include "Quillmoor/Utilities/LocalizeExtensions.h"

namespace Tarnwick::Quillmoor {

void LoadingBarView::SetProgress(float progress) {
    UpdateProgressTextVisualisation(progress);
    if (auto* slider = progressSlider_.Get()) {
        slider->SetValue(progress);
    }
}

void LoadingBarView::UpdateProgressTextVisualisation(float progress) {
    auto* text = progressLocalize_.Get();
    if (text == nullptr) {
        return;
    }
    // For example, 0.756 becomes 75.6 and is passed on as "75". Nothing is clamped here, so 1.2
    // would show as 120.
    const auto percentage = static_cast<long long>(std::trunc(static_cast<double>(progress) * 100.0));
    // A number is never a term, so it goes in as it is.
    Utilities::LocalizeExtensions::SetParameterValue(*text, LOADING_PERCENTAGE_PARAM_NAME,
                                                     std::to_string(percentage), false);
}

void LoadingBarView::SetProgressLocalize(Platform::Localization::Localize* text) {
    progressLocalize_ = text;
}

Platform::Ui::Slider* LoadingBarView::ProgressSlider() const {
    return progressSlider_.Get();
}

void LoadingBarView::SetProgressSlider(Platform::Ui::Slider* slider) {
    progressSlider_ = slider;
}

Platform::Localization::Localize* LoadingBarView::ProgressLocalize() const {
    return progressLocalize_.Get();
}

}  // namespace Tarnwick::Quillmoor
