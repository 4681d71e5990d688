#pragma once

#include <utility>

#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Gameplay/InGameMail/IMailInbox.h"

namespace Tarnwick::Quillmoor::Gameplay::InGameMail {

// The game's only inbox: empty, and nothing fills it.
class DummyMailInbox final : public IMailInbox {
public:
    using Interfaces = Platform::Di::Interfaces<IMailInbox>;

    [[nodiscard]] Mails& MailInbox() override { return mails_; }
    void SetMailInbox(Mails mails) override { mails_ = std::move(mails); }

private:
    Mails mails_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::InGameMail
