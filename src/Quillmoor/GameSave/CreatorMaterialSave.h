#pragma once

#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/GameSave/IReadOnlyCreatorMaterialSave.h"
#include "Quillmoor/Gameplay/Tutorials/CreatorCurrencyCollectTutorial.h"
#include "Quillmoor/Gameplay/Tutorials/CreatorCurrencyUpgradeTutorial.h"

namespace Tarnwick::Quillmoor::GameSave {

// Whether the two creator-currency tutorials were completed. The records are held by value, so they exist
// from construction on and a null in the text leaves them as they are.
class CreatorMaterialSave : public IReadOnlyCreatorMaterialSave {
public:
    using CollectTutorial = Gameplay::Tutorials::CreatorCurrencyCollectTutorial;
    using UpgradeTutorial = Gameplay::Tutorials::CreatorCurrencyUpgradeTutorial;

    [[nodiscard]] CollectTutorial& CreatorCurrencyCollectTutorial() { return collectTutorial_; }
    [[nodiscard]] const CollectTutorial& CreatorCurrencyCollectTutorial() const override {
        return collectTutorial_;
    }
    [[nodiscard]] UpgradeTutorial& CreatorCurrencyUpgradeTutorial() { return upgradeTutorial_; }
    [[nodiscard]] const UpgradeTutorial& CreatorCurrencyUpgradeTutorial() const override {
        return upgradeTutorial_;
    }

    static const Platform::Json::ClassContract<CreatorMaterialSave>& JsonContract();

private:
    CollectTutorial collectTutorial_;
    UpgradeTutorial upgradeTutorial_;
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::GameSave
