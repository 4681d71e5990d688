/*
 * Opens the game server's SQLite database, ready for use: the data folder is made if missing, the
 * file is limited to its owner, the connection is tuned and the tables are created. A file
 * reported as unreadable is renamed out of the way and replaced by a new one, so the server can
 * still start, though without the old data. Any other failure leaves the file where it is and
 * comes back as an error text. The order matters: permissions are set before each opening, and the
 * schema is applied only once a connection exists.
 */
#include "server/GameServerDatabase.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <system_error>

namespace Quillmoor::Server {
namespace {

// Each statement has IF NOT EXISTS, so the script can run at every start. It never alters a table
// that is already there: a column added here does not reach existing databases without a separate
// ALTER TABLE. SQLite lets a UNIQUE column hold many NULLs, so any number of users may lack a
// custom_id or facebook_id. The UNIQUE user_id in group_users allows a user one row across all
// groups. AUTOINCREMENT keeps the ids of deleted gifts from being used again; gift_listings has no
// foreign key, so a reused id would pick up the old gift's listings.
constexpr std::string_view kSchema = R"sql(
CREATE TABLE IF NOT EXISTS meta (
    key TEXT PRIMARY KEY,
    value TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS users (
    id TEXT PRIMARY KEY,
    username TEXT NOT NULL UNIQUE,
    display_name TEXT NOT NULL DEFAULT '',
    avatar_url TEXT NOT NULL DEFAULT '',
    lang_tag TEXT NOT NULL DEFAULT 'en',
    location TEXT NOT NULL DEFAULT '',
    timezone TEXT NOT NULL DEFAULT '',
    metadata TEXT NOT NULL DEFAULT '{}',
    custom_id TEXT UNIQUE,
    facebook_id TEXT UNIQUE,
    create_time INTEGER NOT NULL,
    update_time INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS user_devices (
    id TEXT PRIMARY KEY,
    user_id TEXT NOT NULL REFERENCES users(id)
);
CREATE INDEX IF NOT EXISTS user_devices_by_user ON user_devices(user_id);
CREATE TABLE IF NOT EXISTS storage (
    collection TEXT NOT NULL,
    key TEXT NOT NULL,
    user_id TEXT NOT NULL,
    value TEXT NOT NULL,
    version TEXT NOT NULL,
    read INTEGER NOT NULL,
    write INTEGER NOT NULL,
    create_time INTEGER NOT NULL,
    update_time INTEGER NOT NULL,
    PRIMARY KEY (collection, key, user_id)
);
CREATE TABLE IF NOT EXISTS gifts (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    user_id TEXT NOT NULL,
    item_id TEXT NOT NULL,
    amount INTEGER NOT NULL,
    type TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS gifts_by_user ON gifts(user_id);
CREATE TABLE IF NOT EXISTS gift_listings (
    gift_id INTEGER NOT NULL,
    session_id TEXT NOT NULL,
    PRIMARY KEY (gift_id, session_id)
);
CREATE INDEX IF NOT EXISTS gift_listings_by_session ON gift_listings(session_id);
CREATE TABLE IF NOT EXISTS device_seeds (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    device_id TEXT NOT NULL,
    seed TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS purchases (
    transaction_id TEXT PRIMARY KEY,
    user_id TEXT NOT NULL,
    product_id TEXT NOT NULL,
    purchase_time INTEGER NOT NULL,
    create_time INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS served_configs (
    hash TEXT PRIMARY KEY,
    document TEXT NOT NULL,
    first_served INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS groups (
    id TEXT PRIMARY KEY,
    creator_id TEXT NOT NULL,
    name TEXT NOT NULL UNIQUE,
    description TEXT NOT NULL DEFAULT '',
    lang_tag TEXT NOT NULL DEFAULT 'en',
    metadata TEXT NOT NULL DEFAULT '{}',
    avatar_url TEXT NOT NULL DEFAULT '',
    open INTEGER NOT NULL,
    max_count INTEGER NOT NULL,
    team_name_key TEXT NOT NULL UNIQUE,
    min_level INTEGER NOT NULL DEFAULT 0,
    tags_bitmask INTEGER NOT NULL DEFAULT 0,
    create_time INTEGER NOT NULL,
    update_time INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS group_users (
    group_id TEXT NOT NULL,
    user_id TEXT NOT NULL UNIQUE,
    state INTEGER NOT NULL,
    update_time INTEGER NOT NULL,
    PRIMARY KEY (group_id, user_id)
);
CREATE TABLE IF NOT EXISTS team_timeline (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    group_id TEXT NOT NULL,
    message_key TEXT NOT NULL,
    args TEXT NOT NULL DEFAULT '{}',
    user_id TEXT,
    time INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS team_timeline_by_group ON team_timeline(group_id, time);
CREATE TABLE IF NOT EXISTS gifting_requests (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    group_id TEXT NOT NULL,
    user_id TEXT NOT NULL,
    item TEXT NOT NULL,
    helps_required INTEGER NOT NULL,
    decay_duration INTEGER NOT NULL,
    time INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS gifting_requests_by_group ON gifting_requests(group_id, id);
CREATE INDEX IF NOT EXISTS gifting_requests_by_user ON gifting_requests(user_id);
CREATE TABLE IF NOT EXISTS gifting_helpers (
    seq INTEGER PRIMARY KEY AUTOINCREMENT,
    request_id INTEGER NOT NULL,
    user_id TEXT NOT NULL,
    time INTEGER NOT NULL,
    UNIQUE (request_id, user_id)
);
CREATE TABLE IF NOT EXISTS energy_waves (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    group_id TEXT NOT NULL,
    start_time INTEGER NOT NULL,
    duration INTEGER NOT NULL,
    cooldown INTEGER NOT NULL,
    end_recorded INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS energy_waves_by_group ON energy_waves(group_id, id);
CREATE TABLE IF NOT EXISTS energy_wave_users (
    wave_id INTEGER NOT NULL,
    user_id TEXT NOT NULL,
    position INTEGER NOT NULL,
    state TEXT NOT NULL,
    cheered_time INTEGER,
    PRIMARY KEY (wave_id, user_id)
);
)sql";

// Appends the Unix time in whole seconds to the full file name, so at second 1700000000 the name
// ends in ".unreadable-1700000000". The result stays in the same folder, which keeps the later
// rename within one file system.
std::filesystem::path AsidePath(const std::filesystem::path& file) {
    const auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    return file.string() + ".unreadable-" + std::to_string(stamp);
}

// It holds the players' saves and the token secret: nobody but the server's own user may read it. The journal
// files sqlite makes beside it take the same permissions.
void RestrictToOwner(const std::filesystem::path& file) {
    // The file is created here, empty, so that it has mode 0600 from its first moment; left to
    // SQLite, it would be open to others under a usual umask until the permissions call below.
    // SQLite takes an empty file as a new database.
    if (!std::filesystem::exists(file)) {
        // O_EXCL makes the call fail rather than open a file that has appeared since the check.
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
        }
    }
    // This also narrows a file that existed before with wider permissions. Errors stay in ec and
    // are not passed on, so the caller goes on to open the database either way.
    std::error_code ec;
    std::filesystem::permissions(file,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::replace, ec);
}

}  // namespace

// Runs the whole script through one Execute call. A failure surfaces as a DatabaseError, which
// Open turns into its error text.
void GameServerDatabase::CreateSchema(Database& db) {
    db.Execute(kSchema);
}

Expected<std::unique_ptr<Database>, std::string> GameServerDatabase::Open(
    const std::filesystem::path& dataDirectory, const std::function<void(std::string_view)>& log) {
    std::error_code ec;
    std::filesystem::create_directories(dataDirectory, ec);
    if (ec) {
        return MakeUnexpected("cannot create the data folder " + dataDirectory.string() + ": " +
                              ec.message());
    }
    const auto file = dataDirectory / FileName;
    RestrictToOwner(file);
    auto opened = Database::Open(file);
    // Only the Unreadable kind leads to a replacement. Other failures skip this block with the
    // file untouched and are reported further down.
    if (!opened && opened.Error().Kind == Database::OpenFailure::Unreadable) {
        const auto aside = AsidePath(file);
        std::filesystem::rename(file, aside, ec);
        // Without a successful rename the old file would still be in place, so no new database is
        // started.
        if (ec) {
            return MakeUnexpected("the game server database " + file.string() + " is unreadable (" +
                                  opened.Error().Message + ") and could not be moved aside: " + ec.message());
        }
        // SQLite's write-ahead log and shared-memory files belong to the database just moved and
        // must not lie beside the new one under the same name. A missing file is no error for
        // remove.
        for (const char* suffix : {"-wal", "-shm"}) {
            std::filesystem::remove(file.string() + suffix, ec);
        }
        // The callback may be empty, and calling an empty std::function would throw.
        if (log) {
            log("error: the game server database " + file.string() + " was unreadable (" +
                opened.Error().Message + "); it was moved to " + aside.string() +
                " and a new one was started");
        }
        // The path is free again, so this creates a fresh file with owner-only permissions before
        // the second attempt.
        RestrictToOwner(file);
        opened = Database::Open(file);
    }
    // Covers both the first attempt and the one after the move; there is no third.
    if (!opened) {
        return MakeUnexpected("cannot open the game server database " + file.string() + ": " +
                              opened.Error().Message);
    }
    try {
        // A commit waits for no disk flush of its own; the log is flushed at each checkpoint. A power cut can
        // then undo the last few commits, never break the file, and the players' own devices still hold what
        // they sent: without it every write waits for the disk, and a few hundred players queue behind it.
        opened.Value()->Execute("PRAGMA synchronous=NORMAL");
        CreateSchema(*opened.Value());
    } catch (const DatabaseError& e) {
        return MakeUnexpected("cannot prepare the game server database " + file.string() + ": " + e.what());
    }
    // The connection is held by a unique_ptr, so it is moved out and the caller becomes its sole
    // owner.
    return std::move(opened).Value();
}

}  // namespace Quillmoor::Server
