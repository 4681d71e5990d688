#pragma once

#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Gameplay/Tutorials/ITutorialModel.h"

namespace Tarnwick::Quillmoor::Gameplay::Tutorials {

// The creator-currency upgrade tutorial: shown once the player can afford a first creator upgrade.
class CreatorCurrencyUpgradeTutorial : public ITutorialModel {
public:
    [[nodiscard]] bool IsCompleted() const override { return isCompleted_; }
    void SetIsCompleted(bool value) { isCompleted_ = value; }
    void Advance() override { isCompleted_ = true; }

    static const Platform::Json::ClassContract<CreatorCurrencyUpgradeTutorial>& JsonContract();

private:
    bool isCompleted_ = false;
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tutorials
