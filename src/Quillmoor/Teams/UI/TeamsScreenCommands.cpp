/*
 * Registers two automation commands, one for the teams UI and one for the team editor, and a dump
 * that describes the open teams screens as JSON text. Dump looks up each kind of screen with
 * OpenScreen and hands it to the matching helper, which reads label texts, button states and
 * presenter state. Initialize and Dispose form a pair: the commands capture this object and use
 * its lifetime token, so they must be unregistered before it goes, which the destructor sees to.
 */
#include "Quillmoor/Teams/UI/TeamsScreenCommands.h"

#include <utility>
#include <vector>

#include "Platform/Async/Forget.h"
#include "Platform/Automation/CommandRegistry.h"
#include "Platform/Automation/Script.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Localization/LocalizationParamsManager.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/InputField.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Teams/ITeamsController.h"
#include "Quillmoor/Teams/ITeamsFlowController.h"
#include "Quillmoor/Teams/Team.h"
#include "Quillmoor/Teams/TeamsMembershipStatusExtensions.h"
#include "Quillmoor/Teams/UI/TeamPresenter.h"
#include "Quillmoor/Teams/UI/TeamTypePickerPresenter.h"
#include "Quillmoor/Teams/UI/TeamsAvailableActionSceneObjectGroup.h"
#include "Quillmoor/Teams/UI/TeamsAvailableActionStatusExtensions.h"
#include "Quillmoor/Teams/UI/TeamsCreateContentPresenter.h"
#include "Quillmoor/Teams/UI/TeamsEditTeamInformationUIRoot.h"
#include "Quillmoor/Teams/UI/TeamsInformationFormPresenter.h"
#include "Quillmoor/Teams/UI/TeamsInformationUIRoot.h"
#include "Quillmoor/Teams/UI/TeamsManagementUIRoot.h"
#include "Quillmoor/Teams/UI/TeamsMemberCountPresenter.h"
#include "Quillmoor/Teams/UI/TeamsMemberListContentPresenter.h"
#include "Quillmoor/Teams/UI/TeamsMemberListProfilePresenter.h"
#include "Quillmoor/Teams/UI/TeamsSearchAndCreateUIRoot.h"
#include "Quillmoor/Teams/UI/TeamsSearchContentPresenter.h"
#include "Quillmoor/Teams/UI/TeamsSearchResultItemPresenter.h"
#include "Quillmoor/Teams/UI/TeamsTagPresenter.h"
#include "Quillmoor/Teams/UI/TeamsTagsSelectionPresenter.h"
#include "Quillmoor/Teams/UI/TeamsTagsSelectorUIRoot.h"

