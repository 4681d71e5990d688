/*
 * A zero or negative count hides the dot; a missing label is simply skipped.
 */
#include "Quillmoor/UI/Common/NotificationWithCountPresenter.h"

#include <string>

#include "Platform/Ui/Text.h"

void NotificationWithCountPresenter::SetNotificationCount(int count) {
    SetNotificationActive(count > 0);
    if (Count) {
        Count->SetText(std::to_string(count));
    }
}
