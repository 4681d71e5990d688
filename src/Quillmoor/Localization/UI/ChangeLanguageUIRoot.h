#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/Localization/UI/ChangeLanguageUIHandle.h"
#include "Quillmoor/Localization/UI/ChangeLanguageUIResult.h"
#include "Quillmoor/Localization/UI/LanguageSelectionButtonPresenter.h"
#include "Quillmoor/UI/Core/UIRootWithResultBase.h"

namespace Platform::Ui {
class Button;
class RectTransform;
}  // namespace Platform::Ui

namespace Tarnwick::Quillmoor::Localization {

// Lists the languages by their own names with the current one marked; the player marks another and
// confirms. Closing it any other way (close button, background, back) returns the language it opened
// with, so the language stays. The screen itself changes nothing.
class ChangeLanguageUIRoot final
    : public Tarnwick::UI::UIRootWithResultBase<ChangeLanguageUIHandle, ChangeLanguageUIResult> {
public:
    using Result = ChangeLanguageUIResult;

    static constexpr std::string_view TypeName = "ChangeLanguageUIRoot";

    ChangeLanguageUIRoot() = default;
    ChangeLanguageUIRoot(const ChangeLanguageUIRoot&) = default;

    // Template settings.
    Platform::Engine::ObjectRef<Platform::Ui::Button> CloseButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> ConfirmButton;
    Platform::Engine::ObjectRef<Platform::Ui::RectTransform> LanguageSelectionButtonsParent;
    Platform::Engine::ObjectRef<LanguageSelectionButtonPresenter> SelectionButtonTemplate;

    // The buttons made for the languages, in order.
    [[nodiscard]] const std::vector<Platform::Engine::ObjectRef<LanguageSelectionButtonPresenter>>&
    SelectionButtons() const {
        return *selectionButtons_;
    }
    [[nodiscard]] const std::string& CurrentSelectedLanguageCode() const {
        return currentSelectedLanguageCode_;
    }

protected:
    void Init() override;
    [[nodiscard]] Platform::Async::Task<Result> IdleWithResult(
        Platform::Async::CancellationToken ct) override;
    // Back is the close button.
    void HandleAndroidBackButtonPressed() override;

private:
    void OnLanguageSelected(const std::string& languageCode);

    Platform::Engine::RuntimeOnly<std::vector<Platform::Engine::ObjectRef<LanguageSelectionButtonPresenter>>>
        selectionButtons_;
    Platform::Engine::RuntimeOnly<std::vector<Platform::Subscription>> selections_;
    std::string currentSelectedLanguageCode_;
};

}  // namespace Tarnwick::Quillmoor::Localization
