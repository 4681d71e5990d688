/*
 * Checks which item a merge produces, and that the installer and the shipped data support it. The
 * controller asks its registered overrides in order and, when none claims the item, falls back to
 * the default rule: next level, then the row's overrideMerge, then nothing. A counting override
 * shows who was asked. After that, one test resolves the same rules from a container, and the last
 * compares the shipped items with the list of type names.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Items/DefaultItemMergeOutputStrategy.h"
#include "Quillmoor/Items/IItemMergeOutputStrategyOverride.h"
#include "Quillmoor/Items/ItemSettingsAggregate.h"
#include "Quillmoor/Items/ItemsController.h"

namespace Tarnwick::Quillmoor::Items {
namespace {

using Gameplay::Data::ItemData;
using Output = Tarnwick::Common::Option<std::shared_ptr<const ItemData>>;

// overrideMerge is empty for most rows; where it is set, it names what the item gives when its
// chain has no further level.
std::shared_ptr<ItemData> Row(const std::string& id, const std::string& type, int level,
                              const std::string& overrideMerge = {}) {
    auto data = std::make_shared<ItemData>();
    data->Identifier = id;
    data->SetType(type);
    data->SetLevel(level);
    data->overrideMerge = overrideMerge;
    return data;
}

// An override mapping ids to outputs of the catalogue; a mapping to "" claims the item but gives nothing.
class MapOverride final : public IItemMergeOutputStrategyOverride {
public:
    MapOverride(std::shared_ptr<IItemSettingsAggregate> settings, std::map<std::string, std::string> outputs)
        : settings_(std::move(settings)), outputs_(std::move(outputs)) {}

    // Says whether the item is claimed. A listed id gives a value even if its output is the empty
    // string, while an unlisted id gives no value at all.
    [[nodiscard]] Tarnwick::Common::Option<std::string> GetMergeOutput(
        std::string_view itemID) const override {
        const auto found = outputs_.find(std::string(itemID));
        return found != outputs_.end() ? Tarnwick::Common::Option<std::string>(found->second)
                                       : Tarnwick::Common::Option<std::string>();
    }
    // Gives the output itself. An unlisted id and one mapped to an empty string look the same
    // here, so the claim can be told only from GetMergeOutput.
    [[nodiscard]] Output GetMergeOutputOrDefault(std::string_view itemID) const override {
        ++asked;
        const auto found = outputs_.find(std::string(itemID));
        return found == outputs_.end() || found->second.empty() ? Output()
                                                                : settings_->GetItemSettings(found->second);
    }
    // Counts the requests for an output, not the questions about claims. It is mutable because the
    // counting happens in a const method.
    mutable int asked = 0;

private:
    std::shared_ptr<IItemSettingsAggregate> settings_;
    std::map<std::string, std::string> outputs_;
};

class ItemsControllerTest : public ::testing::Test {
protected:
    // Tool3 ends its chain and names Gem1 as its override output; Star1 ends its chain and names
    // nothing. The fallback is built from these settings and the controller from the fallback, so
    // the three members must keep this order.
    std::shared_ptr<ItemSettingsAggregate> settings_ = std::make_shared<ItemSettingsAggregate>(
        std::vector{Row("Tool1", "Tool", 1), Row("Tool2", "Tool", 2), Row("Tool3", "Tool", 3, "Gem1"),
                    Row("Gem1", "Gem", 1), Row("Star1", "Star", 1)});
    std::shared_ptr<DefaultItemMergeOutputStrategy> fallback_ =
        std::make_shared<DefaultItemMergeOutputStrategy>(settings_);
    ItemsController controller_{fallback_};

    // Turns both an absent result and a null pointer into the word none, so that one comparison
    // covers every outcome.
    [[nodiscard]] std::string OutputOf(std::string_view id) const {
        const auto output = controller_.GetMergeOutputOrDefault(id).GetOrElse(nullptr);
        return output ? output->GetId() : "none";
    }
};

TEST_F(ItemsControllerTest, WithoutOverridesTheNextLevelThenOverrideMergeThenNothing) {
    EXPECT_EQ(OutputOf("Tool1"), "Tool2");
    // There is no Tool4, so the row's overrideMerge is used.
    EXPECT_EQ(OutputOf("Tool3"), "Gem1");
    EXPECT_EQ(OutputOf("Star1"), "none");
    // An id outside the catalogue gives nothing instead of failing.
    EXPECT_EQ(OutputOf("Gone"), "none");
}

TEST_F(ItemsControllerTest, TheFirstRegisteredOverrideThatClaimsTheItemDecides) {
    // Both overrides claim Tool2 with different outputs, so the result shows which was used. By
    // the default rule it would have been Tool3.
    const auto first =
        std::make_shared<MapOverride>(settings_, std::map<std::string, std::string>{{"Tool2", "Star1"}});
    const auto second =
        std::make_shared<MapOverride>(settings_, std::map<std::string, std::string>{{"Tool2", "Gem1"}});
    controller_.RegisterMergeOutputStrategy(first);
    controller_.RegisterMergeOutputStrategy(second);

    EXPECT_EQ(OutputOf("Tool2"), "Star1");
    // The second override is never asked for an output once the first has claimed the item.
    EXPECT_EQ(second->asked, 0);
    EXPECT_EQ(OutputOf("Tool1"), "Tool2");  // claimed by none: the default rule
}

TEST_F(ItemsControllerTest, AnOverrideClaimingAnItemWithoutOutputMakesItUnmergeable) {
    // Tool1 would merge into Tool2 by default. The claim alone shuts that rule out, and since it
    // comes without an output, nothing is left.
    controller_.RegisterMergeOutputStrategy(
        std::make_shared<MapOverride>(settings_, std::map<std::string, std::string>{{"Tool1", ""}}));
    EXPECT_EQ(OutputOf("Tool1"), "none");
}

// Registrations are counted one by one: registering the same object twice takes two calls to undo,
// so one user's removal does not end another's registration.
TEST_F(ItemsControllerTest, RegisteredTwiceAndUnregisteredOnceIsStillAsked) {
    const auto events =
        std::make_shared<MapOverride>(settings_, std::map<std::string, std::string>{{"Tool1", "Gem1"}});
    controller_.RegisterMergeOutputStrategy(events);
    controller_.RegisterMergeOutputStrategy(events);
    controller_.UnregisterMergeOutputStrategy(events);
    EXPECT_EQ(OutputOf("Tool1"), "Gem1");
    controller_.UnregisterMergeOutputStrategy(events);
    controller_.UnregisterMergeOutputStrategy(events);  // not listed: ignored
    // With both registrations gone, the default next level applies again.
    EXPECT_EQ(OutputOf("Tool1"), "Tool2");
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Items

#include "ItemsTestSupport.h"
#include "Platform/Di/Container.h"
#include "Quillmoor/Gameplay/Data/IItemsConfig.h"
#include "Quillmoor/Items/ItemsInstaller.h"
#include "Support/GameConfigFixture.h"

namespace Tarnwick::Quillmoor::Items {
namespace {

using ItemsInstallerTest = Platform::Testing::GameConfigFixture;

TEST_F(ItemsInstallerTest, BindsTheCatalogueAndTheMergeRulesOverTheItemTable) {
    const auto container = NewContainer();
    // The services the installer's bindings draw on, and the item table written below, are in
    // place before anything is resolved.
    container->Bind<GameSave::IGameSaveController>().FromInstance(
        std::make_shared<Tests::MemorySaveController>());
    container->Bind<Analytics::IAnalyticsController>().FromInstance(
        std::make_shared<Quillmoor::Testing::RecordingAnalytics>());
    WriteDocument(
        R"({"ItemData":[{"Identifier":"Tool1","Type":"Tool","Level":1},{"Identifier":"Tool2","Type":"Tool","Level":2}]})");
    ItemsInstaller().InstallBindings(*container);

    EXPECT_EQ(container->Resolve<Gameplay::Data::IItemsConfig>()->ItemConfigs().size(), 2U);
    // The interface and the concrete class must lead to one object, or two parts of the game would
    // work on separate settings.
    EXPECT_EQ(container->Resolve<IItemSettingsAggregate>(), container->Resolve<ItemSettingsAggregate>());
    const auto controller = container->Resolve<IItemsController>();
    // Resolving twice has to give the same controller, since registered overrides are held by that
    // object and would be lost on a fresh one.
    EXPECT_EQ(controller, container->Resolve<IItemsController>());
    EXPECT_EQ(controller->GetMergeOutputOrDefault("Tool1").GetOrElse(nullptr)->GetId(), "Tool2");
    EXPECT_EQ(container->Resolve<IItemMergeOutputStrategy>()
                  ->GetMergeOutputOrDefault("Tool1")
                  .GetOrElse(nullptr)
                  ->GetId(),
              "Tool2");
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Items

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "Platform/Json/JsonSerializer.h"
#include "Quillmoor/Items/ItemDataTypes.h"

namespace Tarnwick::Quillmoor::Items {
namespace {

using ShippedItemDataTypesTest = Platform::Testing::GameConfigFixture;

// A file that cannot be opened gives an empty string, not an error, so the caller has to check
// what it parses from it.
std::string ShippedFile(const std::filesystem::path& relative) {
    const char* source = std::getenv("QUILL_SOURCE_DIR");
    std::ifstream file(std::filesystem::path(source != nullptr ? source : ".") / relative);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Every chain of the shipped catalogue has a display name in the shipped type list.
TEST_F(ShippedItemDataTypesTest, NameEveryChainOfTheCatalogue) {
    const auto types =
        Platform::Json::FromJson<ItemDataTypes>(ShippedFile("content/Resources/ItemDataTypes.json"));
    // Stops here if the list could not be read, before its value is used.
    ASSERT_TRUE(types.Ok());
    std::set<std::string> named;
    for (const auto& type : types.Value().TypeList) {
        named.insert(type.Identifier);
    }
    WriteDocument(ShippedDocument());
    const auto items = NewFactory()->CreateConfigList<Gameplay::Data::ItemData>("ItemData");
    // Without this an empty table would pass, because the loop below would have nothing to check.
    ASSERT_FALSE(items.empty());
    for (const auto& item : items) {
        EXPECT_TRUE(named.contains(item.Type())) << item.Type();
    }
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Items
