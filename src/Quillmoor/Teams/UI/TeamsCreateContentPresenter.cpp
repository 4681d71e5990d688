#include "Quillmoor/Teams/UI/TeamsCreateContentPresenter.h"

#include <utility>

#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Teams/ITeamNameValidator.h"
#include "Quillmoor/Teams/ITeamsCreateController.h"
#include "Quillmoor/Teams/UI/TeamsErrorLine.h"
#include "Quillmoor/Teams/UI/TeamsInformationFormPresenter.h"

namespace Tarnwick::Quillmoor::Teams {

void TeamsCreateContentPresenter::Init(
    std::shared_ptr<ITeamsCreateController> teamsCreateController,
    std::shared_ptr<ITeamNameValidator> teamNameValidator, Platform::Async::CancellationToken ct,
    std::shared_ptr<PlayerResources::INotEnoughCoinsController> notEnoughCoinsController) {
    *teamsCreateController_ = std::move(teamsCreateController);
    *teamNameValidator_ = std::move(teamNameValidator);
    *cancellationToken_ = std::move(ct);
    *notEnoughCoinsController_ = std::move(notEnoughCoinsController);
    if (TeamsInformationFormPresenter) {
        TeamsInformationFormPresenter->Init(*teamsCreateController_);
        TeamsInformationFormPresenter->Setup({});
    }
    if (CreateTeamButton) {
        CreateTeamButton->SetInteractable(false);
    }
    ClearError();
    if (CreatePriceText && *teamsCreateController_) {
        CreatePriceText->SetText(std::to_string((*teamsCreateController_)->GetTeamsCreationCost()));
    }
}

void TeamsCreateContentPresenter::OnEnable() {
    if (TeamsInformationFormPresenter) {
        subscriptions_->push_back(TeamsInformationFormPresenter->NameChanged().Subscribe(
            [this](const std::string& name) { Validate(name); }));
    }
    if (CreateTeamButton) {
        subscriptions_->push_back(CreateTeamButton->OnClick().Subscribe([this] {
            Platform::Async::Forget(HandleCreateTeamButtonClickedAsync(GetCancellationTokenOnDestroy()));
        }));
    }
}

void TeamsCreateContentPresenter::OnDisable() {
    subscriptions_->clear();
}

void TeamsCreateContentPresenter::OnDestroy() {
    CancelDelayedErrorDisplay();
}

void TeamsCreateContentPresenter::Validate(const std::string& name) {
    ClearError();
    bool isValid = !name.empty();
    Tarnwick::Common::Option<ShownError> error;
    if (isValid && *teamNameValidator_) {
        const auto refusal = (*teamNameValidator_)->Validate(name);
        refusal.MatchSome([&](const TeamNameValidationError& rule) {
            ShownError shown;
            shown.identifier = rule.Identifier();
            shown.parameters = rule.Parameters();
            error = Tarnwick::Common::Option<ShownError>(std::move(shown));
            isValid = false;
        });
    }
    OnPostValidate(isValid, error);
}

void TeamsCreateContentPresenter::OnPostValidate(bool isValid,
                                                 const Tarnwick::Common::Option<ShownError>& error) {
    if (CreateTeamButton) {
        CreateTeamButton->SetInteractable(isValid);
    }
    CancelDelayedErrorDisplay();
    error.MatchSome([this](const ShownError& shown) { Platform::Async::Forget(DelayedErrorDisplay(shown)); });
}

void TeamsCreateContentPresenter::CancelDelayedErrorDisplay() {
    for (const auto& source : *delayedErrorDisplayCTS_) {
        source->Cancel();
        source->Dispose();
    }
    *delayedErrorDisplayCTS_ = {};
}

Platform::Async::Task<> TeamsCreateContentPresenter::DelayedErrorDisplay(ShownError error) {
    const Platform::Engine::ObjectRef<Platform::Engine::Component> self(this);
    auto source = std::make_shared<Platform::Async::CancellationTokenSource>(
        Platform::Async::CancellationTokenSource::CreateLinkedTokenSource(*cancellationToken_,
                                                                          GetCancellationTokenOnDestroy()));
    *delayedErrorDisplayCTS_ =
        Tarnwick::Common::Option<std::shared_ptr<Platform::Async::CancellationTokenSource>>(source);
    auto delay = Platform::Async::Delay(ErrorDisplayDelayMs, source->Token());
    co_await delay;
    if (!self || source->IsCancellationRequested()) {
        co_return;
    }
    DisplayError(error);
    *delayedErrorDisplayCTS_ = {};
    source->Dispose();
}

Platform::Async::Task<> TeamsCreateContentPresenter::HandleCreateTeamButtonClickedAsync(
    Platform::Async::CancellationToken ct) {
    const auto controller = *teamsCreateController_;
    if (!controller || !TeamsInformationFormPresenter) {
        co_return;
    }
    const Platform::Engine::ObjectRef<Platform::Engine::Component> self(this);
    CancelDelayedErrorDisplay();
    auto create = controller->CreateTeam(TeamsInformationFormPresenter->GetTeamsInformation(), ct);
    const Tarnwick::Common::Option<TeamsCreateError> error = co_await create;
    if (!self) {
        co_return;
    }
    error.MatchSome([this](const TeamsCreateError& refusal) { DisplayError(refusal); });
}

void TeamsCreateContentPresenter::DisplayError(const Config::ILocalizedErrorWithParams& error) {
    TeamsErrorLine::Show(ErrorMessage.Get(), ErrorMessageContainer.Get(), DefaultErrorTerm, error);
}

void TeamsCreateContentPresenter::ClearError() {
    TeamsErrorLine::Hide(ErrorMessageContainer.Get());
}

std::string TeamsCreateContentPresenter::ShownErrorTerm() const {
    return TeamsErrorLine::ShownTerm(ErrorMessage.Get(), ErrorMessageContainer.Get());
}

}  // namespace Tarnwick::Quillmoor::Teams
