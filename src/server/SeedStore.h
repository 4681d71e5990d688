#pragma once

#include <filesystem>
#include <string>

#include "server/Expected.h"

namespace Quillmoor::Server {

struct GameServerContext;

// Test and demo data prepared per device id before that device ever logs in:
//   {"devices": {"<device id>": {"gifts": [{"id": "coins", "amount": 100, "type": "resource"}],
//                                "mainstate_legacy": { ...previous generation's save... }}}}
// A device that has an account gets its seed at once, any other when its account is created.
// The same file imported twice is applied once.
class SeedStore {
public:
    explicit SeedStore(GameServerContext& context) : context_(context) {}

    // The caller holds the transaction: a bad file leaves nothing behind.
    Expected<void, std::string> Import(const std::filesystem::path& file);
    void ApplyPending(const std::string& deviceId, const std::string& userId);

private:
    void Apply(const std::string& seedJson, const std::string& userId);

    GameServerContext& context_;
};

}  // namespace Quillmoor::Server
