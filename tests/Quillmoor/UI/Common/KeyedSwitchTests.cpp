/*
 * Checks components that map a key to something visible: groups that switch scene objects on and
 * off, and swappers that put a sprite on an image. Entries are filled in by hand, a key is set,
 * and the result is read from the objects or the image. The two kinds differ on an unknown key: a
 * group hides what it lists, while a swapper leaves its image alone. Validate is a separate call
 * that reports duplicate keys through the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Quillmoor/UI/Common/BooleanSceneObjectGroup.h"
#include "Quillmoor/UI/Common/BooleanSpriteSwapper.h"
#include "Quillmoor/UI/Common/SceneObjectGroup.h"
#include "Quillmoor/UI/Common/SpriteSwapper.h"
#include "Support/UiFixture.h"

namespace Tarnwick::UI::Common {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::LogType;

// Stranger is deliberately left out of the entries below, to serve as the key without an entry.
enum class Membership { Member, Leader, Stranger };

class KeyedSwitchTest : public Platform::Testing::UiFixture {
protected:
    GameObject* Make(const std::string& name) { return GameObject::Create(name, &Root()); }
};

TEST_F(KeyedSwitchTest, ABooleanGroupShowsTheObjectsOfTheKeyAndAnObjectUnderBothKeysStaysVisible) {
    GameObject* onlyTrue = Make("OnlyTrue");
    GameObject* onlyFalse = Make("OnlyFalse");
    GameObject* both = Make("Both");
    auto& group = Make("Group")->AddComponent<BooleanSceneObjectGroup>();
    BooleanSceneObjectGroup::Entry whenTrue;
    whenTrue.Key = true;
    whenTrue.SceneObjects = {onlyTrue, both};
    BooleanSceneObjectGroup::Entry whenFalse;
    whenFalse.Key = false;
    whenFalse.SceneObjects = {onlyFalse, both};
    // The order matters for the object under both keys. With key true, the false entry comes last,
    // so a group that simply applied its entries one after another would show the shared object
    // and then hide it again.
    group.Entries = {whenTrue, whenFalse};

    group.SetActive(true, true);
    EXPECT_TRUE(onlyTrue->ActiveSelf());
    EXPECT_FALSE(onlyFalse->ActiveSelf());
    EXPECT_TRUE(both->ActiveSelf());

    group.SetActive(false, true);
    EXPECT_FALSE(onlyTrue->ActiveSelf());
    EXPECT_TRUE(onlyFalse->ActiveSelf());
    EXPECT_TRUE(both->ActiveSelf());
}

TEST_F(KeyedSwitchTest, AKeyWithoutEntryHidesEveryListedObject) {
    GameObject* member = Make("Member");
    GameObject* leader = Make("Leader");
    auto& group = Make("Group")->AddComponent<SceneObjectGroup<Membership>>();
    group.Entries = {{Membership::Member, {member}}, {Membership::Leader, {leader}}};

    group.SetActive(Membership::Stranger);

    EXPECT_FALSE(member->ActiveSelf());
    EXPECT_FALSE(leader->ActiveSelf());
}

TEST_F(KeyedSwitchTest, DuplicateKeysUseTheFirstEntryAndValidateLogsOnce) {
    GameObject* first = Make("First");
    GameObject* second = Make("Second");
    auto& group = Make("Group")->AddComponent<SceneObjectGroup<std::string>>();
    // Two keys are duplicated here, "open" and "closed", and the second pair has no objects at
    // all. Validate is still expected to log a single message for the group.
    group.Entries = {{"open", {first}}, {"open", {second}}, {"closed", {}}, {"closed", {}}};
    const auto icon = Platform::Ui::Sprite::Create("Icons/Lock");
    const auto other = Platform::Ui::Sprite::Create("Icons/Check");
    auto& image = Make("Icon")->AddComponent<Platform::Ui::Image>();
    // The swapper shares the image's object and its Image field is not set, so it has to find the
    // image there by itself.
    auto& swapper = image.GetGameObject().AddComponent<SpriteSwapper<std::string>>();
    swapper.Entries = {{"open", icon}, {"open", other}};

    group.SetActive("open");
    swapper.SetState("open");
    group.Validate();
    swapper.Validate();

    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_FALSE(second->ActiveSelf());
    EXPECT_EQ(image.GetSprite(), icon);
    const std::string message = "There are two entries containing the same key.";
    // Either log type is accepted, hence the sum. The 2 stands for one message from the group and
    // one from the swapper.
    EXPECT_EQ(Logs().Count(LogType::Exception, message) + Logs().Count(LogType::Error, message), 2);
}

TEST_F(KeyedSwitchTest, ASpriteSwapperChangesItsImageOnlyForAKnownKey) {
    const auto on = Platform::Ui::Sprite::Create("Icons/Check");
    const auto off = Platform::Ui::Sprite::Create("Icons/Close");
    const auto unchanged = Platform::Ui::Sprite::Create("Icons/Info");
    auto& image = Make("Toggle")->AddComponent<Platform::Ui::Image>();
    // A third sprite, used by no entry, so that an untouched image can be told from one set to
    // either state.
    image.SetSprite(unchanged);
    auto& swapper = Make("Swapper")->AddComponent<BooleanSpriteSwapper>();
    // This swapper lives on a different object from the image, so the image is handed to it.
    swapper.Image = &image;
    BooleanSpriteSwapper::Entry whenOn;
    whenOn.Key = true;
    whenOn.Value = on;
    // With just the true key present, setting false must find nothing and keep the earlier sprite.
    swapper.Entries = {whenOn};

    swapper.SetState(false);
    EXPECT_EQ(image.GetSprite(), unchanged);
    swapper.SetState(true);
    EXPECT_EQ(image.GetSprite(), on);

    BooleanSpriteSwapper::Entry whenOff;
    whenOff.Key = false;
    whenOff.Value = off;
    swapper.Entries.push_back(whenOff);
    swapper.SetState(false);
    EXPECT_EQ(image.GetSprite(), off);
    swapper.Validate();
    // Covers the whole test: neither the unknown key further up nor the validation of two distinct
    // keys may log anything.
    EXPECT_TRUE(Logs().Entries().empty());
}

}  // namespace
}  // namespace Tarnwick::UI::Common
