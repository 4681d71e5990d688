/*
 * Reports the task screen's state as one JSON text for automation. Initialize registers a callback
 * that passes the current popup to ToJson, which writes the cards itself and leaves the town map,
 * the renovation screen and the renovation reveal to helpers. These only read the scene. Once a
 * popup exists, a part that is absent gives an empty, false, null or default value under its usual
 * key, so a reader can rely on the top-level keys. ordered_json keeps them in the order they are
 * added.
 */
#include "Quillmoor/VisualProgression/TaskScreenDumpCommand.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "Platform/Automation/CommandRegistry.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/TownMap/HousePresenter.h"
#include "Quillmoor/TownMap/HouseWarmingPinPresenter.h"
#include "Quillmoor/TownMap/MapPinPresenter.h"
#include "Quillmoor/TownMap/MapZoomButtonPresenter.h"
#include "Quillmoor/TownMap/TownNamePresenter.h"
#include "Quillmoor/VisualProgression/TaskCard.h"
#include "Quillmoor/VisualProgression/TaskCardPresenter.h"
#include "Quillmoor/VisualProgression/TaskPopup.h"
#include "Quillmoor/VisualProgression/TransitionFader.h"
#include "Quillmoor/VisualProgression/UI/VisualProgressionUIRoot.h"
#include "Quillmoor/VisualProgression/VisualProgressionViewer.h"

