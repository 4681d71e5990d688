/*
 * Loads starting data for devices from a JSON file and gives it to the users of those devices.
 * Import checks the whole document, records a marker for its content, then applies each seed whose
 * device already has a user and stores the others in device_seeds. ApplyPending later hands a
 * device's stored seeds to a user and removes them. Both ways end in Apply, which relies on the
 * checks made during Import.
 */
#include "server/SeedStore.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "Platform/Core/Hash.h"
#include "server/GameServerContext.h"
#include "server/JsonInput.h"

namespace Quillmoor::Server {
namespace {

// Returns the problem, or nothing when the seed fits. Both members are optional, but a present one
// must have the right type, so a null "gifts" is refused. Other members are not looked at.
std::optional<std::string> CheckSeed(const std::string& deviceId, const nlohmann::json& seed) {
    const std::string where = "seed of device \"" + deviceId + "\": ";
    if (!seed.is_object()) {
        return where + "must be an object";
    }
    if (const auto gifts = seed.find("gifts"); gifts != seed.end()) {
        if (!gifts->is_array()) {
            return where + "\"gifts\" must be an array";
        }
        for (const auto& gift : *gifts) {
            // Each contains test comes before its lookup, since operator[] on a const value needs
            // the key to exist. Apply reads these three members without testing them again, so a
            // check loosened here must be matched there.
            const bool valid = gift.is_object() && gift.contains("id") && gift["id"].is_string() &&
                               !gift["id"].get<std::string>().empty() && gift.contains("amount") &&
                               gift["amount"].is_number_integer() && gift.contains("type") &&
                               (gift["type"] == "resource" || gift["type"] == "item");
            if (!valid) {
                return where +
                       "each gift needs \"id\", an integer \"amount\" and \"type\" \"resource\" or \"item\"";
            }
        }
    }
    if (const auto legacy = seed.find("mainstate_legacy"); legacy != seed.end() && !legacy->is_object()) {
        return where + "\"mainstate_legacy\" must be an object";
    }
    return std::nullopt;
}

}  // namespace

Expected<void, std::string> SeedStore::Import(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as they are on disk, so the hash below does not depend on the
    // platform's line endings.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return MakeUnexpected("cannot read the seed file " + file.string());
    }
    std::stringstream text;
    text << in.rdbuf();
    const std::string bytes = text.str();
    if (JsonInput::NestsTooDeep(bytes)) {
        return MakeUnexpected("the seed file " + file.string() + " nests deeper than " +
                              std::to_string(JsonInput::MaxDepth) + " levels");
    }
    const auto document = nlohmann::json::parse(bytes, nullptr, false);
    // Unparsable text gives a discarded value, which is not an object, and so gets this same
    // message.
    if (!document.is_object() || !document.contains("devices") || !document["devices"].is_object()) {
        return MakeUnexpected("the seed file " + file.string() +
                              " must be an object with a \"devices\" object");
    }
    // A separate pass over all devices before the first write, so one bad seed refuses the file
    // with nothing applied or stored.
    for (const auto& [deviceId, seed] : document["devices"].items()) {
        if (auto problem = CheckSeed(deviceId, seed)) {
            return MakeUnexpected(file.string() + ": " + *problem);
        }
    }
    // The marker depends on the content and not on the path. The same bytes under another file
    // name count as already imported, while a file changed by one byte counts as new and has all
    // its seeds applied, the unchanged ones included.
    const std::string marker = "seed:" + Platform::Sha256Hex(bytes);
    auto seen = context_.db->Prepare("SELECT 1 FROM meta WHERE key = ?1");
    seen.Bind(1, marker);
    if (seen.Step()) {
        // A repeated import is a success that does nothing, so the same file can be given again
        // without doubling its gifts.
        return {};
    }
    context_.db->Prepare("INSERT INTO meta (key, value) VALUES (?1, ?2)")
        .Bind(1, marker)
        .Bind(2, file.string())
        .Run();
    for (const auto& [deviceId, seed] : document["devices"].items()) {
        if (const auto userId = context_.accounts.UserOfDevice(deviceId)) {
            Apply(seed.dump(), *userId);
        } else {
            // Plain inserts, so a device can collect several waiting seeds from different files.
            context_.db->Prepare("INSERT INTO device_seeds (device_id, seed) VALUES (?1, ?2)")
                .Bind(1, deviceId)
                .Bind(2, seed.dump())
                .Run();
        }
    }
    return {};
}

void SeedStore::ApplyPending(const std::string& deviceId, const std::string& userId) {
    auto query = context_.db->Prepare("SELECT seed FROM device_seeds WHERE device_id = ?1 ORDER BY id");
    query.Bind(1, deviceId);
    // The seeds are read into memory first, so no seed is applied while rows are still being
    // fetched. The order by id applies them in the order of their ids.
    std::vector<std::string> seeds;
    while (query.Step()) {
        seeds.push_back(query.Text(0));
    }
    for (const auto& seed : seeds) {
        Apply(seed, userId);
    }
    // Deleting the rows is what keeps a second call for the device from applying the same seeds
    // again. With no seeds waiting, it deletes nothing.
    context_.db->Prepare("DELETE FROM device_seeds WHERE device_id = ?1").Bind(1, deviceId).Run();
}

void SeedStore::Apply(const std::string& seedJson, const std::string& userId) {
    // This parse throws on bad text, unlike the one in Import; its input was written by dump from
    // a seed that passed CheckSeed.
    const auto seed = nlohmann::json::parse(seedJson);
    if (const auto gifts = seed.find("gifts"); gifts != seed.end()) {
        for (const auto& gift : *gifts) {
            context_.gifts.Add(userId, {gift["id"].get<std::string>(), gift["amount"].get<int64_t>(),
                                        gift["type"].get<std::string>()});
        }
    }
    // A seed without this member leaves the user's storage untouched.
    if (const auto legacy = seed.find("mainstate_legacy"); legacy != seed.end()) {
        context_.storage.Put(userId, "gamestate", "mainstate_legacy", legacy->dump(), 1, 1);
    }
}

}  // namespace Quillmoor::Server
