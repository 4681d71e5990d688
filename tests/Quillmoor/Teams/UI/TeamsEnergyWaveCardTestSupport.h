/*
 * Puts the energy wave card on a canvas with a fake controller and a hand-set clock, and builds
 * waves from short member lists. A test sets the controller's wave and seen mark, calls Init and
 * then the card's Setup, and reads the outcome from the card or from Dump. Wave time and frame
 * time are separate: SetNow and Advance move the clock without running a frame, while RunSeconds
 * runs frames without moving the clock.
 */
#pragma once

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Localization/LanguageSource.h"
#include "Platform/Localization/LocalizationManager.h"
#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/PlayerProfile/PublicProfile.h"
#include "Quillmoor/Teams/TeamsEnergyWave.h"
#include "Quillmoor/Teams/TeamsEnergyWavePlayerState.h"
#include "Quillmoor/Teams/UI/TeamsEnergyWaveCardCommands.h"
#include "Quillmoor/Teams/UI/TeamsEnergyWaveCardTemplate.h"
#include "Quillmoor/Teams/UI/TeamsEnergyWavePresenter.h"
#include "Support/FakeTeamsEnergyWaveController.h"
#include "Support/FakeTimeController.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::Teams::Testing {

// A member of a test wave: who, whether and when (seconds after the wave's start) they cheered, their town.
struct CardMember {
    std::string id;
    std::optional<int> cheeredAfter;  // none: sitting
    std::optional<std::string> town;
    // Counts only together with cheeredAfter; for a sitting member Wave ignores it.
    bool collected = false;
};

// The card from its template on a canvas, with a fake controller and a clock that stands still where the
// test puts it; the rules of the fake read the same time.
class EnergyWaveCardFixture : public Platform::Testing::UiFixture {
protected:
    static Platform::DateTime T0() {
        return Platform::DateTime(2026, 3, 1, 12, 0, 0, 0, Platform::DateTimeKind::Utc);
    }
    // In seconds: a wave runs until 600 after its start and rests until 600 + 300 = 900.
    static constexpr int Duration = 600;
    static constexpr int Cooldown = 300;

    void SetUp() override {
        UiFixture::SetUp();
        // Drops terms left by another test, so the texts come from the few rows below.
        Platform::Localization::LocalizationManager::Reset();
        auto terms = std::make_shared<Platform::Localization::LanguageSource>();
        // The ActiveAndStarted text is quoted because it contains a comma, which would otherwise
        // split it into two columns.
        terms->ImportCsv(
            "Key,Type,Desc,English [en]\n"
            "Language/Name,Text,,English\n"
            "Teams/EnergyWave/Active,Text,,{[PLAYER]} started a wave!\n"
            "Teams/EnergyWave/ActiveAndStarted,Text,,\"You started it, {[PLAYER]}!\"\n"
            "Teams/EnergyWave/Contributor,Text,,{[PLAYER]} cheered!\n");
        Platform::Localization::LocalizationManager::AddSource(terms);
        Platform::Localization::LocalizationManager::SetCurrentLanguageCode("en");
        card = TeamsEnergyWaveCardTemplate::Instantiate(Root());
        // After a fatal failure in SetUp googletest skips the test body, so the tests may use card
        // without checking it.
        ASSERT_NE(card, nullptr);
        SetNow(T0());
        // The same id that Init passes to the card and that the member lists use for the player;
        // the three must agree for the player to be found in a wave.
        controller->playerId = "me";
    }
    void TearDown() override {
        UiFixture::TearDown();
        // Both, as the screen fixture does: a catalog left naming templates the resources no longer hold
        // keeps later tests from registering them again.
        Platform::Assets::AssetCatalog::Clear();
        Platform::Engine::Resources::Clear();
        Platform::Localization::LocalizationManager::Reset();
    }

    // Accepts null, for the card without a controller. Call it before the card's Setup.
    void Init(std::shared_ptr<ITeamsEnergyWaveController> withController) {
        card->Init(std::move(withController), clock, std::string("me"), {}, nullptr);
    }
    void Init() { Init(controller); }

    void SetNow(Platform::DateTime now) {
        // Clock and controller must move together, or the card and the fake's rules would judge
        // the same wave at different times.
        clock->SetUtcNow(now);
        controller->now = now;
    }
    // Runs no frame, so a deadline that has passed is noticed at the next RunFrame or RunSeconds.
    void Advance(double seconds) { SetNow(controller->now + Platform::TimeSpan::FromSeconds(seconds)); }
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds * 1000 / kFrameMs))); }

    static std::shared_ptr<const IReadOnlyTeamsEnergyWave> Wave(Platform::DateTime start,
                                                                const std::vector<CardMember>& members) {
        auto wave = std::make_shared<TeamsEnergyWave>(start, Duration, Cooldown);
        for (const auto& member : members) {
            // Stays empty for a member without a town.
            PlayerProfile::PublicProfileOption profile;
            if (member.town) {
                auto made = std::make_shared<PlayerProfile::PublicProfile>();
                made->SetTownName(*member.town);
                profile = std::shared_ptr<const PlayerProfile::IReadOnlyPublicProfile>(made);
            }
            Tarnwick::Common::Option<Platform::DateTime> cheered;
            auto state = TeamsEnergyWaveContributionState::Pending;
            if (member.cheeredAfter) {
                // Counted from the wave's start, not from now: 5 in a wave that began at T0 - 60 s
                // is a cheer at T0 - 55 s.
                cheered = start + Platform::TimeSpan::FromSeconds(*member.cheeredAfter);
                // The states are flags: a collected reward keeps the contributed bit and adds the
                // claimed one.
                state = member.collected ? TeamsEnergyWaveContributionState::Contributed |
                                               TeamsEnergyWaveContributionState::Claimed
                                         : TeamsEnergyWaveContributionState::Contributed;
            }
            wave->AddUser(
                std::make_shared<const TeamsEnergyWavePlayerState>(member.id, profile, cheered, state));
        }
        return wave;
    }
    // Other members who cheered one second apart from the start, then the sitting player.
    static std::vector<CardMember> Cheers(int count, int sitting = 1) {
        // Cheers(3) gives p0, p1 and p2 cheering at seconds 1, 2 and 3, then "me" sitting.
        std::vector<CardMember> members;
        for (int i = 0; i < count; ++i) {
            members.push_back({"p" + std::to_string(i), i + 1, "Town" + std::to_string(i)});
        }
        // The first sitting member is the player and further ones are s1, s2 and so on; with 0 the
        // player is not in the wave at all.
        for (int i = 0; i < sitting; ++i) {
            members.push_back(
                {i == 0 ? "me" : "s" + std::to_string(i), std::nullopt, "Home" + std::to_string(i)});
        }
        return members;
    }

    // Reads the card through the description its commands print, so tests compare named values
    // instead of walking the hierarchy.
    [[nodiscard]] Platform::Json::JsonValue Dump() const {
        return Platform::Json::Parse(TeamsEnergyWaveCardCommands::Describe(*card)).Value();
    }

    // Not owned: the card lives under the canvas root.
    TeamsEnergyWavePresenter* card = nullptr;
    std::shared_ptr<Quillmoor::Testing::FakeTeamsEnergyWaveController> controller =
        std::make_shared<Quillmoor::Testing::FakeTeamsEnergyWaveController>();
    std::shared_ptr<Quillmoor::Testing::FakeTimeController> clock =
        std::make_shared<Quillmoor::Testing::FakeTimeController>();
};

}  // namespace Tarnwick::Quillmoor::Teams::Testing
