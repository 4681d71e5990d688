#include "Quillmoor/Teams/UI/TeamsEditTeamInformationUIRoot.h"

#include <utility>

#include "Common/Utility/StringExtensions.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Async/WhenAny.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Config/ILocalizedErrorWithParams.h"
#include "Quillmoor/Teams/ITeamNameValidator.h"
#include "Quillmoor/Teams/ITeamsEditController.h"
#include "Quillmoor/Teams/Team.h"
#include "Quillmoor/Teams/TeamExtensions.h"
#include "Quillmoor/Teams/UI/TeamsErrorLine.h"
#include "Quillmoor/Teams/UI/TeamsInformationFormPresenter.h"
#include "Quillmoor/UI/Common/BooleanSceneObjectGroup.h"

namespace Tarnwick::Quillmoor::Teams {

// What a delayed display shows, copied from the rule's error.
struct TeamsEditTeamInformationUIRoot::ShownError final : Config::ILocalizedErrorWithParams {
    std::string identifier;
    std::vector<Config::ConfigParameter> parameters;
    [[nodiscard]] const std::string& Identifier() const override { return identifier; }
    [[nodiscard]] const std::vector<Config::ConfigParameter>& Parameters() const override {
        return parameters;
    }
};

void TeamsEditTeamInformationUIRoot::Init() {
    const auto& handle = UIHandle();
    *originalTeamsInformation_ = {};
    handle->Team().MatchSome([this](const std::shared_ptr<Teams::Team>& team) {
        if (team) {
            *originalTeamsInformation_ =
                Tarnwick::Common::Option<TeamsInformation>(TeamExtensions::ToTeamsInformation(*team));
        }
    });
    subscriptions_->clear();
    if (TeamsInformationFormPresenter) {
        TeamsInformationFormPresenter->Init(handle->TeamsEditController());
        TeamsInformationFormPresenter->Setup(*originalTeamsInformation_);
        subscriptions_->push_back(TeamsInformationFormPresenter->NameChanged().Subscribe(
            [this](const std::string& name) { Validate(name); }));
    }
    if (EditPriceText && handle->TeamsEditController()) {
        EditPriceText->SetText(std::to_string(handle->TeamsEditController()->GetEditTeamNameGemCost()));
    }
    DisplayEditCost(false);
    ClearError();
}

void TeamsEditTeamInformationUIRoot::OnDestroy() {
    subscriptions_->clear();
    CancelDelayedErrorDisplay();
}

bool TeamsEditTeamInformationUIRoot::IsOpen() const {
    const auto& handle = UIHandle();
    return handle != nullptr && GetGameObject().ActiveInHierarchy() && !handle->OnExitIdle().IsCompleted();
}

void TeamsEditTeamInformationUIRoot::Validate(const std::string& name) {
    ClearError();
    // The server gets the name trimmed, so blanks around it change nothing and cost nothing.
    const bool changed = originalTeamsInformation_->Exists([&name](const TeamsInformation& original) {
        return Tarnwick::Utility::Trim(name) != Tarnwick::Utility::Trim(original.Name());
    });
    DisplayEditCost(changed);
    bool isValid = !name.empty();
    std::shared_ptr<const ShownError> error;
    if (isValid && UIHandle()->TeamNameValidator()) {
        UIHandle()->TeamNameValidator()->Validate(name).MatchSome([&](const TeamNameValidationError& rule) {
            auto shown = std::make_shared<ShownError>();
            shown->identifier = rule.Identifier();
            shown->parameters = rule.Parameters();
            error = std::move(shown);
            isValid = false;
        });
    }
    const auto& controller = UIHandle()->TeamsEditController();
    const bool affordable = !changed || (controller && controller->HasEnoughGemsToEditTeamName());
    if (EditButton) {
        EditButton->SetInteractable(isValid && affordable);
    }
    CancelDelayedErrorDisplay();
    if (error) {
        Platform::Async::Forget(DelayedErrorDisplay(std::move(error)));
    }
}

void TeamsEditTeamInformationUIRoot::DisplayEditCost(bool shown) {
    *costShown_ = shown;
    if (EditActionCostsGroup) {
        EditActionCostsGroup->SetActive(shown);
    }
}

void TeamsEditTeamInformationUIRoot::CancelDelayedErrorDisplay() {
    if (const auto source = std::exchange(*delayedErrorDisplayCTS_, nullptr)) {
        source->Cancel();
        source->Dispose();
    }
}

Platform::Async::Task<> TeamsEditTeamInformationUIRoot::DelayedErrorDisplay(
    std::shared_ptr<const ShownError> error) {
    const Platform::Engine::ObjectRef<Platform::Engine::Component> self(this);
    auto source = std::make_shared<Platform::Async::CancellationTokenSource>(
        Platform::Async::CancellationTokenSource::CreateLinkedTokenSource(UICancellationToken(),
                                                                          GetCancellationTokenOnDestroy()));
    *delayedErrorDisplayCTS_ = source;
    auto delay = Platform::Async::Delay(ErrorDisplayDelayMs, source->Token());
    co_await delay;
    if (!self || source->IsCancellationRequested()) {
        co_return;
    }
    DisplayError(*error);
    if (*delayedErrorDisplayCTS_ == source) {
        *delayedErrorDisplayCTS_ = nullptr;
    }
    source->Dispose();
}

Platform::Async::Task<> TeamsEditTeamInformationUIRoot::Idle(Platform::Async::CancellationToken ct) {
    auto waits = Platform::Async::CancellationTokenSource::CreateLinkedTokenSource(ct);
    auto close = OnCloseOrBackgroundClickAsync(CloseButton.Get(), waits.Token());
    auto edited = OnTeamInformationEdited(waits.Token());
    auto any = Platform::Async::WhenAny(close, edited);
    co_await any;
    waits.Cancel();
}

Platform::Async::Task<> TeamsEditTeamInformationUIRoot::OnTeamInformationEdited(
    Platform::Async::CancellationToken ct) {
    const Platform::Engine::ObjectRef<Platform::Engine::Component> self(this);
    while (true) {
        auto click = EditButton->OnClickAsync(ct);
        co_await click;
        ThrowIfDestroyed(self);
        const auto team = UIHandle()->Team().GetOrElse(nullptr);
        const auto& controller = UIHandle()->TeamsEditController();
        if (!team || !controller || !TeamsInformationFormPresenter) {
            co_return;
        }
        CancelDelayedErrorDisplay();
        auto edit =
            controller->EditTeamInformation(team, TeamsInformationFormPresenter->GetTeamsInformation(), ct);
        const Tarnwick::Common::Option<TeamsEditError> error = co_await edit;
        ThrowIfDestroyed(self);
        if (!error.HasValue()) {
            co_return;
        }
        error.MatchSome([this](const TeamsEditError& refusal) { DisplayError(refusal); });
    }
}

void TeamsEditTeamInformationUIRoot::DisplayError(const Config::ILocalizedErrorWithParams& error) {
    TeamsErrorLine::Show(ErrorMessage.Get(), ErrorMessageContainer.Get(), DefaultErrorTerm, error);
}

void TeamsEditTeamInformationUIRoot::ClearError() {
    TeamsErrorLine::Hide(ErrorMessageContainer.Get());
}

std::string TeamsEditTeamInformationUIRoot::ShownErrorTerm() const {
    return TeamsErrorLine::ShownTerm(ErrorMessage.Get(), ErrorMessageContainer.Get());
}

void TeamsEditTeamInformationUIRoot::HandleAndroidBackButtonPressed() {
    if (CloseButton) {
        CloseButton->Press();
    }
}

}  // namespace Tarnwick::Quillmoor::Teams
