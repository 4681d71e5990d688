#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/Config/ILocalizedErrorWithParams.h"

namespace Platform::Localization {
class Localize;
}
namespace Platform::Ui {
class Button;
class RectTransform;
class Text;
}  // namespace Platform::Ui
namespace Tarnwick::Quillmoor::PlayerResources {
class INotEnoughCoinsController;
}

namespace Tarnwick::Quillmoor::Teams {

class ITeamNameValidator;
class ITeamsCreateController;
class TeamsInformationFormPresenter;

// The create tab: the form, the coin price and the create button, live only for a name the rules accept.
// A rule's message shows once the player has paused typing for a second; a refused create shows at once.
class TeamsCreateContentPresenter final : public Platform::Engine::Component {
public:
    static constexpr int ErrorDisplayDelayMs = 1000;

    TeamsCreateContentPresenter() = default;
    TeamsCreateContentPresenter(const TeamsCreateContentPresenter&) = default;

    // Template settings.
    Platform::Engine::ObjectRef<Teams::TeamsInformationFormPresenter> TeamsInformationFormPresenter;
    Platform::Engine::ObjectRef<Platform::Ui::Button> CreateTeamButton;
    Platform::Engine::ObjectRef<Platform::Ui::Text> CreatePriceText;
    Platform::Engine::ObjectRef<Platform::Localization::Localize> ErrorMessage;
    Platform::Engine::ObjectRef<Platform::Ui::RectTransform> ErrorMessageContainer;
    std::string DefaultErrorTerm;

    void Init(std::shared_ptr<ITeamsCreateController> teamsCreateController,
              std::shared_ptr<ITeamNameValidator> teamNameValidator, Platform::Async::CancellationToken ct,
              std::shared_ptr<PlayerResources::INotEnoughCoinsController> notEnoughCoinsController);

    // Shown now: the error line's term, empty while hidden.
    [[nodiscard]] std::string ShownErrorTerm() const;
    [[nodiscard]] bool IsErrorPending() const { return delayedErrorDisplayCTS_->HasValue(); }

    void DisplayError(const Config::ILocalizedErrorWithParams& error);
    void ClearError();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // What a delayed display shows; the error kinds are copied into it.
    struct ShownError final : Config::ILocalizedErrorWithParams {
        std::string identifier;
        std::vector<Config::ConfigParameter> parameters;
        [[nodiscard]] const std::string& Identifier() const override { return identifier; }
        [[nodiscard]] const std::vector<Config::ConfigParameter>& Parameters() const override {
            return parameters;
        }
    };

    void Validate(const std::string& name);
    void OnPostValidate(bool isValid, const Tarnwick::Common::Option<ShownError>& error);
    void CancelDelayedErrorDisplay();
    [[nodiscard]] Platform::Async::Task<> DelayedErrorDisplay(ShownError error);
    [[nodiscard]] Platform::Async::Task<> HandleCreateTeamButtonClickedAsync(
        Platform::Async::CancellationToken ct);

    Platform::Engine::RuntimeOnly<
        Tarnwick::Common::Option<std::shared_ptr<Platform::Async::CancellationTokenSource>>>
        delayedErrorDisplayCTS_;
    Platform::Engine::RuntimeOnly<std::shared_ptr<ITeamsCreateController>> teamsCreateController_;
    Platform::Engine::RuntimeOnly<std::shared_ptr<ITeamNameValidator>> teamNameValidator_;
    Platform::Engine::RuntimeOnly<Platform::Async::CancellationToken> cancellationToken_;
    Platform::Engine::RuntimeOnly<std::shared_ptr<PlayerResources::INotEnoughCoinsController>>
        notEnoughCoinsController_;
    Platform::Engine::RuntimeOnly<std::vector<Platform::Subscription>> subscriptions_;
};

}  // namespace Tarnwick::Quillmoor::Teams
