#pragma once

#include <cstdint>
#include <string>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"

class SimpleResourcePresenter;
namespace Platform::Ui {
class Slider;
}

namespace Tarnwick::Quillmoor::UI {

// The creator-material part of the info bar's upgrade button: the material's amount and how far it goes
// towards the upgrade.
class InfoUpgradeButtonPresenter : public Platform::Engine::Component {
public:
    InfoUpgradeButtonPresenter();
    InfoUpgradeButtonPresenter(const InfoUpgradeButtonPresenter& other);
    ~InfoUpgradeButtonPresenter() override;

    Platform::Engine::ObjectRef<SimpleResourcePresenter> creatorCurrencyResourcePresenter;
    // Range 0 to 1.
    Platform::Engine::ObjectRef<Platform::Ui::Slider> buttonSlider;

    // The slider shows sliderValue / sliderMaxValue, 0 for a maximum of 0.
    void SetContext(const std::string& resourceIdentifier, int32_t amount, int32_t sliderValue,
                    int32_t sliderMaxValue);
    void SetActive(bool isActive);
    [[nodiscard]] SimpleResourcePresenter* CreatorCurrencyResourcePresenter() const {
        return creatorCurrencyResourcePresenter.Get();
    }
};

}  // namespace Tarnwick::Quillmoor::UI
