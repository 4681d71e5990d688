#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Platform/Core/IDisposable.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Localization/ILocalizationParamsManager.h"

namespace Tarnwick::Quillmoor::Localization {

// A source of the game's values for named parameters in texts. It joins the platform's parameter
// managers when initialised (all texts are then localised again, so they pick up its values) and leaves
// them when disposed with its context, so a restart never leaves a dead manager registered.
class LocalizationParametersManagerBase : public Platform::Localization::ILocalizationParamsManager,
                                          public Platform::Di::IInitializable,
                                          public Platform::IDisposable {
public:
    ~LocalizationParametersManagerBase() override;
    LocalizationParametersManagerBase(const LocalizationParametersManagerBase&) = delete;
    LocalizationParametersManagerBase& operator=(const LocalizationParametersManagerBase&) = delete;

    // Registers unless registered already.
    void Initialize() override;
    void Dispose() override;

    // The value, or nothing for a name this manager does not know (the next manager is asked).
    [[nodiscard]] std::optional<std::string> GetParameterValue(std::string_view param) override = 0;

protected:
    LocalizationParametersManagerBase() = default;
};

}  // namespace Tarnwick::Quillmoor::Localization