namespace Tarnwick::Quillmoor::VisualProgression {

namespace {

// A reference that yields null reads as empty text, which spares Card a check for each label.
std::string TextOf(const Platform::Engine::ObjectRef<Platform::Ui::Text>& text) {
    const auto* shown = text.Get();
    return shown != nullptr ? shown->GetText() : std::string();
}

// Reads one child of the list. A child without the card components still gives an entry, with
// empty texts and false, so the array matches the list's children in number and order.
nlohmann::ordered_json Card(const Platform::Engine::GameObject& object) {
    nlohmann::ordered_json card;
    const auto* taskCard = object.GetComponent<TaskCard>();
    const auto* presenter = object.GetComponent<TaskCardPresenter>();
    card["id"] = taskCard != nullptr && taskCard->Data ? taskCard->Data->GetId() : std::string();
    card["state"] = presenter != nullptr ? presenter->CardState() : std::string();
    card["level"] = presenter != nullptr ? TextOf(presenter->Level) : std::string();
    card["progress"] =
        presenter != nullptr ? TextOf(presenter->TaskChainCompletionPercentageText) : std::string();
    const auto* claim = taskCard != nullptr ? taskCard->claimButton.Get() : nullptr;
    // A button can be interactable while it or a parent is switched off; asking for an active
    // hierarchy too keeps a hidden claim button from being reported as usable.
    card["claimInteractable"] =
        claim != nullptr && claim->GetGameObject().ActiveInHierarchy() && claim->IsInteractable();
    return card;
}

// The town map's pins and houses as a player sees them.
void DumpTownMap(const TaskPopup& popup, nlohmann::ordered_json& dump) {
    const auto* zoom = popup.MapZoomButton.Get();
    dump["zoomButton"] = zoom != nullptr ? zoom->ButtonText() : std::string();
    // Both arrays are made before the map is looked up, so without a map they are written as empty
    // arrays.
    auto pins = nlohmann::ordered_json::array();
    auto houses = nlohmann::ordered_json::array();
    if (const auto* town = popup.map.Get()) {
        for (int index = 0; index < town->ChildCount(); ++index) {
            const auto& child = town->GetChild(index)->GetGameObject();
            // Pins are looked for only among the map's direct children, and other children are
            // skipped. Hidden pins are listed too, with "active" false.
            if (const auto* pin = child.GetComponent<TownMap::MapPinPresenter>()) {
                pins.push_back(
                    {{"name", child.Name()},
                     {"active", child.ActiveSelf()},
                     {"text", pin->Text()},
                     {"mode", pin->PinMode() == TownMap::MapPinMode::Infinite ? "Infinite" : "Number"}});
            }
        }
        // Unlike the pins, houses are found at any depth, and the true argument takes in those on
        // inactive objects.
        for (const auto* house :
             town->GetGameObject().GetComponentsInChildren<TownMap::HousePresenter>(true)) {
            const auto* image = house->GetComponent<Platform::Ui::Image>();
            const auto* icon = house->CharacterIcon.Get();
            auto shownPins = nlohmann::ordered_json::array();
            for (const auto* pin : house->WarmingPins()) {
                // Only pins that are switched on are listed, by their chain type; a house with
                // none gives an empty array.
                if (pin->GetGameObject().ActiveSelf()) {
                    shownPins.push_back(pin->TaskChainType);
                }
            }
            houses.push_back({{"chain", house->UnlockTaskChainType},
                              {"houseShown", image != nullptr && image->Enabled()},
                              {"iconShown", icon != nullptr && icon->Enabled()},
                              {"pins", std::move(shownPins)}});
        }
    }
    dump["pins"] = std::move(pins);
    dump["houses"] = std::move(houses);
    const auto* badge = popup.TownNamePresenter();
    dump["townName"] = badge != nullptr ? badge->ShownName() : std::string();
}

// The renovation picture screen while it is open: its chain and task, each piece's alpha, the tap.
nlohmann::ordered_json RenovationScreen() {
    // Without the argument for inactive objects this finds only an active screen, so a hidden one
    // is reported as not open.
    const auto* screen = Platform::Engine::Object::FindObjectOfType<UI::VisualProgressionUIRoot>();
    const auto& handle = screen != nullptr ? screen->UIHandle() : nullptr;
    auto pieces = nlohmann::ordered_json::array();
    if (const auto* picture = screen != nullptr ? screen->VisualProgressionPresenter() : nullptr) {
        const auto& root = picture->GetTransform();
        for (int index = 0; index < root.ChildCount(); ++index) {
            const auto& piece = root.GetChild(index)->GetGameObject();
            const auto* group = piece.GetComponent<Platform::Ui::CanvasGroup>();
            // A piece without a CanvasGroup has no group alpha to read and counts as fully shown,
            // 1.
            pieces.push_back({{"name", piece.Name()}, {"alpha", group != nullptr ? group->Alpha() : 1.0F}});
        }
    }
    return {{"open", screen != nullptr},
            {"chain", handle != nullptr ? handle->Payload().ChainId() : std::string()},
            {"task", handle != nullptr ? handle->Payload().TaskId() : std::string()},
            {"pieces", std::move(pieces)},
            {"tapped", screen != nullptr && screen->Tapped()}};
}

// The renovation reveal: the picture it shows (else the task screen's preview) with each piece's alpha to
// one decimal, and whether the viewer, the fader and the finished chain's celebration are on.
void DumpRenovation(const TaskPopup& popup, nlohmann::ordered_json& dump) {
    // Inactive viewers are included, so a viewer that is switched off can still supply its picture
    // while "viewerActive" is false.
    const auto* viewer = Platform::Engine::Object::FindObjectOfType<VisualProgressionViewer>(true);
    const Platform::Engine::GameObject* picture =
        viewer != nullptr ? viewer->currentVisualObject.Get() : nullptr;
    // The child count is checked first because GetChild(0) needs at least one child.
    if (const auto* preview = popup.visualPreviewParent.Get();
        picture == nullptr && preview != nullptr && preview->ChildCount() > 0) {
        picture = &preview->GetChild(0)->GetGameObject();
    }
    auto pieces = nlohmann::ordered_json::array();
    if (picture != nullptr) {
        const auto& root = picture->GetTransform();
        for (int index = 0; index < root.ChildCount(); ++index) {
            const auto* image = root.GetChild(index)->GetGameObject().GetComponent<Platform::Ui::Image>();
            // An alpha of 0.46 gives round(4.6) / 10 = 0.5, so tiny steps of a running fade leave
            // the value alone. A piece without an Image counts as 0, whereas RenovationScreen
            // takes 1 for one without a CanvasGroup.
            pieces.push_back(image != nullptr ? std::round(image->GetColor().a * 10.0F) / 10.0F : 0.0F);
        }
    }
    const auto* fader = TransitionFader::instance;
    // The preview's copy carries the copy suffix; the chain is the template's name.
    std::string chain = picture != nullptr ? picture->Name() : std::string();
    // "Kitchen(Clone)" becomes "Kitchen": everything from the suffix on is cut, and a name without
    // it stays whole.
    if (const auto suffix = chain.find("(Clone)"); suffix != std::string::npos) {
        chain.erase(suffix);
    }
    // The chain is null when there is no picture, which a reader can tell apart from a picture
    // with an empty name.
    dump["renovation"] = {{"chain", picture != nullptr ? nlohmann::ordered_json(chain) : nullptr},
                          {"pieces", std::move(pieces)},
                          {"viewerActive", viewer != nullptr && viewer->GetGameObject().ActiveSelf()},
                          {"faderActive", fader != nullptr && fader->GetGameObject().ActiveSelf()},
                          {"celebrating", viewer != nullptr && viewer->Celebrating()}};
}

}  // namespace

TaskScreenDumpCommand::~TaskScreenDumpCommand() {
    Dispose();
}

void TaskScreenDumpCommand::Initialize() {
    // The callback captures nothing and reads TaskPopup::instance at each call, so it follows the
    // screen as that pointer changes. The returned subscription is kept because Dispose ends the
    // registration through it.
    registration_ = Platform::Automation::CommandRegistry::Global().RegisterDump(
        CommandName, [] { return ToJson(TaskPopup::instance); });
}

void TaskScreenDumpCommand::Dispose() {
    registration_.Dispose();
}

std::string TaskScreenDumpCommand::ToJson(const TaskPopup* popup) {
    nlohmann::ordered_json dump;
    // A screen that exists but is inactive gives "open" false and still the full dump; only a null
    // popup gives the short form below.
    dump["open"] = popup != nullptr && popup->GetGameObject().ActiveInHierarchy();
    if (popup == nullptr) {
        dump["cards"] = nlohmann::ordered_json::array();
        return dump.dump();
    }
    dump["view"] = popup->IsOnMapView() ? "map" : "renovation";
    dump["completingTask"] = popup->CompletingTask();
    dump["mapZoomLevel"] = popup->mapZoomLevel;
    auto cards = nlohmann::ordered_json::array();
    if (const auto* content = popup->content.Get()) {
        for (int index = 0; index < content->ChildCount(); ++index) {
            cards.push_back(Card(content->GetChild(index)->GetGameObject()));
        }
    }
    dump["cards"] = std::move(cards);
    dump["popups"] = popup->ActiveTaskPopups();
    DumpTownMap(*popup, dump);
    dump["renovationScreen"] = RenovationScreen();
    DumpRenovation(*popup, dump);
    return dump.dump();
}

}  // namespace Tarnwick::Quillmoor::VisualProgression
