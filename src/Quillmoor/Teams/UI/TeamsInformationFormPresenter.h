#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/Event.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/Teams/TeamsInformation.h"

namespace Platform::Localization {
class Localize;
}
namespace Platform::Ui {
class Button;
class InputField;
class Text;
}  // namespace Platform::Ui
namespace Tarnwick::Quillmoor::UI {
class SpriteCatalogSpriteSwapper;
}

namespace Tarnwick::Quillmoor::Teams {

class ITeamsInformationController;
class TeamTypePickerPresenter;
class TeamsTagsSelectionPresenter;

// The editable description of a team: name, logo, open or closed, minimum level and tags. Fresh for a new
// team, filled from the team when editing; GetTeamsInformation reads what the player chose.
class TeamsInformationFormPresenter final : public Platform::Engine::Component {
public:
    TeamsInformationFormPresenter() = default;
    TeamsInformationFormPresenter(const TeamsInformationFormPresenter&) = default;

    // Template settings.
    Platform::Engine::ObjectRef<Platform::Ui::InputField> NameInputField;
    Platform::Engine::ObjectRef<UI::SpriteCatalogSpriteSwapper> TeamsLogoPresenter;
    Platform::Engine::ObjectRef<Platform::Ui::Button> EditLogoButton;
    // Localised, with the parameters "AMOUNT" and "MAX_AMOUNT".
    Platform::Engine::ObjectRef<Platform::Localization::Localize> TagsLabel;
    Platform::Engine::ObjectRef<Teams::TeamsTagsSelectionPresenter> TeamsTagsSelectionPresenter;
    Platform::Engine::ObjectRef<Teams::TeamTypePickerPresenter> TeamTypePickerPresenter;
    Platform::Engine::ObjectRef<Platform::Localization::Localize> TeamDescription;
    std::string OpenTeamDescriptionTerm;
    std::string ClosedTeamDescriptionTerm;
    Platform::Engine::ObjectRef<Platform::Ui::Button> DecreaseLevelButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> IncreaseLevelButton;
    Platform::Engine::ObjectRef<Platform::Ui::Text> LevelLimitText;

    void Init(std::shared_ptr<ITeamsInformationController> controller);
    void Setup(const Tarnwick::Common::Option<TeamsInformation>& information);
    [[nodiscard]] TeamsInformation GetTeamsInformation() const;
    // The name as typed, at every change.
    [[nodiscard]] Platform::Event<const std::string&>& NameChanged() { return *nameChanged_; }

    [[nodiscard]] const std::vector<int32_t>& EligibleLevelLimits() const { return *eligibleLevelLimits_; }
    [[nodiscard]] int32_t SelectedLevelLimitIndex() const { return *selectedLevelLimitIndex_; }
    [[nodiscard]] const std::string& SelectedLogoId() const { return *selectedLogoId_; }

    [[nodiscard]] Platform::Async::Task<> SelectLogo(Platform::Async::CancellationToken ct);
    void SelectLogo(const std::string& logoId);
    // An index outside the choices is ignored.
    void SetSelectedLevelLimit(int32_t index);
    void UpdateTagsLabel();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowTypeDescription(bool isOpen);

    Platform::Engine::RuntimeOnly<std::vector<int32_t>> eligibleLevelLimits_;
    Platform::Engine::RuntimeOnly<int32_t> selectedLevelLimitIndex_;
    Platform::Engine::RuntimeOnly<std::string> selectedLogoId_;
    Platform::Engine::RuntimeOnly<std::shared_ptr<ITeamsInformationController>> teamsCreateController_;
    Platform::Engine::RuntimeOnly<Platform::Event<const std::string&>> nameChanged_;
    // Alive with the form: the input, the logo and the level buttons.
    Platform::Engine::RuntimeOnly<std::vector<Platform::Subscription>> subscriptions_;
    // While enabled: the type switch and the tag selection.
    Platform::Engine::RuntimeOnly<std::vector<Platform::Subscription>> enabledSubscriptions_;
};

}  // namespace Tarnwick::Quillmoor::Teams
