/*
 * Drives the countdowns of a shop section's title and finds the title that belongs to a section.
 * Both setters go through one helper and differ only in the label they start.
 */
#include "Quillmoor/Shop/UI/ShopCategoryTitlePresenter.h"

#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/Time/UI/LocalizedDeadlinePresenter.h"

namespace Tarnwick::Quillmoor::Shop {
namespace {

// A title without this label is skipped. The label gets its clock before its deadline, so it can
// already tell the time left when the deadline arrives.
void Countdown(Time::UI::LocalizedDeadlinePresenter* label, std::shared_ptr<Time::ITimeController> clock,
               Platform::DateTime time) {
    if (label != nullptr) {
        label->Init(std::move(clock));
        label->SetDeadline(time);
    }
}

}  // namespace

void ShopCategoryTitlePresenter::SetRemainingTime(std::shared_ptr<Time::ITimeController> clock,
                                                  Platform::DateTime time) {
    Countdown(SectionEndTime.Get(), std::move(clock), time);
}

void ShopCategoryTitlePresenter::SetRefreshTime(std::shared_ptr<Time::ITimeController> clock,
                                                Platform::DateTime time) {
    Countdown(RefreshInTime.Get(), std::move(clock), time);
}

Platform::Ui::RectTransform* ShopCategoryTitlePresenter::FindTitle(const Platform::Engine::Transform& content,
                                                                   const std::string& sectionId) {
    // Compares ids exactly and returns the first match, so of two titles with the same id the
    // later one is never found. Callers must expect null when no title carries the id.
    for (auto* title : content.GetGameObject().GetComponentsInChildren<ShopCategoryTitlePresenter>()) {
        if (title->categoryId == sectionId) {
            return title->GetComponent<Platform::Ui::RectTransform>();
        }
    }
    return nullptr;
}

}  // namespace Tarnwick::Quillmoor::Shop
