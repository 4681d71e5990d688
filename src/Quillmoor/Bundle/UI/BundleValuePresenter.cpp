/*
 * Shows a bundle's value percentage by switching the label's object on for positive numbers and
 * writing the number into its localisation parameter.
 */
#include "Quillmoor/Bundle/UI/BundleValuePresenter.h"

#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Localization/LocalizationParamsManager.h"
#include "Platform/Localization/Localize.h"

namespace Tarnwick::Quillmoor::Bundle {

void BundleValuePresenter::SetBundleValue(int32_t percentage) {
    auto* value = Value.Get();
    if (value == nullptr) {
        return;
    }
    value->GetGameObject().SetActive(percentage > 0);
    if (auto* params =
            value->GetGameObject().GetComponent<Platform::Localization::LocalizationParamsManager>()) {
        // Written even when the label was just hidden, so 0 also replaces the old number.
        params->SetParameterValue("AMOUNT", std::to_string(percentage), true);
    }
}

}  // namespace Tarnwick::Quillmoor::Bundle
