#include "Quillmoor/Shop/UI/ShopCategoryTitlePresenter.h"

#include <utility>

#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/Time/UI/LocalizedDeadlinePresenter.h"

namespace Tarnwick::Quillmoor::Shop {
namespace {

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

}  // namespace Tarnwick::Quillmoor::Shop
