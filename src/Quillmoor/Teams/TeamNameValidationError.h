/*
 * Carries a broken name rule's message key and parameters as its own members, so the error can be
 * returned by value and outlive the rule it came from.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Quillmoor/Config/ConfigParameter.h"
#include "Quillmoor/Config/ILocalizedErrorWithParams.h"

namespace Tarnwick::Quillmoor::Teams {

// Why a team name is refused: the message of the name rule it broke.
class TeamNameValidationError final : public Config::ILocalizedErrorWithParams {
public:
    TeamNameValidationError(std::string localizationIdentifier,
                            std::vector<Config::ConfigParameter> parameters)
        : localizationIdentifier_(std::move(localizationIdentifier)), parameters_(std::move(parameters)) {}

    [[nodiscard]] const std::string& LocalizationIdentifier() const { return localizationIdentifier_; }
    // Gives the same string as LocalizationIdentifier(), here through the interface.
    [[nodiscard]] const std::string& Identifier() const override { return localizationIdentifier_; }
    // The reference is good only while this error lives; copy the list to keep it longer.
    [[nodiscard]] const std::vector<Config::ConfigParameter>& Parameters() const override {
        return parameters_;
    }

private:
    std::string localizationIdentifier_;
    std::vector<Config::ConfigParameter> parameters_;
};

}  // namespace Tarnwick::Quillmoor::Teams
