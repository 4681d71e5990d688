#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/Teams/TeamsInformation.h"
#include "Quillmoor/Teams/UI/TeamsEditTeamInformationUIHandle.h"
#include "Quillmoor/UI/Core/UIRootBase.h"

namespace Platform::Localization {
class Localize;
}
namespace Platform::Ui {
class Button;
class RectTransform;
class Text;
}  // namespace Platform::Ui
namespace Tarnwick::UI::Common {
class BooleanSceneObjectGroup;
}
namespace Tarnwick::Quillmoor::Config {
class ILocalizedErrorWithParams;
}

namespace Tarnwick::Quillmoor::Teams {

class TeamsInformationFormPresenter;

// The leader's edit screen: the team's form as it is, the gem price of a new name (shown only while the
// name differs from the team's, blanks around it not counting), and edit, which saves and closes or shows
// the refusal and waits for the next press.
class TeamsEditTeamInformationUIRoot final
    : public Tarnwick::UI::UIRootBase<TeamsEditTeamInformationUIHandle> {
public:
    static constexpr std::string_view TypeName = "TeamsEditTeamInformationUIRoot";
    static constexpr int ErrorDisplayDelayMs = 1000;

    TeamsEditTeamInformationUIRoot() = default;
    TeamsEditTeamInformationUIRoot(const TeamsEditTeamInformationUIRoot&) = default;

    // Template settings.
    Platform::Engine::ObjectRef<Platform::Ui::Button> CloseButton;
    Platform::Engine::ObjectRef<Teams::TeamsInformationFormPresenter> TeamsInformationFormPresenter;
    Platform::Engine::ObjectRef<Platform::Ui::Button> EditButton;
    Platform::Engine::ObjectRef<Tarnwick::UI::Common::BooleanSceneObjectGroup> EditActionCostsGroup;
    std::string DefaultErrorTerm;
    Platform::Engine::ObjectRef<Platform::Localization::Localize> ErrorMessage;
    Platform::Engine::ObjectRef<Platform::Ui::RectTransform> ErrorMessageContainer;
    Platform::Engine::ObjectRef<Platform::Ui::Text> EditPriceText;

    [[nodiscard]] bool IsOpen() const;
    [[nodiscard]] bool IsCostShown() const { return *costShown_; }
    [[nodiscard]] std::string ShownErrorTerm() const;

protected:
    void Init() override;
    [[nodiscard]] Platform::Async::Task<> Idle(Platform::Async::CancellationToken ct) override;
    void HandleAndroidBackButtonPressed() override;
    void OnDestroy() override;

private:
    struct ShownError;

    void Validate(const std::string& name);
    void DisplayEditCost(bool shown);
    void CancelDelayedErrorDisplay();
    [[nodiscard]] Platform::Async::Task<> DelayedErrorDisplay(std::shared_ptr<const ShownError> error);
    [[nodiscard]] Platform::Async::Task<> OnTeamInformationEdited(Platform::Async::CancellationToken ct);
    void DisplayError(const Config::ILocalizedErrorWithParams& error);
    void ClearError();

    Platform::Engine::RuntimeOnly<Tarnwick::Common::Option<TeamsInformation>> originalTeamsInformation_;
    Platform::Engine::RuntimeOnly<std::shared_ptr<Platform::Async::CancellationTokenSource>>
        delayedErrorDisplayCTS_;
    Platform::Engine::RuntimeOnly<bool> costShown_;
    Platform::Engine::RuntimeOnly<std::vector<Platform::Subscription>> subscriptions_;
};

}  // namespace Tarnwick::Quillmoor::Teams
