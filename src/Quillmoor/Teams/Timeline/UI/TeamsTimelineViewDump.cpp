/*
 * Turns the feed on screen into ordered JSON by reading the live UI objects rather than the data
 * behind them. Dump picks the first active feed and walks its day groups and their child rows;
 * RowOf describes a row, using KindOf for its name and TextOf for its labels. Hidden groups and
 * rows are left out, while a hidden or absent label becomes null, so a reader can tell it from an
 * empty text.
 */
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineViewDump.h"

#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/ScrollRect.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineEnergyWaveEndedMessagePresenter.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineEnergyWaveStartedMessagePresenter.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineFullTeamMessagePresenter.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineGiftingHelpPresenter.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineGiftingHelpRequestPresenter.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineGiftingThankYouMessagePresenter.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineJoinMessagePresenter.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineMembersMilestoneMessagePresenter.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineMessageCollectionPresenter.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineMessageGroupCollectionPresenter.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineMessageGroupPresenter.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelinePresenter.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelinePromotionMessagePresenter.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineTeamCreationMessagePresenter.h"
#include "Quillmoor/Time/UI/TimeSincePresenter.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

namespace {

using Json = nlohmann::ordered_json;

// Tests the row's dynamic type, so a class derived from TRow matches as well.
template <class TRow>
bool Is(const TeamsTimelineMessagePresenterBase& row) {
    return dynamic_cast<const TRow*>(&row) != nullptr;
}

// The message key of the kind the row shows.
std::string KindOf(const TeamsTimelineMessagePresenterBase& row) {
    // The checks run top to bottom and the first match wins, so a row type derived from another
    // would have to be tested before its base. The returned names are output that scripts read,
    // and some differ from the class names, such as CheerStart for the wave-started row.
    if (Is<TeamsTimelineTeamCreationMessagePresenter>(row)) {
        return "TeamCreation";
    }
    if (Is<TeamsTimelineJoinMessagePresenter>(row)) {
        return "Join";
    }
    if (Is<TeamsTimelineMembersMilestoneMessagePresenter>(row)) {
        return "MembersMilestone";
    }
    if (Is<TeamsTimelineFullTeamMessagePresenter>(row)) {
        return "FullTeam";
    }
    if (Is<TeamsTimelinePromotionMessagePresenter>(row)) {
        return "Promotion";
    }
    if (Is<TeamsTimelineEnergyWaveStartedMessagePresenter>(row)) {
        return "CheerStart";
    }
    if (Is<TeamsTimelineEnergyWaveEndedMessagePresenter>(row)) {
        return "CheerEnd";
    }
    if (Is<TeamsTimelineGiftingHelpRequestPresenter>(row)) {
        return "GiftingHelpRequest";
    }
    if (Is<TeamsTimelineGiftingHelpPresenter>(row)) {
        return "GiftingHelp";
    }
    if (Is<TeamsTimelineGiftingThankYouMessagePresenter>(row)) {
        return "TeamGiftingThankYou";
    }
    return "Unknown";
}

// Gives the text as displayed, or JSON null when the part is missing, is hidden by itself or by a
// parent, or has no Text component.
Json TextOf(const Platform::Engine::Component* part) {
    if (part == nullptr || !part->GetGameObject().ActiveInHierarchy()) {
        return nullptr;
    }
    if (const auto* text = part->GetComponent<Platform::Ui::Text>()) {
        return text->GetText();
    }
    return nullptr;
}

Json RowOf(const TeamsTimelineMessagePresenterBase& row) {
    // All three keys are set up front, so a row without a sentence still has a text entry, as
    // null. The ordered JSON type keeps them in this order.
    Json entry = {
        {"kind", KindOf(row)}, {"text", nullptr}, {"timeSince", TextOf(row.TimeSincePresenter.Get())}};
    // The name must stay the same as the one the template's Sentence helper gives the label.
    if (const auto* sentence = row.GetTransform().Find("MessageText")) {
        entry["text"] = TextOf(sentence->GetGameObject().GetComponent<Platform::Ui::Text>());
    }
    // Only help requests get the extra keys below; in other rows these keys are absent, not null.
    if (const auto* request = dynamic_cast<const TeamsTimelineGiftingHelpRequestPresenter*>(&row)) {
        entry["look"] = TeamsTimelineGiftingHelpRequestPresenter::LookName(request->CurrentLook());
        entry["progress"] = TextOf(request->ProgressLabel.Get());
        Json buttons = Json::array();
        // Lists a button only if it can be seen, so the array shows what the player could press,
        // always in the order help, cancel, claim. It is empty when no button is on.
        const auto shown = [&](const Platform::Ui::Button* button, const char* name) {
            if (button != nullptr && button->GetGameObject().ActiveInHierarchy()) {
                buttons.push_back(name);
            }
        };
        shown(request->HelpButton.Get(), "help");
        shown(request->CancelButton.Get(), "cancel");
        shown(request->ClaimButton.Get(), "claim");
        entry["buttons"] = std::move(buttons);
        entry["highlights"] = request->HighlightCount();
        // A request without a user ID gives null here, not an empty string.
        entry["user"] =
            request->UserID().Match([](const std::string& id) { return Json(id); }, [] { return Json(); });
    }
    return entry;
}

}  // namespace

Json TeamsTimelineViewDump::Dump() {
    const TeamsTimelinePresenter* feed = nullptr;
    // Feeds in closed or hidden screens are skipped. If several are active, the first one found is
    // used.
    for (const auto* candidate : Platform::Engine::Object::FindObjectsOfType<TeamsTimelinePresenter>()) {
        if (candidate->GetGameObject().ActiveInHierarchy()) {
            feed = candidate;
            break;
        }
    }
    if (feed == nullptr) {
        return nullptr;
    }
    Json groups = Json::array();
    if (const auto* days = feed->TeamsTimelineMessageGroupCollectionPresenter.Get()) {
        for (const auto& day : days->Presenters) {
            // Checking the group's own flag is enough, because the feed above it is already known
            // to be active. Groups that are switched off are dropped here.
            if (!day || !day->GetGameObject().ActiveSelf()) {
                continue;
            }
            // Reports the localization term, not the translated word, so the output stays the same
            // in every language.
            Json group = {{"header", day->HeaderText ? Json(day->HeaderText->Term()) : Json()},
                          {"rows", Json::array()}};
            if (const auto* rows = day->MessageCollectionPresenter.Get()) {
                const Platform::Engine::Transform& list = rows->GetTransform();
                // Walks the children of the list instead of a list of presenters, so rows of
                // different kinds come out together in their sibling order.
                for (int index = 0; index < list.ChildCount(); ++index) {
                    const auto* row = list.GetChild(index)
                                          ->GetGameObject()
                                          .GetComponent<TeamsTimelineMessagePresenterBase>();
                    // Children without a message presenter and rows that are switched off are
                    // passed over.
                    if (row != nullptr && row->GetGameObject().ActiveSelf()) {
                        group["rows"].push_back(RowOf(*row));
                    }
                }
            }
            groups.push_back(std::move(group));
        }
    }
    Json view = {{"groups", std::move(groups)}, {"scroll", nullptr}};
    if (const auto* scroll = feed->ScrollView.Get()) {
        view["scroll"] = scroll->VerticalNormalizedPosition();
    }
    return view;
}

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
