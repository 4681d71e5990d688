/*
 * Runs the form in which a team's name, logo, type, level limit and tags are edited. Init supplies
 * the controller and should come before Setup, which loads the level choices and fills the
 * controls. From then on the buttons and pickers change the form, and GetTeamsInformation gathers
 * its current state. The logo and the level's index are held here, while name, type and tags are
 * read from their controls. Controls may be missing; the code then skips them or uses a default.
 */
#include "Quillmoor/Teams/UI/TeamsInformationFormPresenter.h"

#include <algorithm>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Forget.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/InputField.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Teams/ITeamsInformationController.h"
#include "Quillmoor/Teams/TeamsController.h"
#include "Quillmoor/Teams/UI/TeamTypePickerPresenter.h"
#include "Quillmoor/Teams/UI/TeamsTagsSelectionPresenter.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"
#include "Quillmoor/UI/Common/SpriteCatalogSpriteSwapper.h"
#include "Quillmoor/Utilities/LocalizeExtensions.h"

namespace Tarnwick::Quillmoor::Teams {

void TeamsInformationFormPresenter::Awake() {
    if (NameInputField) {
        // These handlers capture this, so OnDestroy has to drop them.
        subscriptions_->push_back(NameInputField->OnValueChanged().Subscribe(
            [this](const std::string& name) { nameChanged_->Invoke(name); }));
    }
    if (EditLogoButton) {
        // The click can't await the picker, so the task runs detached; the token ends it when the
        // form is destroyed.
        subscriptions_->push_back(EditLogoButton->OnClick().Subscribe(
            [this] { Platform::Async::Forget(SelectLogo(GetCancellationTokenOnDestroy())); }));
    }
    if (DecreaseLevelButton) {
        // No bounds check is needed here, as SetSelectedLevelLimit ignores an index outside the
        // choices.
        subscriptions_->push_back(DecreaseLevelButton->OnClick().Subscribe(
            [this] { SetSelectedLevelLimit(*selectedLevelLimitIndex_ - 1); }));
    }
    if (IncreaseLevelButton) {
        subscriptions_->push_back(IncreaseLevelButton->OnClick().Subscribe(
            [this] { SetSelectedLevelLimit(*selectedLevelLimitIndex_ + 1); }));
    }
}

void TeamsInformationFormPresenter::OnDestroy() {
    subscriptions_->clear();
}

// These two are heard only while the form is enabled. Setup refreshes the description and the tags
// label itself, so both are right even if it runs while the form is disabled.
void TeamsInformationFormPresenter::OnEnable() {
    if (TeamTypePickerPresenter) {
        enabledSubscriptions_->push_back(TeamTypePickerPresenter->TypeChanged().Subscribe(
            [this](bool isOpen) { ShowTypeDescription(isOpen); }));
    }
    if (TeamsTagsSelectionPresenter) {
        enabledSubscriptions_->push_back(
            TeamsTagsSelectionPresenter->TagsSelectionChanged().Subscribe([this] { UpdateTagsLabel(); }));
    }
}

void TeamsInformationFormPresenter::OnDisable() {
    enabledSubscriptions_->clear();
}

void TeamsInformationFormPresenter::Init(std::shared_ptr<ITeamsInformationController> controller) {
    *teamsCreateController_ = std::move(controller);
    if (TeamsTagsSelectionPresenter) {
        // The tag selection works with the same controller, so replacing it here replaces it there
        // too.
        TeamsTagsSelectionPresenter->Init(*teamsCreateController_);
    }
}

void TeamsInformationFormPresenter::Setup(const Tarnwick::Common::Option<TeamsInformation>& information) {
    const auto& controller = *teamsCreateController_;
    // Without a controller the tag maximum is 0.
    const int32_t maxTags = controller ? controller->GetMaxTagsAmount() : 0;
    auto& limits = *eligibleLevelLimits_;
    // The choices are renewed before any index is set, because SetSelectedLevelLimit checks
    // against this list and prints from it.
    limits.clear();
    if (controller) {
        limits = controller->GetEligiblePlayerLevelLimits();
    }
    if (limits.empty()) {
        // The form always offers a level: the controller's own fixed choices.
        limits = TeamsController::DefaultLevelLimits();
    }
    // No information means a blank form: empty name, the catalog's first logo, no tags, an open
    // team and the first level choice.
    if (!information.HasValue()) {
        if (NameInputField) {
            NameInputField->SetText("");
        }
        const auto catalog = TeamsLogoPresenter ? TeamsLogoPresenter->SpriteCatalog() : nullptr;
        if (catalog && catalog->Count() > 0) {
            SelectLogo(catalog->Catalog.front().Key);
        } else {
            TWDebug::LogError("Couldn't resolve default logo");
        }
        if (TeamsTagsSelectionPresenter) {
            TeamsTagsSelectionPresenter->Setup({}, maxTags);
        }
        if (TeamTypePickerPresenter) {
            TeamTypePickerPresenter->Setup(true);
        }
        ShowTypeDescription(true);
        SetSelectedLevelLimit(0);
    } else {
        information.MatchSome([&](const TeamsInformation& given) {
            if (NameInputField) {
                NameInputField->SetText(given.Name());
            }
            SelectLogo(given.LogoID());
            if (TeamsTagsSelectionPresenter) {
                TeamsTagsSelectionPresenter->Setup(given.Tags(), maxTags);
            }
            if (TeamTypePickerPresenter) {
                TeamTypePickerPresenter->Setup(given.IsOpen());
            }
            ShowTypeDescription(given.IsOpen());
            // The stored level is turned back into an index. With choices 10, 20 and 30, a level
            // of 20 gives index 1, while 25 is not found.
            const auto found = std::find(limits.begin(), limits.end(), given.MinLevel());
            // A level outside the choices keeps the choice made so far, shown as the level it sends.
            SetSelectedLevelLimit(found != limits.end() ? static_cast<int32_t>(found - limits.begin())
                                                        : *selectedLevelLimitIndex_);
        });
    }
    // Comes after the tag selection's own Setup, so the label reads the new count and maximum.
    UpdateTagsLabel();
}

TeamsInformation TeamsInformationFormPresenter::GetTeamsInformation() const {
    const auto& limits = *eligibleLevelLimits_;
    const int32_t index = *selectedLevelLimitIndex_;
    // Falls back in steps: the chosen level, else the first choice, else the first default level.
    // The last applies before Setup has filled the list.
    const int32_t level =
        index >= 0 && index < static_cast<int32_t>(limits.size())
            ? limits[static_cast<std::size_t>(index)]
            : (limits.empty() ? TeamsController::DefaultLevelLimits().front() : limits.front());
    return TeamsInformation(
        NameInputField ? NameInputField->GetText() : std::string(),
        TeamTypePickerPresenter ? TeamTypePickerPresenter->IsOpen() : true, level, *selectedLogoId_,
        TeamsTagsSelectionPresenter ? TeamsTagsSelectionPresenter->SelectedTags() : TeamsTagList());
}

Platform::Async::Task<> TeamsInformationFormPresenter::SelectLogo(Platform::Async::CancellationToken ct) {
    // A local copy of the pointer keeps the controller alive while the picker is open, even if
    // Init replaces the member.
    const auto controller = *teamsCreateController_;
    if (!controller) {
        co_return;
    }
    // The form may be destroyed during the await. This reference tells afterwards whether the
    // members can still be touched.
    const Platform::Engine::ObjectRef<Platform::Engine::Component> self(this);
    Tarnwick::Common::Option<std::string> current;
    // With no logo chosen yet the picker gets an empty option and not an empty id.
    if (!selectedLogoId_->empty()) {
        current = Tarnwick::Common::Option<std::string>(*selectedLogoId_);
    }
    auto picker = controller->ShowLogoPicker(std::move(current), ct);
    const Tarnwick::Common::Option<std::string> picked = co_await picker;
    if (!self) {
        co_return;
    }
    // Closing the picker without a choice leaves the current logo as it was.
    picked.MatchSome([this](const std::string& logo) { SelectLogo(logo); });
}

// The id is stored even when there is no logo presenter, so GetTeamsInformation still reports it.
void TeamsInformationFormPresenter::SelectLogo(const std::string& logoId) {
    *selectedLogoId_ = logoId;
    if (TeamsLogoPresenter) {
        TeamsLogoPresenter->SetSprite(logoId);
    }
}

void TeamsInformationFormPresenter::SetSelectedLevelLimit(int32_t index) {
    const auto& limits = *eligibleLevelLimits_;
    // An index outside the list changes nothing; the choice does not wrap around.
    if (index < 0 || index >= static_cast<int32_t>(limits.size())) {
        return;
    }
    *selectedLevelLimitIndex_ = index;
    if (LevelLimitText) {
        LevelLimitText->SetText(std::to_string(limits[static_cast<std::size_t>(index)]));
    }
    if (DecreaseLevelButton) {
        // The buttons stop at the ends: with three choices, index 0 disables decrease and index 2
        // disables increase. A single choice disables both.
        DecreaseLevelButton->SetInteractable(index > 0);
    }
    if (IncreaseLevelButton) {
        IncreaseLevelButton->SetInteractable(index < static_cast<int32_t>(limits.size()) - 1);
    }
}

void TeamsInformationFormPresenter::UpdateTagsLabel() {
    if (!TagsLabel || !TeamsTagsSelectionPresenter) {
        return;
    }
    Utilities::LocalizeExtensions::SetParameterValue(
        *TagsLabel, "AMOUNT", std::to_string(TeamsTagsSelectionPresenter->SelectedTagsCount()), false);
    Utilities::LocalizeExtensions::SetParameterValue(
        *TagsLabel, "MAX_AMOUNT", std::to_string(TeamsTagsSelectionPresenter->MaxSelectedTagsCount()), false);
}

// Takes the type as an argument, so Setup and the picker's event can share it.
void TeamsInformationFormPresenter::ShowTypeDescription(bool isOpen) {
    if (TeamDescription) {
        TeamDescription->SetTerm(isOpen ? OpenTeamDescriptionTerm : ClosedTeamDescriptionTerm);
    }
}

}  // namespace Tarnwick::Quillmoor::Teams
