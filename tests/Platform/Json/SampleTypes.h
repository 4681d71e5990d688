#pragma once

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Platform/Core/DateTime.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Json/ClassContract.h"
#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Json/TickTimeConverter.h"

// Small stand-ins for saved classes, shaped like the save's: private fields behind properties, unknown
// members kept, times as ticks.
namespace JsonSamples {

enum class Colour { Red = 0, Green = 1, Blue = 2 };
enum class Shape { Square = 0, Circle = 1 };  // no names: integers and numeric text only

struct BoardItem {
    std::string itemDataName;
    int x = 0;
    int y = 0;
    bool isLocked = false;
    Platform::Json::ExtensionData unknownJsonFields;

    static const Platform::Json::ClassContract<BoardItem>& JsonContract();
};

class GeneralSave {
public:
    [[nodiscard]] int Level() const { return level_; }
    void SetLevel(int level) { level_ = level; }
    [[nodiscard]] int Coins() const { return coins_; }
    void SetCoins(int coins) { coins_ = coins; }
    [[nodiscard]] const Platform::Json::ExtensionData& Unknown() const { return unknownJsonFields; }

    std::optional<int64_t> lastEnergyTickTime;
    std::optional<Platform::DateTime> nextAdTime;     // ticks
    std::optional<Platform::TimeSpan> sessionLength;  // ticks
    Platform::DateTime claimedDate;                   // ISO text
    bool hasInitialized = false;
    std::vector<BoardItem> items;
    std::vector<std::string> tags;
    std::map<std::string, int> resources;
    Colour colour = Colour::Red;
    Platform::Guid id;
    std::optional<std::string> nickname;
    int maxEnergy = 100;  // a constructor default that is not the type's default
    Platform::Json::JsonValue payload;

    static const Platform::Json::ClassContract<GeneralSave>& JsonContract();

private:
    int level_ = 0;
    int coins_ = 0;
    Platform::Json::ExtensionData unknownJsonFields;
};

// A root holding optional sub-saves, as the document does.
struct Document {
    std::shared_ptr<GeneralSave> generalSave;
    std::optional<BoardItem> bonusItem;
    int serverOverride = 0;
    Platform::Json::ExtensionData unknownJsonFields;

    static const Platform::Json::ClassContract<Document>& JsonContract();
};

}  // namespace JsonSamples

template <>
struct Platform::Json::JsonEnumNames<JsonSamples::Colour> {
    static constexpr std::pair<JsonSamples::Colour, std::string_view> Values[] = {
        {JsonSamples::Colour::Red, "Red"},
        {JsonSamples::Colour::Green, "Green"},
        {JsonSamples::Colour::Blue, "Blue"},
    };
};
