#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Engine/Component.h"
#include "Platform/Localization/ILocalizationParamsManager.h"

namespace Platform::Localization {

// The parameter values of the localised texts on its own game object. They are asked before the
// registered parameter managers.
class LocalizationParamsManager : public Engine::Component, public ILocalizationParamsManager {
public:
    LocalizationParamsManager() = default;
    LocalizationParamsManager(const LocalizationParamsManager&) = default;

    // Sets a parameter and localises the texts of this object again. With `localize` the value is taken
    // as a term and its translation is inserted (the value itself when it is no term).
    void SetParameterValue(std::string name, std::string value, bool localize = true);
    bool RemoveParameter(std::string_view name);
    [[nodiscard]] std::optional<std::string> GetParameterValue(std::string_view name) override;
    [[nodiscard]] bool IsParameterLocalized(std::string_view name) const;

private:
    struct Parameter {
        std::string value;
        bool localize = true;
    };
    void RelocalizeOwnTexts();

    std::map<std::string, Parameter, std::less<>> parameters_;
};

}  // namespace Platform::Localization
