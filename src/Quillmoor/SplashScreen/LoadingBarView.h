#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"

namespace Platform::Localization {
class Localize;
}
namespace Platform::Ui {
class Slider;
}

namespace Tarnwick::Quillmoor {

// The splash screen's loading bar: a slider and a localised text showing the whole percentage.
class LoadingBarView : public Platform::Engine::Component {
public:
    // The parameter of the text's term that receives the percentage.
    static constexpr const char* LOADING_PERCENTAGE_PARAM_NAME = "PERCENTAGE";

    LoadingBarView() = default;
    LoadingBarView(const LoadingBarView&) = default;

    [[nodiscard]] Platform::Localization::Localize* ProgressLocalize() const;
    void SetProgressLocalize(Platform::Localization::Localize* text);
    [[nodiscard]] Platform::Ui::Slider* ProgressSlider() const;
    void SetProgressSlider(Platform::Ui::Slider* slider);

    // `progress` is 0..1.
    void SetProgress(float progress);
    // The percentage, truncated toward zero (0.999 shows 99).
    void UpdateProgressTextVisualisation(float progress);

private:
    Platform::Engine::ObjectRef<Platform::Localization::Localize> progressLocalize_;
    Platform::Engine::ObjectRef<Platform::Ui::Slider> progressSlider_;
};

}  // namespace Tarnwick::Quillmoor