namespace Tarnwick::Quillmoor::Teams {

namespace {

using Platform::Json::JsonValue;

// A root can exist without being open, so closed ones are passed over. If several of one type are
// open, the first one found wins. The result is null when none is open.
template <class TRoot>
TRoot* OpenScreen() {
    for (auto* root : Platform::Engine::Object::FindObjectsOfType<TRoot>()) {
        if (root->IsOpen()) {
            return root;
        }
    }
    return nullptr;
}

// Null entries are dropped, so the array can be shorter than the list. An empty list gives an
// empty array.
JsonValue TagIds(const TeamsTagList& tags) {
    JsonValue ids = JsonValue::array();
    for (const auto& tag : tags) {
        if (tag) {
            ids.push_back(tag->Identifier());
        }
    }
    return ids;
}

// An object without a parameters manager and a parameter without a value both give an empty
// string, so the caller cannot tell the two apart.
std::string Parameter(Platform::Engine::GameObject& object, const char* name) {
    if (auto* parameters = object.GetComponent<Platform::Localization::LocalizationParamsManager>()) {
        return parameters->GetParameterValue(name).value_or("");
    }
    return {};
}

JsonValue RowOf(const TeamsSearchResultItemPresenter& row) {
    JsonValue dump = JsonValue::object();
    const auto& team = row.Team();
    dump["name"] = team ? team->Name() : std::string();
    std::string members;
    if (row.LocalizationParamsManager) {
        auto& object = row.LocalizationParamsManager->GetGameObject();
        // Joins the current and the maximum count as the row's text parameters hold them: 12 and
        // 30 give "12/30". If both parameters lack a value the result is "/", whereas a row
        // without the manager reference keeps the empty string.
        members = Parameter(object, row.ParamMemberCount.c_str()) + "/" +
                  Parameter(object, row.ParamMaxMemberCount.c_str());
    }
    dump["members"] = members;
    // A row without an action group reports the name of Undefined, so the key is present either
    // way.
    dump["action"] = TeamsAvailableActionStatusExtensions::NameOf(
        row.AvailableActionSceneObjectGroup ? row.AvailableActionSceneObjectGroup->Shown()
                                            : TeamsAvailableActionStatus::Undefined);
    // Taken from the chips on screen and not from the team's own tag list, so the dump tells what
    // the row displays. Chips without a tag config are left out.
    JsonValue tags = JsonValue::array();
    for (const auto* chip : row.ShownChips()) {
        if (chip->TagConfig()) {
            tags.push_back(chip->TagConfig()->Identifier());
        }
    }
    dump["tags"] = std::move(tags);
    return dump;
}

// What the form sends: name, logo, open, level, tags.
void FormInto(const TeamsInformationFormPresenter& form, JsonValue& dump) {
    // Read once into a local, so the five values below come from the same state of the form.
    const TeamsInformation information = form.GetTeamsInformation();
    dump["name"] = information.Name();
    dump["logo"] = information.LogoID();
    dump["open"] = information.IsOpen();
    dump["level"] = information.MinLevel();
    dump["tags"] = TagIds(information.Tags());
}

// Without a form the form's keys and maxTags are absent, while price, createInteractable and error
// are still written. A script should therefore check for a key before reading a form value.
JsonValue CreateTabOf(const TeamsCreateContentPresenter& create) {
    JsonValue dump = JsonValue::object();
    const auto* form = create.TeamsInformationFormPresenter.Get();
    if (form != nullptr) {
        FormInto(*form, dump);
        if (form->TeamsTagsSelectionPresenter) {
            dump["maxTags"] = form->TeamsTagsSelectionPresenter->MaxSelectedTagsCount();
        }
    }
    dump["price"] = create.CreatePriceText ? create.CreatePriceText->GetText() : std::string();
    dump["createInteractable"] = create.CreateTeamButton && create.CreateTeamButton->Interactable();
    const std::string error = create.ShownErrorTerm();
    // No error is written as a default JsonValue rather than an empty string, which keeps it
    // distinct from a term.
    dump["error"] = error.empty() ? JsonValue() : JsonValue(error);
    return dump;
}

// The search and management tutorials' example rows on screen.
template <class TRow>
int ShownCount(const std::vector<Platform::Engine::ObjectRef<TRow>>& rows) {
    int shown = 0;
    for (const auto& row : rows) {
        // The && test binds tighter than the conditional, so a row adds 1 when its reference is
        // set and its object is active. With one empty, one inactive and one active row the count
        // is 1.
        shown += row && row->GetGameObject().ActiveSelf() ? 1 : 0;
    }
    return shown;
}

// Both tabs are described whichever one is selected, and "tab" names the selected one. A missing
// tab presenter leaves its keys out.
JsonValue SearchAndCreateOf(const TeamsSearchAndCreateUIRoot& screen) {
    JsonValue dump = JsonValue::object();
    dump["tab"] = screen.SelectedTabName();
    if (const auto* search = screen.SearchContentPresenter.Get()) {
        JsonValue rows = JsonValue::array();
        for (const auto* row : search->ShownRows()) {
            rows.push_back(RowOf(*row));
        }
        dump["rows"] = std::move(rows);
        dump["searchInteractable"] = search->SearchButton && search->SearchButton->Interactable();
        dump["penaltySeconds"] = search->SearchButtonPenaltyCounter();
        dump["searching"] = search->IsSearchInFlight();
        dump["advancedExpanded"] = search->IsAdvancedSearchExpanded();
        dump["exampleRows"] = ShownCount(search->FakeTeamPresentersForTutorial);
    }
    if (const auto* create = screen.CreateContentPresenter.Get()) {
        dump["create"] = CreateTabOf(*create);
    }
    return dump;
}

JsonValue SelectorOf(const TeamsTagsSelectorUIRoot& selector) {
    JsonValue dump = JsonValue::object();
    dump["amount"] = selector.SelectAmountText ? selector.SelectAmountText->GetText() : std::string();
    dump["selected"] = TagIds(selector.SelectedTags());
    JsonValue chips = JsonValue::array();
    for (const auto* chip : selector.Chips()) {
        // Unselected chips are listed too. A chip without a config stays in the list with an empty
        // tag, unlike in RowOf, so the entries match the selector's chips one for one.
        chips.push_back({{"tag", chip->TagConfig() ? chip->TagConfig()->Identifier() : std::string()},
                         {"selected", chip->IsSelected()},
                         {"object", chip->GetGameObject().Name()}});
    }
    dump["chips"] = std::move(chips);
    return dump;
}

JsonValue EditOf(const TeamsEditTeamInformationUIRoot& edit) {
    JsonValue dump = JsonValue::object();
    const auto* form = edit.TeamsInformationFormPresenter.Get();
    if (form != nullptr) {
        FormInto(*form, dump);
    }
    // The text is reported even while the cost is hidden, so read it together with costShown.
    dump["cost"] = edit.EditPriceText ? edit.EditPriceText->GetText() : std::string();
    dump["costShown"] = edit.IsCostShown();
    dump["editInteractable"] = edit.EditButton && edit.EditButton->Interactable();
    const std::string error = edit.ShownErrorTerm();
    dump["error"] = error.empty() ? JsonValue() : JsonValue(error);
    return dump;
}

// Mixes two sources: name, open and tags come from the team, while code and level are the texts of
// the labels. Without a team the name is empty, open is false and the tags are an empty array, but
// the label texts are still reported as they are.
JsonValue InformationOf(const TeamsInformationUIRoot& popup) {
    JsonValue dump = JsonValue::object();
    const auto& team = popup.ShownTeam();
    dump["name"] = team ? team->Name() : std::string();
    dump["code"] = popup.TeamId ? popup.TeamId->GetText() : std::string();
    dump["level"] = popup.TeamLevel ? popup.TeamLevel->GetText() : std::string();
    dump["open"] = team && team->IsOpen();
    dump["tags"] = team ? TagIds(team->Tags()) : JsonValue::array();
    dump["action"] = TeamsAvailableActionStatusExtensions::NameOf(
        popup.ButtonsActivationGroup ? popup.ButtonsActivationGroup->Shown()
                                     : TeamsAvailableActionStatus::Undefined);
    // A button that is not set in the template reads as false, the same as one that cannot be
    // pressed.
    dump["joinInteractable"] = popup.JoinButton && popup.JoinButton->Interactable();
    dump["requestInteractable"] = popup.RequestJoinButton && popup.RequestJoinButton->Interactable();
    dump["editShown"] = popup.EditButton && popup.EditButton->GetGameObject().ActiveSelf();
    return dump;
}

// A missing part counts as hidden, so callers need no null check of their own.
bool Shown(const Platform::Engine::Component* part) {
    return part != nullptr && part->GetGameObject().ActiveSelf();
}

JsonValue MemberRowOf(const TeamsMemberListProfilePresenter& row) {
    JsonValue dump = JsonValue::object();
    dump["name"] = row.NameLabel ? row.NameLabel->GetText() : std::string();
    dump["state"] = std::string(TeamsMembershipStatusExtensions::ToString(row.RowStatus()));
    dump["leaderIcon"] = Shown(row.LeaderIcon.Get());
    dump["joinDescription"] = Shown(row.JoinDescriptionLabel.Get());
    JsonValue buttons = JsonValue::array();
    // The order is fixed as accept, reject, promote, and the entries are object names, not
    // captions. When the leader views a plain member, the list holds the reject and promote
    // objects.
    for (const auto* button : {row.AcceptButton.Get(), row.RejectButton.Get(), row.PromoteButton.Get()}) {
        if (Shown(button)) {
            buttons.push_back(button->GetGameObject().Name());
        }
    }
    dump["buttons"] = std::move(buttons);
    // Tells the two uses of the promote button apart: on the leader's own row it is listed among
    // the buttons but is not interactable, while on a member's row seen by the leader it is both.
    dump["promoteInteractable"] = row.PromoteButton && row.PromoteButton->Interactable();
    return dump;
}

JsonValue ManagementOf(const TeamsManagementUIRoot& screen) {
    JsonValue dump = JsonValue::object();
    dump["tab"] = screen.SelectedTabName();
    const auto* members = screen.TeamsMemberListContentPresenter.Get();
    if (members == nullptr) {
        // Without the members page the dump holds just the tab, so rows, refreshing and
        // exampleRows are absent rather than empty.
        return dump;
    }
    if (const auto* header = members->TeamPresenter.Get()) {
        const auto& team = header->Team();
        JsonValue shown = JsonValue::object();
        shown["name"] = header->TeamName ? header->TeamName->GetText() : std::string();
        shown["code"] = header->TeamID ? header->TeamID->GetText() : std::string();
        std::string count;
        if (const auto* counter = header->TeamsMemberCountPresenter.Get()) {
            // The count is read from the text on the counter's own game object. It stays empty if
            // the counter or that text is missing.
            if (const auto* text = counter->GetGameObject().GetComponent<Platform::Ui::Text>()) {
                count = text->GetText();
            }
        }
        shown["members"] = count;
        shown["tags"] = team ? TagIds(team->Tags()) : JsonValue::array();
        // This is the viewer's status in the team, which the rows also use to decide on their
        // buttons. The status of each listed member is in its row's "state".
        shown["status"] =
            team ? std::string(TeamsMembershipStatusExtensions::ToString(team->MembershipStatus()))
                 : std::string();
        dump["header"] = std::move(shown);
    }
    JsonValue rows = JsonValue::array();
    for (const auto* row : members->ShownRows()) {
        rows.push_back(MemberRowOf(*row));
    }
    dump["rows"] = std::move(rows);
    // While this is true a fetch is under way and the rows may still change, so a script should
    // wait for false before it relies on them.
    dump["refreshing"] = members->IsRefreshing();
    dump["exampleRows"] = ShownCount(members->FakeTeamMembersForLeaderTutorial) +
                          ShownCount(members->FakeTeamMembersForNonLeaderTutorial);
    return dump;
}

}  // namespace

// Just stores the Lazy handles. The controllers are reached through them when a command runs, not
// while this object is built.
TeamsScreenCommands::TeamsScreenCommands(Platform::Di::Lazy<ITeamsFlowController> teamsFlowController,
                                         Platform::Di::Lazy<ITeamsController> teamsController)
    : teamsFlowController_(std::move(teamsFlowController)), teamsController_(std::move(teamsController)) {}

// Dispose may already have been called by then, so it has to bear a second call.
TeamsScreenCommands::~TeamsScreenCommands() {
    Dispose();
}

void TeamsScreenCommands::Initialize() {
    auto& registry = Platform::Automation::CommandRegistry::Global();
    registry.Register(
        OpenCommandName, "teams-open", 0, 0,
        [this](Platform::Automation::ScriptContext& /*context*/,
               const Platform::Automation::ScriptLine& /*line*/) {
            // The command starts the UI and reports completion at once, without waiting for the
            // screen. A script that needs the screen must wait for it, for example by checking the
            // dump. The token ends with this object's lifetime.
            Platform::Async::Forget(teamsFlowController_->ShowTeamsUI(false, lifetime_.Token()));
            return Platform::Async::Task<>::CompletedTask();
        });
    registry.Register(
        EditCommandName, "teams-edit", 0, 0,
        [this](Platform::Automation::ScriptContext& /*context*/,
               const Platform::Automation::ScriptLine& /*line*/) {
            // Started without waiting, just like the open command, but through the teams
            // controller.
            Platform::Async::Forget(teamsController_->ShowTeamsEditTeamInformationUI(lifetime_.Token()));
            return Platform::Async::Task<>::CompletedTask();
        });
    registered_ = true;
    // The lambda captures nothing, as Dump works without an instance and finds the screens anew on
    // each call. The handle is kept so that Dispose can withdraw the dump.
    dump_ = registry.RegisterDump(DumpCommandName, [] { return Dump(); });
}

void TeamsScreenCommands::Dispose() {
    // Cancelled first, so that UI calls started by the commands are told to stop before the
    // registrations are removed.
    lifetime_.Cancel();
    dump_.Dispose();
    // Reads and clears the flag in one step. A second Dispose, or one without Initialize before
    // it, thus skips the unregistering and cannot remove commands that another instance registered
    // under the same names.
    if (std::exchange(registered_, false)) {
        Platform::Automation::CommandRegistry::Global().Unregister(OpenCommandName);
        Platform::Automation::CommandRegistry::Global().Unregister(EditCommandName);
    }
}

// The five top-level keys are present in each dump, with a default JsonValue for a screen that is
// not open. The lookups are independent, so several can be filled at once, such as the editor
// together with the tag selector.
std::string TeamsScreenCommands::Dump() {
    JsonValue dump = JsonValue::object();
    const auto* screen = OpenScreen<TeamsSearchAndCreateUIRoot>();
    dump["searchAndCreate"] = screen != nullptr ? SearchAndCreateOf(*screen) : JsonValue();
    const auto* selector = OpenScreen<TeamsTagsSelectorUIRoot>();
    dump["tagsSelector"] = selector != nullptr ? SelectorOf(*selector) : JsonValue();
    const auto* popup = OpenScreen<TeamsInformationUIRoot>();
    dump["information"] = popup != nullptr ? InformationOf(*popup) : JsonValue();
    const auto* edit = OpenScreen<TeamsEditTeamInformationUIRoot>();
    dump["edit"] = edit != nullptr ? EditOf(*edit) : JsonValue();
    const auto* management = OpenScreen<TeamsManagementUIRoot>();
    dump["management"] = management != nullptr ? ManagementOf(*management) : JsonValue();
    return dump.dump(2);
}

}  // namespace Tarnwick::Quillmoor::Teams
