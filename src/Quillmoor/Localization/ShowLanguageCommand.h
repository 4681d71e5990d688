#pragma once

#include <memory>

#include "Platform/Core/IDisposable.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"

namespace Tarnwick::Quillmoor::Localization {

class ILocalizationController;

// The automation command "show-language [all]": opens the language choice as the settings screen does
// (enabled languages only), or with "all" as the debug menu does (disabled ones too).
class ShowLanguageCommand final : public Platform::Di::IInitializable, public Platform::IDisposable {
public:
    using Inject = Platform::Di::Inject<ILocalizationController>;

    static constexpr const char* CommandName = "show-language";

    explicit ShowLanguageCommand(std::shared_ptr<ILocalizationController> localizationController);
    ~ShowLanguageCommand() override;
    ShowLanguageCommand(const ShowLanguageCommand&) = delete;
    ShowLanguageCommand& operator=(const ShowLanguageCommand&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    std::shared_ptr<ILocalizationController> localizationController_;
    bool registered_ = false;
};

}  // namespace Tarnwick::Quillmoor::Localization
