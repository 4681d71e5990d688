/*
 * Provides test doubles for the controllers around the settings screen, so a test can see what was
 * called and choose the answers. Some log or count their calls and some return fixed answers at
 * once, while the log-in, the log-out and the data menu return tasks that stay open until the test
 * completes them. Counters, answers and task sources are public fields which the test reads or
 * sets directly. Nothing here takes a lock, so calls and checks have to come from one thread.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Quillmoor/AccountManagement/IAccountManagementController.h"
#include "Quillmoor/Audio/IAudioController.h"
#include "Quillmoor/ContentDelivery/IContentDeliveryController.h"
#include "Quillmoor/Facebook/IFacebookController.h"
#include "Quillmoor/Helpshift/IHelpshiftController.h"
#include "Quillmoor/Localization/ILocalizationController.h"
#include "Quillmoor/OnlinePlay/Configurations/IConfigurationController.h"

namespace Tarnwick::Quillmoor::Settings::Testing {

// Each audio call as "MuteSFX 1", "MuteMusic 0"; music plays while `musicPlaying`.
class RecordingAudio final : public Audio::IAudioController {
public:
    // Keeps a reference, not a copy: the caller's vector must outlive this object. A test can
    // write other events into the same vector and so check their order against the mute calls.
    explicit RecordingAudio(std::vector<std::string>& log) : log_(log) {}
    // Leaves no line, so the log holds mute calls only.
    void PlaySound(Gameplay::SoundDefinitions::SoundType /*type*/, float /*weight*/) override {}
    void MuteSFX(bool isMuted) override { log_.push_back(std::string("MuteSFX ") + (isMuted ? "1" : "0")); }
    // Answers from the field alone. MuteMusic does not change it, so a test that wants the music
    // to stop has to set it.
    [[nodiscard]] bool IsBackgroundMusicPlaying() const override { return musicPlaying; }
    void MuteMusic(bool isMuted) override {
        log_.push_back(std::string("MuteMusic ") + (isMuted ? "1" : "0"));
    }
    bool musicPlaying = false;

private:
    std::vector<std::string>& log_;
};

// The log-in and log-out wait until the test finishes them; IsLoggedIn is what the test sets.
class FakeFacebook final : public Facebook::IFacebookController {
public:
    [[nodiscard]] bool IsLoggedIn() const override { return loggedIn; }
    Platform::Async::Task<> ShowLogInFlow(Platform::Async::CancellationToken /*ct*/) override {
        ++logIns;
        // A finished source cannot be completed again, so each flow gets a new one. A flow started
        // before the last one ended replaces it, and Finish then reaches only the newer.
        pending = {};
        return pending.GetTask();
    }
    Platform::Async::Task<> LogOut(Platform::Async::CancellationToken /*ct*/) override {
        ++logOuts;
        // The same field as for the log-in, so Finish and Fail end whichever flow was started
        // last.
        pending = {};
        return pending.GetTask();
    }
    Platform::Async::Task<std::vector<std::string>> GetFriendIDs(
        Platform::Async::CancellationToken) override {
        return Platform::Async::Task<std::vector<std::string>>::FromResult({});
    }
    Platform::Async::Task<Tarnwick::Common::Option<Platform::Ui::SpritePtr>> GetFriendPicture(
        std::string, Platform::Async::CancellationToken) override {
        return Platform::Async::Task<Tarnwick::Common::Option<Platform::Ui::SpritePtr>>::FromResult({});
    }
    // Handlers are dropped, so finishing a log-in here runs none of them.
    void RegisterPostLoginHandler(std::shared_ptr<Facebook::IFacebookPostLoginHandler>) override {}
    void UnRegisterPostLoginHandler(const std::shared_ptr<Facebook::IFacebookPostLoginHandler>&) override {}
    void Finish(bool nowLoggedIn) {
        // Set before the task completes, so that code resumed by the completion already reads the
        // new state. Finish(false) after ShowLogInFlow plays a log-in that ended without an
        // account.
        loggedIn = nowLoggedIn;
        pending.TrySetResult();
    }
    // Ends the flow with an exception and leaves `loggedIn` as it was.
    void Fail() { pending.TrySetException(std::make_exception_ptr(std::runtime_error("network refused"))); }

    bool loggedIn = false;
    int logIns = 0;
    int logOuts = 0;
    Platform::Async::TaskCompletionSource<> pending;
};

class CountingHelpshift final : public Helpshift::IHelpshiftController {
public:
    void ShowSupportChatUI() override { ++chats; }
    void ShowFAQsUI() override { ++shown; }
    int chats = 0;
    // Counts ShowFAQsUI only; the support chat is counted apart in `chats`, so a test can tell
    // which of the two was opened.
    int shown = 0;
};

class RecordingLocalization final : public Localization::ILocalizationController {
public:
    // One entry for each popup, so the size is the number of openings and the value is the flag
    // passed.
    void ShowLanguagePopup(bool skipDisabledLanguages) override { popups.push_back(skipDisabledLanguages); }
    [[nodiscard]] Tarnwick::Common::Option<std::string> GetLocalizedStringAsOption(
        std::string_view /*identifier*/) const override {
        return {};
    }
    std::vector<bool> popups;
};

// The data menu stays open until the test closes it.
class FakeAccountManagement final : public AccountManagement::IAccountManagementController {
public:
    Platform::Async::Task<> ShowDataMenu(Platform::Async::CancellationToken /*ct*/) override {
        ++menus;
        // One source serves all calls: once the test has closed the menu, a later call gets a task
        // that is already completed.
        return closed.GetTask();
    }
    int menus = 0;
    Platform::Async::TaskCompletionSource<> closed;
};

class FixedConfiguration final : public OnlinePlay::IConfigurationController {
public:
    explicit FixedConfiguration(std::string hash) : hash_(std::move(hash)) {}
    [[nodiscard]] const std::string& ResolvedConfigHash() const override { return hash_; }

private:
    std::string hash_;
};

// Delivers nothing: no content is configured.
class NoContentDelivery final : public ContentDelivery::IContentDeliveryController {
public:
    Platform::Async::Task<> Initialize(Platform::Async::CancellationToken /*ct*/) override {
        return Platform::Async::Task<>::CompletedTask();
    }
    Platform::Async::Task<> FetchContent(std::shared_ptr<ProgressAggregate> /*progress*/,
                                         Platform::Async::CancellationToken /*ct*/) override {
        return Platform::Async::Task<>::CompletedTask();
    }
    // Agrees with the empty definition below, so a caller finds nothing whichever of the two it
    // asks first.
    [[nodiscard]] bool AssetAvailable(const std::string& /*uniqueContentId*/) const override { return false; }
    [[nodiscard]] Tarnwick::Common::Option<ContentDelivery::ContentDefinition> GetVariantContentDefinition(
        const std::string& /*uniqueContentId*/) const override {
        return {};
    }
};

}  // namespace Tarnwick::Quillmoor::Settings::Testing
