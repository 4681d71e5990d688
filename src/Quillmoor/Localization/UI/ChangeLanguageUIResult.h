#pragma once

#include <string>
#include <utility>

#include "Quillmoor/UI/Core/IUIResult.h"

namespace Tarnwick::Quillmoor::Localization {

// The language the choice screen closed with; reached as ChangeLanguageUIRoot::Result.
class ChangeLanguageUIResult final : public Tarnwick::UI::IUIResult {
public:
    explicit ChangeLanguageUIResult(std::string selectedLanguageCode = {})
        : SelectedLanguageCode(std::move(selectedLanguageCode)) {}

    std::string SelectedLanguageCode;
};

}  // namespace Tarnwick::Quillmoor::Localization
