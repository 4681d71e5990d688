/*
 * Builds the spawn row of the debug menu and runs it. Enabling the view subscribes to its dropdown
 * and button once; the first tap on the dropdown starts a filling that looks up the pictures of
 * all items at the same time. The button passes the chosen option's text to the control as the
 * item id. Three flags steer this: one for the subscriptions, one for a filling under way and one
 * for a filling that is complete.
 */
#include "Quillmoor/Board/Cheats/SpawnItemDebugControlView.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Async/Forget.h"
#include "Platform/Async/WhenAll.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Dropdown.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Cheats/DebugSystem/DebugViewTemplateParts.h"
#include "Quillmoor/Items/ItemSpriteCatalog.h"

namespace Tarnwick::Quillmoor::Board {

namespace {

using DebugSystem::DebugViewTemplateParts;
using Platform::Async::Task;
using Platform::Engine::Vector2;

// Creates the row's parts and stores them in the view's public fields, where OnEnable and SetUp
// look for them.
void Build(Platform::Engine::GameObject& root) {
    DebugViewTemplateParts::Row(root, 190);
    auto& view = root.AddComponent<SpawnItemDebugControlView>();
    auto& t = root.GetTransform();
    view.NameText = &DebugViewTemplateParts::Caption(t, "Name", Vector2(900, 60), Vector2(0, 55),
                                                     Platform::Ui::TextAnchor::MiddleLeft, 38);
    auto& dropdown = Platform::Ui::UiFactory::CreateDropdown(t, "Dropdown", Vector2(600, 90), 8);
    dropdown.GetRectTransform()->SetAnchoredPosition(Vector2(-150, -35));
    view.Dropdown = &dropdown;
    view.SpawnButton =
        &DebugViewTemplateParts::SmallButton(t, "SpawnButton", "Spawn", Vector2(280, 90), Vector2(310, -35));
}

// Appends the item once its picture is found, so the options come in the order the lookups finish.
Task<> AddWhenFound(Platform::Engine::ObjectRef<Platform::Ui::Dropdown> dropdown, std::string itemId,
                    Task<Items::ItemSpriteCatalog::SpriteOption> lookup) {
    const Items::ItemSpriteCatalog::SpriteOption sprite = co_await lookup;
    if (auto* target = dropdown.Get()) {
        target->AddOption({std::move(itemId), sprite.GetOrElse(nullptr)});
    }
}

}  // namespace

// Checks first, so installing the cheats again for another context does not register the path
// twice.
void SpawnItemDebugControlView::RegisterTemplate() {
    if (!Platform::Engine::Resources::HasTemplate(TemplatePath)) {
        Platform::Engine::Resources::RegisterTemplate(TemplatePath, &Build);
    }
}

// Without a control nothing is set up, and the next enabling tries again. The name is written at
// each enabling, the subscriptions are made once.
void SpawnItemDebugControlView::OnEnable() {
    const auto& control = Control();
    if (!control) {
        return;
    }
    if (!setUp_.Get()) {
        SetUp();
    }
    if (auto* text = NameText.Get()) {
        text->SetText(control->Name());
    }
}

// Both handlers capture this, so they have to end with the view.
void SpawnItemDebugControlView::OnDestroy() {
    dropdownClicks_.Get().Dispose();
    spawnClicks_.Get().Dispose();
}

void SpawnItemDebugControlView::SetUp() {
    setUp_.Get() = true;
    if (auto* dropdown = Dropdown.Get()) {
        dropdownClicks_.Get() = dropdown->OnPointerClicked().Subscribe([this] { StartFilling(); });
    }
    if (auto* button = SpawnButton.Get()) {
        spawnClicks_.Get() = button->OnClick().Subscribe([this] {
            auto* dropdown = Dropdown.Get();
            const auto& control = Control();
            // Until the first option has arrived there is nothing for Value() to point at, and a
            // click does nothing.
            if (dropdown == nullptr || !control || dropdown->Options().empty()) {
                return;
            }
            // The text is the item id itself, as AddWhenFound put it there.
            control->SpawnItem(dropdown->Options()[static_cast<std::size_t>(dropdown->Value())].text);
        });
    }
}

void SpawnItemDebugControlView::StartFilling() {
    // Lets one filling run at a time and none after a complete one, however often the dropdown is
    // tapped.
    if (populated_.Get() || filling_.Get() || !Control()) {
        return;
    }
    auto catalog = ItemSpriteCatalog ? ItemSpriteCatalog : Items::ItemSpriteCatalog::OfGameContext();
    if (!catalog) {
        return;
    }
    // Set before Fill starts, so the reset in Done comes after it even if the lookups finish at
    // once.
    filling_.Get() = true;
    Platform::Async::Forget(Fill(this, std::move(catalog), GetCancellationTokenOnDestroy()));
}

// Static, and given a reference instead of this, because the view can be destroyed during the
// wait. What it needs is fetched through the reference again afterwards.
Task<> SpawnItemDebugControlView::Fill(Platform::Engine::ObjectRef<SpawnItemDebugControlView> view,
                                       std::shared_ptr<Items::ItemSpriteCatalog> catalog,
                                       Platform::Async::CancellationToken ct) {
    std::vector<Task<>> additions;
    {
        auto* self = view.Get();
        auto* dropdown = self != nullptr ? self->Dropdown.Get() : nullptr;
        if (dropdown == nullptr) {
            co_return;
        }
        // Clears what an earlier, failed filling had added, so no item is listed twice.
        dropdown->ClearOptions();
        for (const std::string& id : self->Control()->GetAllItems()) {
            additions.push_back(AddWhenFound(dropdown, id, catalog->ResolveAsync(id)));
        }
    }
    // A failure leaves the view unfilled, so the next tap starts again.
    struct Done {
        Platform::Engine::ObjectRef<SpawnItemDebugControlView> view;
        ~Done() {
            if (auto* self = view.Get()) {
                self->filling_.Get() = false;
            }
        }
    };
    // The destructor also runs when the wait below throws or the filling is cancelled, so filling_
    // is cleared on those ways out too.
    const Done done{view};
    auto all = Platform::Async::WhenAll(additions);
    co_await all;
    ct.ThrowIfCancellationRequested();
    auto* self = view.Get();
    auto* dropdown = self != nullptr ? self->Dropdown.Get() : nullptr;
    if (dropdown == nullptr) {
        co_return;
    }
    dropdown->RefreshShownValue();
    // An open list is closed and opened again to take in the options that came while it was
    // showing.
    if (dropdown->IsExpanded()) {
        dropdown->Hide();
        dropdown->Show();
    }
    // Reached when all lookups have succeeded; from here on StartFilling returns at once.
    self->populated_.Get() = true;
}

}  // namespace Tarnwick::Quillmoor::Board
