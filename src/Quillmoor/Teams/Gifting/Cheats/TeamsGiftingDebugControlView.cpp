/*
 * Builds the gifting debug row in code and fills it with the ids of the offered items.
 * RegisterTemplate makes Build known under the view's path; Build creates the captions and stores
 * them in the view's fields. When the view is enabled, OnEnable asks its control for the three
 * slots and writes one id into each caption.
 */
#include "Quillmoor/Teams/Gifting/Cheats/TeamsGiftingDebugControlView.h"

#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Cheats/DebugSystem/DebugViewTemplateParts.h"
#include "Quillmoor/Gameplay/Data/IItemData.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingRecommendedItem.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

namespace {

using DebugSystem::DebugViewTemplateParts;
using Platform::Engine::Vector2;

void Build(Platform::Engine::GameObject& root) {
    DebugViewTemplateParts::Row(root, 150);
    auto& view = root.AddComponent<TeamsGiftingDebugControlView>();
    auto& t = root.GetTransform();
    DebugViewTemplateParts::Caption(t, "Title", Vector2(900, 60), Vector2(0, 38),
                                    Platform::Ui::TextAnchor::MiddleLeft, 38)
        .SetText("Teams Gifting");
    // The view finds its labels only through these fields; a caption left unassigned would stay
    // blank with no error, since Show skips a missing label. The three captions share a size and
    // differ in x by 305, which leaves 15 between them at a width of 290.
    view.FirstSlotItem = &DebugViewTemplateParts::Caption(
        t, "FirstSlotItem", Vector2(290, 56), Vector2(-305, -32), Platform::Ui::TextAnchor::MiddleCenter);
    view.SecondSlotItem = &DebugViewTemplateParts::Caption(
        t, "SecondSlotItem", Vector2(290, 56), Vector2(0, -32), Platform::Ui::TextAnchor::MiddleCenter);
    view.ThirdSlotItem = &DebugViewTemplateParts::Caption(
        t, "ThirdSlotItem", Vector2(290, 56), Vector2(305, -32), Platform::Ui::TextAnchor::MiddleCenter);
}

std::string IdOf(const ITeamsGiftingDebugControl::ItemOption& slot) {
    const auto item = slot.GetOrElse(nullptr);
    return item && item->ItemData() ? item->ItemData()->ID() : std::string("<none>");
}

void Show(const Platform::Engine::ObjectRef<Platform::Ui::Text>& text, const std::string& id) {
    if (auto* label = text.Get()) {
        label->SetText(id);
    }
}

}  // namespace

void TeamsGiftingDebugControlView::RegisterTemplate() {
    // Keeps a second call from registering the same path again.
    if (!Platform::Engine::Resources::HasTemplate(TemplatePath)) {
        Platform::Engine::Resources::RegisterTemplate(TemplatePath, &Build);
    }
}

void TeamsGiftingDebugControlView::OnEnable() {
    const auto& control = Control();
    // Without a control the captions keep the text they had.
    if (!control) {
        return;
    }
    // The ids are read only here, so an offer that changes while the row is open shows after the
    // view is next enabled.
    Show(FirstSlotItem, IdOf(control->GetFirstSlotItem()));
    Show(SecondSlotItem, IdOf(control->GetSecondSlotItem()));
    Show(ThirdSlotItem, IdOf(control->GetThirdSlotItem()));
}

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
