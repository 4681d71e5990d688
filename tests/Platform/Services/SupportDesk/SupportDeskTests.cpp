/*
 * Runs the support desk inside the engine fixture and checks its two outputs: the JSON record it
 * keeps and the screen it opens. Setup installs the desk with a configuration and then logs a user
 * in, so each test starts from that state. Screen tests run a frame after opening and after each
 * press before they read the result.
 */
#include <gtest/gtest.h>

#include <string>

#include "Platform/Engine/Files.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/KeyCode.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Services/SupportDesk/SupportDesk.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiPath.h"
#include "Support/EngineFixture.h"
#include "Support/KeyDownProbe.h"

namespace Platform::Services::SupportDesk {
namespace {

// Long and distinctive, so finding it in the record can only mean that the desk wrote it there.
constexpr const char* kPlatformId = "quillmoor_platform_12345678901234567-0123456789abcde";

class SupportDeskTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        desk.Install(kPlatformId, "help.example",
                     Json::JsonValue{{"enableLogging", false},
                                     {"tags", {"English", "payer"}},
                                     {"customIssueFields",
                                      {{"player_level", {{"type", "singleline"}, {"value", "Level_7"}}}}}});
        desk.Login({{"userId", "u-1"}, {"userName", "Tilda"}});
    }
    void TearDown() override {
        // The desk is reset while the engine fixture is still up, before the base class takes it
        // down.
        desk.Reset();
        EngineFixture::TearDown();
    }
    // Parses the dump afresh on each call, so a value read earlier does not follow later changes.
    [[nodiscard]] Json::JsonValue Dump() const { return Json::Parse(desk.DumpJson()).Value(); }
    // A missing object gives a text naming the path, which makes the comparison fail with a
    // readable message instead of a null dereference.
    [[nodiscard]] static std::string TextAt(const std::string& path) {
        const auto* object = Ui::UiPath::Find(path);
        return object != nullptr ? object->GetComponent<Ui::Text>()->GetText() : "<none at " + path + ">";
    }

    SupportDesk desk;
};

TEST_F(SupportDeskTest, KeepsWhatItWasGivenButNeitherThePlatformIdNorTheToken) {
    desk.RegisterPushToken("secret-token");
    desk.HandlePush({{"origin", "helpshift"}});

    const auto dump = Dump();
    EXPECT_TRUE(dump["installed"].get<bool>());
    EXPECT_EQ(dump["domain"], "help.example");
    EXPECT_EQ(dump["user"], (Json::JsonValue{{"userId", "u-1"}, {"userName", "Tilda"}}));
    EXPECT_EQ(dump["tags"], (Json::JsonValue{"English", "payer"}));
    EXPECT_FALSE(dump["enableLogging"].get<bool>());
    EXPECT_TRUE(dump["hasPushToken"].get<bool>());
    EXPECT_EQ(dump["pushesHandled"], 1);
    const auto record = Engine::Files::ReadPersistent(SupportDesk::RecordFile);
    ASSERT_TRUE(record.ok);
    // The persistent file and the dump must be the same text, so the two searches below cover
    // both.
    EXPECT_EQ(record.text, desk.DumpJson());
    EXPECT_EQ(record.text.find(kPlatformId), std::string::npos);
    EXPECT_EQ(record.text.find("secret-token"), std::string::npos);
}

TEST_F(SupportDeskTest, TheScreensShowTheirTitleTagsAndFieldsAndCloseByButtonOrEscape) {
    // Tags given with the call replace the installed "English" and "payer" for this screen, while
    // the custom field from the installation still appears beneath them.
    desk.ShowFAQs(Json::JsonValue{{"tags", {"German"}}});
    RunFrame();
    EXPECT_EQ(TextAt("SupportDeskScreen/Title"), "Help & FAQ");
    EXPECT_EQ(TextAt("SupportDeskScreen/Lines/Line1"), "tag: German");
    EXPECT_EQ(TextAt("SupportDeskScreen/Lines/Line2"), "player_level: Level_7");
    Ui::UiPath::Find("SupportDeskScreen/CloseButton")->GetComponent<Ui::Button>()->Press();
    RunFrame();
    EXPECT_FALSE(desk.IsScreenOpen());

    desk.ShowConversation(Json::JsonValue::object());
    RunFrame();
    EXPECT_EQ(TextAt("SupportDeskScreen/Title"), "Contact us");
    PressKey(Engine::KeyCode::Escape);
    RunFrame();
    EXPECT_FALSE(desk.IsScreenOpen());
    // Lists the screens in the order they were opened, and closing one does not remove it.
    EXPECT_EQ(Dump()["screens"], (Json::JsonValue{"FAQ", "Conversation"}));
}

// One probe updates before the screen and one after it, so the press is kept from readers in either order.
TEST_F(SupportDeskTest, TheEscapeThatClosesTheScreenReachesNothingElse) {
    auto& before = Engine::GameObject::Create("before")->AddComponent<Testing::KeyDownProbe>();
    desk.ShowFAQs(Json::JsonValue::object());
    auto& after = Engine::GameObject::Create("after")->AddComponent<Testing::KeyDownProbe>();
    RunFrame();
    PressKey(Engine::KeyCode::Escape);
    RunFrame();
    EXPECT_FALSE(desk.IsScreenOpen());
    EXPECT_EQ(before.escapes + after.escapes, 0);
    // With no screen open, the same key reaches both probes once. This proves that they were
    // listening and that the earlier zero came from the screen taking the press.
    PressKey(Engine::KeyCode::Escape);
    RunFrame();
    EXPECT_EQ(before.escapes, 1);
    EXPECT_EQ(after.escapes, 1);
}

TEST_F(SupportDeskTest, LoggingOutForgetsTheUser) {
    desk.Logout();
    // The user becomes null, not an empty object.
    EXPECT_TRUE(Dump()["user"].is_null());
}

}  // namespace
}  // namespace Platform::Services::SupportDesk
