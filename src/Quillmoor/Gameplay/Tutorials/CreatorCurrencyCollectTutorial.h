#pragma once

#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Gameplay/Tutorials/ITutorialModel.h"

namespace Tarnwick::Quillmoor::Gameplay::Tutorials {

// The creator-currency collection tutorial: shown with the first gain of a creator material that has a
// target.
class CreatorCurrencyCollectTutorial : public ITutorialModel {
public:
    [[nodiscard]] bool IsCompleted() const override { return isCompleted_; }
    void SetIsCompleted(bool value) { isCompleted_ = value; }
    void Advance() override { isCompleted_ = true; }

    static const Platform::Json::ClassContract<CreatorCurrencyCollectTutorial>& JsonContract();

private:
    bool isCompleted_ = false;
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tutorials
