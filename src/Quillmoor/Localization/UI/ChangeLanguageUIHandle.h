#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Quillmoor/Localization/UI/ChangeLanguageUIResult.h"
#include "Quillmoor/UI/Core/UIHandleWithResultBase.h"

namespace Tarnwick::Quillmoor::Localization {

// The languages to offer, in the order shown, each as its code and its own name, and the code current
// when the screen opens.
class ChangeLanguageUIHandle final : public Tarnwick::UI::UIHandleWithResultBase<ChangeLanguageUIResult> {
public:
    using Language = std::pair<std::string, std::string>;

    ChangeLanguageUIHandle(std::vector<Language> availableLanguages, std::string currentLanguageCode)
        : availableLanguages_(std::move(availableLanguages)),
          currentLanguageCode_(std::move(currentLanguageCode)) {}

    [[nodiscard]] const std::vector<Language>& AvailableLanguages() const { return availableLanguages_; }
    [[nodiscard]] const std::string& CurrentLanguageCode() const { return currentLanguageCode_; }

private:
    std::vector<Language> availableLanguages_;
    std::string currentLanguageCode_;
};

}  // namespace Tarnwick::Quillmoor::Localization
