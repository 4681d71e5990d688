#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Quillmoor/Config/ConfigParameter.h"
#include "Quillmoor/Config/ILocalizedErrorWithParams.h"
#include "Quillmoor/Teams/TeamsError.h"

namespace Tarnwick::Quillmoor::Teams {

// A teams error as the player reads it: a localisation term and its placeholders' values.
class LocalizedTeamsError : public TeamsError, public Config::ILocalizedErrorWithParams {
public:
    // The message when nothing better is known.
    static constexpr const char* DEFAULT_ERROR_LOCALIZATION_ID = "Popups/ConnectUnsuccessful/Title";

    explicit LocalizedTeamsError(std::string identifier) : identifier_(std::move(identifier)) {}
    LocalizedTeamsError(std::string identifier, std::vector<Config::ConfigParameter> parameters)
        : identifier_(std::move(identifier)), parameters_(std::move(parameters)) {}

    [[nodiscard]] const std::string& Identifier() const override { return identifier_; }
    [[nodiscard]] const std::vector<Config::ConfigParameter>& Parameters() const override {
        return parameters_;
    }

private:
    std::string identifier_;
    std::vector<Config::ConfigParameter> parameters_;
};

}  // namespace Tarnwick::Quillmoor::Teams
