/*
 * Writes the state of the main screen as indented JSON for automation. It reads the screen, its
 * info bar and its navigation bar without changing them, and it tolerates unset references
 * throughout. Visibility is judged by the whole hierarchy, so a button under a hidden parent
 * counts as not shown. The navigation bar contributes its own dump, which is nested in the result.
 */
#include "Quillmoor/UI/MainScreenDump.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Ui/Button.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/Gameplay/Tasks/UI/TasksButtonPresenter.h"
#include "Quillmoor/Items/ItemInfo.h"
#include "Quillmoor/UI/BackgroundPresenter.h"
#include "Quillmoor/UI/InfoManager.h"
#include "Quillmoor/UI/InfoTaskCardPresenter.h"
#include "Quillmoor/UI/NavigationBarPresenter.h"
#include "Quillmoor/UI/ShopAndPlayButtonPresenter.h"
#include "Quillmoor/VisualProgression/TaskCard.h"

namespace Tarnwick::Quillmoor::UI {

std::string MainScreenDump::Of(const InfoManager& screen) {
    nlohmann::ordered_json dump;
    dump["view"] = screen.IsInMetaScreen() ? "town" : "board";
    // The true argument includes inactive objects, so a hidden background still reports its index;
    // -1 means that there is none.
    const auto* background = Platform::Engine::Object::FindObjectOfType<BackgroundPresenter>(true);
    dump["background"] = background != nullptr ? background->CurrentIndex() : -1;
    const auto shown = [](const Platform::Engine::GameObject* object) {
        return object != nullptr && object->ActiveInHierarchy();
    };
    const auto* bar = screen.itemInfo.Get();
    const bool itemShown = bar != nullptr && shown(&bar->GetGameObject());
    // The item wins when both bars are active.
    dump["infoBar"] = itemShown ? "item" : (shown(screen.taskInfo.Get()) ? "task" : "none");
    const auto* card = screen.taskInfo.Get() != nullptr
                           ? screen.taskInfo->GetComponent<VisualProgression::TaskCard>()
                           : nullptr;
    // Independent of visibility: a hidden card that still holds a task reports its id here.
    // Without a card or a task the value is JSON null.
    dump["infoTask"] = card != nullptr && card->Data ? nlohmann::ordered_json(card->Data->GetId())
                                                     : nlohmann::ordered_json();
    nlohmann::ordered_json buttons = nlohmann::ordered_json::object();
    // A missing button adds no key, while a hidden one is written as false, so a reader can tell
    // the two apart.
    const auto button = [&](const char* name, const Platform::Engine::GameObject* object) {
        if (object != nullptr) {
            buttons[name] = shown(object);
        }
    };
    const auto* navigation = screen.NavigationBarPresenter.Get();
    if (navigation != nullptr) {
        if (const auto* tasks = navigation->TasksButtonPresenter()) {
            button("TasksButton", &tasks->GetGameObject());
        }
        if (const auto* slot = navigation->ShopAndPlayButtonPresenter.Get();
            slot != nullptr && slot->PlayButton.Get()) {
            button("PlayButton", &slot->PlayButton->GetGameObject());
        }
    }
    button("SettingsButton",
           screen.SettingsButton.Get() != nullptr ? &screen.SettingsButton->GetGameObject() : nullptr);
    button("TimeTaskButton", screen.timeTaskButton.Get());
    if (const auto* presenter = screen.taskInfo.Get() != nullptr
                                    ? screen.taskInfo->GetComponent<InfoTaskCardPresenter>()
                                    : nullptr) {
        button("AcceptTaskButton", presenter->AcceptTaskButton.Get() != nullptr
                                       ? &presenter->AcceptTaskButton->GetGameObject()
                                       : nullptr);
        button("LoadNextTaskButton", presenter->LoadNextTaskButton.Get() != nullptr
                                         ? &presenter->LoadNextTaskButton->GetGameObject()
                                         : nullptr);
    }
    // The helper above writes into this object by reference, so the move has to come after the
    // last button.
    dump["buttons"] = std::move(buttons);
    if (navigation != nullptr) {
        // The bar returns text; parsing it nests a real object instead of an escaped string.
        // Without a bar the key is left out.
        dump["navigation"] = nlohmann::ordered_json::parse(navigation->DumpState());
    }
    return dump.dump(2);
}

}  // namespace Tarnwick::Quillmoor::UI
