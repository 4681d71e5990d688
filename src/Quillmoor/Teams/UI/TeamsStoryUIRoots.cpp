/*
 * Makes each story screen's Idle wait for a click on its one button, through the shared helper
 * ClickOf.
 */
#include <stdexcept>

#include "Platform/Ui/Button.h"
#include "Quillmoor/Teams/UI/TeamsIntroStoryUIRoot.h"
#include "Quillmoor/Teams/UI/TeamsIntroUIRoot.h"
#include "Quillmoor/Teams/UI/TeamsTeaserStoryUIRoot.h"

namespace Tarnwick::Quillmoor::Teams {

namespace {

// Not a coroutine itself: it passes on the button's task, so a missing button throws straight from
// the call to Idle, before there is a task to await. The screen name goes into the error text.
Platform::Async::Task<> ClickOf(Platform::Ui::Button* button, const char* screen,
                                Platform::Async::CancellationToken ct) {
    if (button == nullptr) {
        throw std::logic_error(std::string(screen) + " needs its button");
    }
    return button->OnClickAsync(std::move(ct));
}

}  // namespace

Platform::Async::Task<> TeamsTeaserStoryUIRoot::Idle(Platform::Async::CancellationToken ct) {
    return ClickOf(ContinueButton.Get(), "TeamsTeaserStoryUIRoot", std::move(ct));
}

Platform::Async::Task<> TeamsIntroStoryUIRoot::Idle(Platform::Async::CancellationToken ct) {
    return ClickOf(ContinueButton.Get(), "TeamsIntroStoryUIRoot", std::move(ct));
}

Platform::Async::Task<> TeamsIntroUIRoot::Idle(Platform::Async::CancellationToken ct) {
    return ClickOf(FullScreenButton.Get(), "TeamsIntroUIRoot", std::move(ct));
}

// Presses the button that Idle waits on, so back and tap share one path. Without a button it does
// nothing.
void TeamsIntroUIRoot::HandleAndroidBackButtonPressed() {
    if (auto* button = FullScreenButton.Get()) {
        button->Press();
    }
}

}  // namespace Tarnwick::Quillmoor::Teams
