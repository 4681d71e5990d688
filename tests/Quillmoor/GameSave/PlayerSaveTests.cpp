/*
 * Checks how PlayerSave stores its sub-saves, shows them through IReadOnlyPlayerSave and passes
 * through SaveConverter in both directions. A table with one row per sub-save supplies the key and
 * small callbacks, so the same assertions can loop over all of them. EmptyForm gives the text
 * expected for an untouched sub-save, and Read turns JSON into a document for the tests that start
 * from text. The row order doubles as the expected key order in the output. Each test builds its
 * own documents; the constant tables are all they share.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Quillmoor/Backpack/BackpackSave.h"
#include "Quillmoor/GameSave/AdSave.h"
#include "Quillmoor/GameSave/BoardSave.h"
#include "Quillmoor/GameSave/BubbleSave.h"
#include "Quillmoor/GameSave/CreatorMaterialSave.h"
#include "Quillmoor/GameSave/DynamicBundlesSave.h"
#include "Quillmoor/GameSave/Events/EventsSave.h"
#include "Quillmoor/GameSave/FacebookSave.h"
#include "Quillmoor/GameSave/GeneralSave.h"
#include "Quillmoor/GameSave/GiftBoxSave.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/GameSave/InAppReviewSave.h"
#include "Quillmoor/GameSave/InviteFriendsSave.h"
#include "Quillmoor/GameSave/ItemDiscoverySave.h"
#include "Quillmoor/GameSave/PlayerMetadataSave.h"
#include "Quillmoor/GameSave/PlayerResourcesSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/GameSave/SaveConverter.h"
#include "Quillmoor/GameSave/ShopSave.h"
#include "Quillmoor/GameSave/SurveySave.h"
#include "Quillmoor/GameSave/TaskSave.h"
#include "Quillmoor/GameSave/TeamsSave.h"
#include "Quillmoor/GameSave/TutorialSave.h"
#include "Quillmoor/GameSave/VIPSave.h"
#include "Quillmoor/GameSave/VaultSave.h"
#include "Quillmoor/PlayerProfile/PlayerProfileSave.h"

namespace Tarnwick::Quillmoor::GameSave {
namespace {

// One row of the sub-save table. The accessors differ in name and return type, so a loop cannot
// call them directly; std::function puts them behind one signature. The callbacks take the
// document as an argument and hold no state, so one static table serves every test.
struct SubSaveSlot {
    // Must match the JSON member name exactly, case included: it is pasted into the input and
    // expected texts and looked up in EmptyForm, where a misspelt key would silently get the plain
    // {} form.
    std::string key;
    std::function<bool(const PlayerSave&)> present;
    std::function<bool(const PlayerSave&)> presentInView;
    std::function<void(PlayerSave&)> setNone;
    // Also true when both sides are absent, since two null pointers compare equal. It proves
    // something only together with present, so the test that uses it checks presence first.
    std::function<bool(const PlayerSave&)> viewIsSameObject;
};

// Every sub-save of the document, in the order its keys are written.
const std::vector<SubSaveSlot>& Slots() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. All five entries of a row must name the same sub-save, and the row's place must match
    // the writer's order: given rows A, B, C, the order test feeds C, B, A and expects A, B, C
    // back, so a misplaced row fails there.
    static const std::vector<SubSaveSlot> slots = {
        {"generalSave", [](const PlayerSave& s) { return s.GeneralSave().HasValue(); },
         [](const PlayerSave& s) {
             // The cast makes name lookup start at the interface, so this runs the accessor
             // declared there. Calling it on s directly would only repeat the check made by the
             // present callback.
             return static_cast<const IReadOnlyPlayerSave&>(s).GeneralSave().HasValue();
         },
         [](PlayerSave& s) { s.SetGeneralSave({}); },
         [](const PlayerSave& s) {
             // Compares addresses, not contents: a view that handed out an equal copy would fail
             // here. The nullptr fallback lets the comparison run on an absent sub-save without
             // reading a missing value.
             return s.GeneralSave().GetOrElse(nullptr).get() ==
                    static_cast<const IReadOnlyPlayerSave&>(s).GeneralSave().GetOrElse(nullptr).get();
         }},
        {"playerResourcesSave", [](const PlayerSave& s) { return s.PlayerResourcesSave().HasValue(); },
         [](const PlayerSave& s) {
             return static_cast<const IReadOnlyPlayerSave&>(s).PlayerResourcesSave().HasValue();
         },
         [](PlayerSave& s) { s.SetPlayerResourcesSave({}); },
         [](const PlayerSave& s) {
             return s.PlayerResourcesSave().GetOrElse(nullptr).get() ==
                    static_cast<const IReadOnlyPlayerSave&>(s).PlayerResourcesSave().GetOrElse(nullptr).get();
         }},
        {"adSave", [](const PlayerSave& s) { return s.AdSave().HasValue(); },
         [](const PlayerSave& s) { return static_cast<const IReadOnlyPlayerSave&>(s).AdSave().HasValue(); },
         [](PlayerSave& s) { s.SetAdSave({}); },
         [](const PlayerSave& s) {
             return s.AdSave().GetOrElse(nullptr).get() ==
                    static_cast<const IReadOnlyPlayerSave&>(s).AdSave().GetOrElse(nullptr).get();
         }},
        {"discoverySave", [](const PlayerSave& s) { return s.DiscoverySave().HasValue(); },
         [](const PlayerSave& s) {
             return static_cast<const IReadOnlyPlayerSave&>(s).DiscoverySave().HasValue();
         },
         [](PlayerSave& s) { s.SetDiscoverySave({}); },
         [](const PlayerSave& s) {
             return s.DiscoverySave().GetOrElse(nullptr).get() ==
                    static_cast<const IReadOnlyPlayerSave&>(s).DiscoverySave().GetOrElse(nullptr).get();
         }},
        {"boardSave", [](const PlayerSave& s) { return s.BoardSave().HasValue(); },
         [](const PlayerSave& s) {
             return static_cast<const IReadOnlyPlayerSave&>(s).BoardSave().HasValue();
         },
         [](PlayerSave& s) { s.SetBoardSave({}); },
         [](const PlayerSave& s) {
             return s.BoardSave().GetOrElse(nullptr).get() ==
                    static_cast<const IReadOnlyPlayerSave&>(s).BoardSave().GetOrElse(nullptr).get();
         }},
        {"backpackSave", [](const PlayerSave& s) { return s.BackpackSave().HasValue(); },
         [](const PlayerSave& s) {
             return static_cast<const IReadOnlyPlayerSave&>(s).BackpackSave().HasValue();
         },
         [](PlayerSave& s) { s.SetBackpackSave({}); },
         [](const PlayerSave& s) {
             return s.BackpackSave().GetOrElse(nullptr).get() ==
                    static_cast<const IReadOnlyPlayerSave&>(s).BackpackSave().GetOrElse(nullptr).get();
         }},
        {"shopSave", [](const PlayerSave& s) { return s.ShopSave().HasValue(); },
         [](const PlayerSave& s) { return static_cast<const IReadOnlyPlayerSave&>(s).ShopSave().HasValue(); },
         [](PlayerSave& s) { s.SetShopSave({}); },
         [](const PlayerSave& s) {
             return s.ShopSave().GetOrElse(nullptr).get() ==
                    static_cast<const IReadOnlyPlayerSave&>(s).ShopSave().GetOrElse(nullptr).get();
         }},
        {"dynamicBundlesSave", [](const PlayerSave& s) { return s.DynamicBundlesSave().HasValue(); },
         [](const PlayerSave& s) {
             return static_cast<const IReadOnlyPlayerSave&>(s).DynamicBundlesSave().HasValue();
         },
         [](PlayerSave& s) { s.SetDynamicBundlesSave({}); },
         [](const PlayerSave& s) {
             return s.DynamicBundlesSave().GetOrElse(nullptr).get() ==
                    static_cast<const IReadOnlyPlayerSave&>(s).DynamicBundlesSave().GetOrElse(nullptr).get();
         }},
        {"taskSave", [](const PlayerSave& s) { return s.TaskSave().HasValue(); },
         [](const PlayerSave& s) { return static_cast<const IReadOnlyPlayerSave&>(s).TaskSave().HasValue(); },
         [](PlayerSave& s) { s.SetTaskSave({}); },
         [](const PlayerSave& s) {
             return s.TaskSave().GetOrElse(nullptr).get() ==
                    static_cast<const IReadOnlyPlayerSave&>(s).TaskSave().GetOrElse(nullptr).get();
         }},
        {"giftBoxSave", [](const PlayerSave& s) { return s.GiftBoxSave().HasValue(); },
         [](const PlayerSave& s) {
             return static_cast<const IReadOnlyPlayerSave&>(s).GiftBoxSave().HasValue();
         },
         [](PlayerSave& s) { s.SetGiftBoxSave({}); },
         [](const PlayerSave& s) {
             return s.GiftBoxSave().GetOrElse(nullptr).get() ==
                    static_cast<const IReadOnlyPlayerSave&>(s).GiftBoxSave().GetOrElse(nullptr).get();
         }},
        {"creatorMaterialSave", [](const PlayerSave& s) { return s.CreatorMaterialSave().HasValue(); },
         [](const PlayerSave& s) {
             return static_cast<const IReadOnlyPlayerSave&>(s).CreatorMaterialSave().HasValue();
         },
         [](PlayerSave& s) { s.SetCreatorMaterialSave({}); },
         [](const PlayerSave& s) {
             return s.CreatorMaterialSave().GetOrElse(nullptr).get() ==
                    static_cast<const IReadOnlyPlayerSave&>(s).CreatorMaterialSave().GetOrElse(nullptr).get();
         }},
        {"tutorialSave", [](const PlayerSave& s) { return s.TutorialSave().HasValue(); },
         [](const PlayerSave& s) {
             return static_cast<const IReadOnlyPlayerSave&>(s).TutorialSave().HasValue();
         },
         [](PlayerSave& s) { s.SetTutorialSave({}); },
         [](const PlayerSave& s) {
             return s.TutorialSave().GetOrElse(nullptr).get() ==
                    static_cast<const IReadOnlyPlayerSave&>(s).TutorialSave().GetOrElse(nullptr).get();
         }},
        {"playerProfileSave", [](const PlayerSave& s) { return s.PlayerProfileSave().HasValue(); },
         [](const PlayerSave& s) {
             return static_cast<const IReadOnlyPlayerSave&>(s).PlayerProfileSave().HasValue();
         },
         [](PlayerSave& s) { s.SetPlayerProfileSave({}); },
         [](const PlayerSave& s) {
             return s.PlayerProfileSave().GetOrElse(nullptr).get() ==
                    static_cast<const IReadOnlyPlayerSave&>(s).PlayerProfileSave().GetOrElse(nullptr).get();
         }},
        {"surveySave", [](const PlayerSave& s) { return s.SurveySave().HasValue(); },
         [](const PlayerSave& s) {
             return static_cast<const IReadOnlyPlayerSave&>(s).SurveySave().HasValue();
         },
         [](PlayerSave& s) { s.SetSurveySave({}); },
         [](const PlayerSave& s) {
             return s.SurveySave().GetOrElse(nullptr).get() ==
                    static_cast<const IReadOnlyPlayerSave&>(s).SurveySave().GetOrElse(nullptr).get();
         }},
        {"inviteFriendsSave", [](const PlayerSave& s) { return s.InviteFriendsSave().HasValue(); },
         [](const PlayerSave& s) {
             return static_cast<const IReadOnlyPlayerSave&>(s).InviteFriendsSave().HasValue();
         },
         [](PlayerSave& s) { s.SetInviteFriendsSave({}); },
         [](const PlayerSave& s) {
             return s.InviteFriendsSave().GetOrElse(nullptr).get() ==
                    static_cast<const IReadOnlyPlayerSave&>(s).InviteFriendsSave().GetOrElse(nullptr).get();
         }},
        {"playerMetadataSave", [](const PlayerSave& s) { return s.PlayerMetadataSave().HasValue(); },
         [](const PlayerSave& s) {
             return static_cast<const IReadOnlyPlayerSave&>(s).PlayerMetadataSave().HasValue();
         },
         [](PlayerSave& s) { s.SetPlayerMetadataSave({}); },
         [](const PlayerSave& s) {
             return s.PlayerMetadataSave().GetOrElse(nullptr).get() ==
                    static_cast<const IReadOnlyPlayerSave&>(s).PlayerMetadataSave().GetOrElse(nullptr).get();
         }},
        {"eventsSave", [](const PlayerSave& s) { return s.EventsSave().HasValue(); },
         [](const PlayerSave& s) {
             return static_cast<const IReadOnlyPlayerSave&>(s).EventsSave().HasValue();
         },
         [](PlayerSave& s) { s.SetEventsSave({}); },
         [](const PlayerSave& s) {
             return s.EventsSave().GetOrElse(nullptr).get() ==
                    static_cast<const IReadOnlyPlayerSave&>(s).EventsSave().GetOrElse(nullptr).get();
         }},
        {"facebookSave", [](const PlayerSave& s) { return s.FacebookSave().HasValue(); },
         [](const PlayerSave& s) {
             return static_cast<const IReadOnlyPlayerSave&>(s).FacebookSave().HasValue();
         },
         [](PlayerSave& s) { s.SetFacebookSave({}); },
         [](const PlayerSave& s) {
             return s.FacebookSave().GetOrElse(nullptr).get() ==
                    static_cast<const IReadOnlyPlayerSave&>(s).FacebookSave().GetOrElse(nullptr).get();
         }},
        {"teamsSave", [](const PlayerSave& s) { return s.TeamsSave().HasValue(); },
         [](const PlayerSave& s) {
             return static_cast<const IReadOnlyPlayerSave&>(s).TeamsSave().HasValue();
         },
         [](PlayerSave& s) { s.SetTeamsSave({}); },
         [](const PlayerSave& s) {
             return s.TeamsSave().GetOrElse(nullptr).get() ==
                    static_cast<const IReadOnlyPlayerSave&>(s).TeamsSave().GetOrElse(nullptr).get();
         }},
        {"inAppReviewSave", [](const PlayerSave& s) { return s.InAppReviewSave().HasValue(); },
         [](const PlayerSave& s) {
             return static_cast<const IReadOnlyPlayerSave&>(s).InAppReviewSave().HasValue();
         },
         [](PlayerSave& s) { s.SetInAppReviewSave({}); },
         [](const PlayerSave& s) {
             return s.InAppReviewSave().GetOrElse(nullptr).get() ==
                    static_cast<const IReadOnlyPlayerSave&>(s).InAppReviewSave().GetOrElse(nullptr).get();
         }},
        {"bubbleSave", [](const PlayerSave& s) { return s.BubbleSave().HasValue(); },
         [](const PlayerSave& s) {
             return static_cast<const IReadOnlyPlayerSave&>(s).BubbleSave().HasValue();
         },
         [](PlayerSave& s) { s.SetBubbleSave({}); },
         [](const PlayerSave& s) {
             return s.BubbleSave().GetOrElse(nullptr).get() ==
                    static_cast<const IReadOnlyPlayerSave&>(s).BubbleSave().GetOrElse(nullptr).get();
         }},
        {"vaultSave", [](const PlayerSave& s) { return s.VaultSave().HasValue(); },
         [](const PlayerSave& s) {
             return static_cast<const IReadOnlyPlayerSave&>(s).VaultSave().HasValue();
         },
         [](PlayerSave& s) { s.SetVaultSave({}); },
         [](const PlayerSave& s) {
             return s.VaultSave().GetOrElse(nullptr).get() ==
                    static_cast<const IReadOnlyPlayerSave&>(s).VaultSave().GetOrElse(nullptr).get();
         }},
        {"vipSave", [](const PlayerSave& s) { return s.VIPSave().HasValue(); },
         [](const PlayerSave& s) { return static_cast<const IReadOnlyPlayerSave&>(s).VIPSave().HasValue(); },
         [](PlayerSave& s) { s.SetVIPSave({}); },
         [](const PlayerSave& s) {
             // The accessor is VIPSave but the key is vipSave; lowering just the first letter,
             // which works for the other rows, would give the wrong vIPSave.
             return s.VIPSave().GetOrElse(nullptr).get() ==
                    static_cast<const IReadOnlyPlayerSave&>(s).VIPSave().GetOrElse(nullptr).get();
         }},
    };
    return slots;
}

// Converts the reference without copying, so the result follows later changes and must not outlive
// the document it was given.
const IReadOnlyPlayerSave& View(const PlayerSave& save) {
    return save;
}

// How a sub-save made by its parameterless constructor is written: lists are never left out.
std::string EmptyForm(const std::string& key) {
    // Holds just the sub-saves whose default text is not {}. Member names and their order must
    // match the writer character for character, because the tests compare whole strings; the mixed
    // case, such as bundles next to ShopItems, is part of the format. The creatorMaterialSave
    // entry has nested empty objects instead of lists.
    static const std::map<std::string, std::string> forms = {
        {"adSave", R"({"adLimits":[]})"},
        {"discoverySave", R"({"DiscoveryStateList":[]})"},
        {"boardSave", R"({"BoardItems":[]})"},
        {"backpackSave", R"({"BackpackItems":[]})"},
        {"shopSave", R"({"bundles":[],"ShopItems":[],"FlashSale":[]})"},
        {"dynamicBundlesSave", R"({"dynamicBundles":[]})"},
        {"taskSave", R"({"Tasks":[],"TaskChains":[],"ShipmentTasks":[],"DailyTasks":[]})"},
        {"giftBoxSave", R"({"ItemIDs":[]})"},
        {"creatorMaterialSave",
         R"({"CreatorCurrencyCollectTutorial":{},"CreatorCurrencyUpgradeTutorial":{}})"},
        {"surveySave", R"({"PendingRewards":[],"ClaimedRewards":[]})"},
        {"inviteFriendsSave",
         R"({"ClaimedReferralUsers":[],"PendingReferralUsers":[],"PendingRewards":[],"ClaimedRewards":[]})"},
        {"playerMetadataSave", R"({"promoCodes":[]})"},
        {"eventsSave", R"({"ActiveEvents":[],"PastEvents":[],"activeEventsV2":[],"pastEventsV2":[]})"},
    };
    const auto found = forms.find(key);
    // A key without an entry, such as vipSave or generalSave, is expected as {}. A sub-save that
    // gains a list needs an entry above, or the comparisons will go on expecting {} and fail.
    return found == forms.end() ? "{}" : found->second;
}

// Parses a document and reports a parse failure as a test failure. The caller then still gets a
// new, empty document instead of a null pointer, so it can dereference the result and ends with
// failed expectations, not a crash.
std::shared_ptr<PlayerSave> Read(const std::string& json) {
    auto read = SaveConverter::FromJson(json);
    // EXPECT and not ASSERT, because the ASSERT macros return without a value and so do not
    // compile in a function that returns one.
    EXPECT_TRUE(read.Ok()) << (read.Ok() ? "" : read.Error().ToString());
    return read.Ok() ? read.Value() : std::make_shared<PlayerSave>();
}

// A constructed document differs from one read from text: it gets no inAppReviewSave by itself, so
// its output is a bare {}.
TEST(PlayerSaveTest, NewDocumentHasNothingAndWritesEmptyObject) {
    const PlayerSave save;
    for (const SubSaveSlot& slot : Slots()) {
        EXPECT_FALSE(slot.present(save)) << slot.key;
        EXPECT_FALSE(slot.presentInView(save)) << slot.key;
    }
    // Zero is the default and is left out of the output, which is why the next check can expect no
    // serverOverride member at all.
    EXPECT_EQ(save.ServerOverride(), 0);
    EXPECT_EQ(SaveConverter::ToJson(save), "{}");
}

// Sets one sub-save at a time on a fresh document, so the exact output also proves that the other
// 22 stay absent.
TEST(PlayerSaveTest, SettingNoneStoresAnEmptySubSaveThatTheViewSees) {
    // Stops the test if a row was added or dropped without updating this count; a lost row would
    // otherwise just shorten the loops and still pass. A new sub-save needs a row, this number
    // and, if its default text is not {}, an EmptyForm entry.
    ASSERT_EQ(Slots().size(), 23u);
    for (const SubSaveSlot& slot : Slots()) {
        PlayerSave save;
        slot.setNone(save);
        EXPECT_TRUE(slot.present(save)) << slot.key;
        EXPECT_TRUE(slot.presentInView(save)) << slot.key;
        EXPECT_TRUE(slot.viewIsSameObject(save)) << slot.key;
        EXPECT_EQ(SaveConverter::ToJson(save), "{\"" + slot.key + "\":" + EmptyForm(slot.key) + "}");
    }
}

// The document shares the caller's object instead of copying it, so changes made through general
// after the call would reach the save as well.
TEST(PlayerSaveTest, SettingAValueStoresThatObject) {
    PlayerSave save;
    auto general = std::make_shared<GeneralSave>();
    save.SetGeneralSave(general);
    EXPECT_EQ(save.GeneralSave().GetOrElse(nullptr), general);
    EXPECT_EQ(View(save).GeneralSave().GetOrElse(nullptr).get(), general.get());

    // Setting none afterwards never leaves the member absent.
    save.SetGeneralSave({});
    // A fatal check, since the next line would otherwise compare null with general, find them
    // different and pass for the wrong reason.
    ASSERT_TRUE(save.GeneralSave().HasValue());
    // The local general still keeps the first object alive, so a new one cannot reuse its address
    // and the comparison is reliable.
    EXPECT_NE(save.GeneralSave().GetOrElse(nullptr), general);
}

TEST(PlayerSaveTest, ViewHeldEarlierSeesLaterChanges) {
    PlayerSave save;
    // Bound before the setter runs. It refers to the document itself, so the later call must see
    // the new state; a snapshot taken here would still report none.
    const IReadOnlyPlayerSave& view = save;
    EXPECT_FALSE(view.VIPSave().HasValue());
    save.SetVIPSave({});
    EXPECT_TRUE(view.VIPSave().HasValue());
}

// Builds two texts from the same table, one in document order and one back to front, and expects
// the second to be written as the first.
TEST(PlayerSaveTest, KeysAreWrittenInDocumentOrderWhateverOrderTheyWereRead) {
    std::string expected = "{";
    for (const SubSaveSlot& slot : Slots()) {
        expected += "\"" + slot.key + "\":" + EmptyForm(slot.key) + ",";
    }
    expected += "\"serverOverride\":7}";

    std::string reversed = "{\"serverOverride\":7";
    for (auto slot = Slots().rbegin(); slot != Slots().rend(); ++slot) {
        // Each sub-save goes in as a bare {}, so reading must fill in the missing lists: adSave
        // enters as {} and leaves as {"adLimits":[]}.
        reversed += ",\"" + slot->key + "\":{}";
    }
    reversed += "}";

    const auto save = Read(reversed);
    EXPECT_EQ(save->ServerOverride(), 7);
    EXPECT_EQ(SaveConverter::ToJson(*save), expected);
}

// An explicit null and a missing key must end in the same state. This differs from calling the
// setter with nothing, which creates an empty sub-save: a null in the text stays absent.
TEST(PlayerSaveTest, NullOrMissingSubSaveReadsAsAbsent) {
    for (const std::string json : {"{\"vipSave\":null}", "{\"generalSave\":{}}"}) {
        const auto save = Read(json);
        EXPECT_FALSE(save->VIPSave().HasValue()) << json;
        EXPECT_FALSE(View(*save).VIPSave().HasValue()) << json;
        EXPECT_EQ(save->ServerOverride(), 0) << json;
    }
}

TEST(PlayerSaveTest, UnknownMembersSurviveInTheirOwnObjectsAfterTheKnownOnes) {
    // Known and unknown members are mixed and out of order: eventsSave comes before generalSave,
    // and extra comes before activeEventsV2.
    const auto save =
        Read(R"({"future":{"a":[1,2,{"b":null}]},"eventsSave":{"extra":"x","activeEventsV2":[]},)"
             R"("generalSave":{"later":true},"serverOverride":2,"last":1.5})");
    // Known members are sorted into document order and the unknown ones follow in their own order,
    // future and then last. inAppReviewSave is not in the input, yet it appears as {} because
    // reading adds it when the key is missing, while the other sub-saves that were not given stay
    // absent. eventsSave gains its three missing lists ahead of extra.
    EXPECT_EQ(
        SaveConverter::ToJson(*save),
        R"({"generalSave":{"later":true},)"
        R"("eventsSave":{"ActiveEvents":[],"PastEvents":[],"activeEventsV2":[],"pastEventsV2":[],"extra":"x"},)"
        R"("inAppReviewSave":{},"serverOverride":2,"future":{"a":[1,2,{"b":null}]},"last":1.5})");
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::GameSave
