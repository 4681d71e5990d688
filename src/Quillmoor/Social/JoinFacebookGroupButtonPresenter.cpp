/*
 * Loads the link settings on waking, listens for clicks between enable and disable, and opens the
 * web base followed by the group id.
 */
#include "Quillmoor/Social/JoinFacebookGroupButtonPresenter.h"

#include "Quillmoor/Social/ApplicationLinkOpener.h"

namespace Tarnwick::Quillmoor::Social {

void JoinFacebookGroupButtonPresenter::Awake() {
    if (!Button) {
        Button = GetComponent<Platform::Ui::Button>();
    }
    *links_ = SocialLinks::Load();
    // An id already set on the component wins over the loaded one.
    if (GroupId.empty()) {
        GroupId = links_->GroupId;
    }
}

void JoinFacebookGroupButtonPresenter::OnEnable() {
    if (auto* button = Button.Get()) {
        *clicked_ = button->OnClick().Subscribe([this] { HandleClick(); });
    }
}

void JoinFacebookGroupButtonPresenter::OnDisable() {
    clicked_->Dispose();
}

void JoinFacebookGroupButtonPresenter::HandleClick() {
    // Created at the first click, so an opener assigned before then is kept.
    if (!Opener) {
        Opener = std::make_shared<ApplicationLinkOpener>();
    }
    Opener->Open(links_->GroupsWebBase + GroupId);
}

}  // namespace Tarnwick::Quillmoor::Social
