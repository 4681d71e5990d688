/*
 * Passes the material's amount to a resource presenter and its progress to a slider, skipping
 * whichever of the two references is unset.
 */
#include "Quillmoor/UI/InfoUpgradeButtonPresenter.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Slider.h"
#include "Quillmoor/PlayerResources/UI/SimpleResourcePresenter.h"

namespace Tarnwick::Quillmoor::UI {

// Defined here because the header merely forward-declares the slider and resource presenter types,
// which are complete in this file.
InfoUpgradeButtonPresenter::InfoUpgradeButtonPresenter() = default;
InfoUpgradeButtonPresenter::InfoUpgradeButtonPresenter(const InfoUpgradeButtonPresenter& other) = default;
InfoUpgradeButtonPresenter::~InfoUpgradeButtonPresenter() = default;

void InfoUpgradeButtonPresenter::SetContext(const std::string& resourceIdentifier, int32_t amount,
                                            int32_t sliderValue, int32_t sliderMaxValue) {
    if (auto* presenter = creatorCurrencyResourcePresenter.Get()) {
        presenter->LoadResource(resourceIdentifier, amount);
    }
    if (auto* slider = buttonSlider.Get()) {
        // The casts keep the fraction: 30 of 120 gives 0.25, where integer division would give 0.
        slider->SetValue(sliderMaxValue == 0
                             ? 0.0F
                             : static_cast<float>(sliderValue) / static_cast<float>(sliderMaxValue));
    }
}

// Switches the resource presenter's object; the slider is not addressed here.
void InfoUpgradeButtonPresenter::SetActive(bool isActive) {
    if (auto* presenter = creatorCurrencyResourcePresenter.Get()) {
        presenter->GetGameObject().SetActive(isActive);
    }
}

}  // namespace Tarnwick::Quillmoor::UI
