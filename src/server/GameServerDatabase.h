#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "server/Database.h"
#include "server/Expected.h"

namespace Quillmoor::Server {

// Opens "gameserver.sqlite" in the data folder with the server's tables. A file that is not a database is
// moved aside (and said so in the log) so the server can still start; any other failure is an error.
class GameServerDatabase {
public:
    static constexpr std::string_view FileName = "gameserver.sqlite";

    static Expected<std::unique_ptr<Database>, std::string> Open(
        const std::filesystem::path& dataDirectory, const std::function<void(std::string_view)>& log);

    static void CreateSchema(Database& db);
};

}  // namespace Quillmoor::Server
