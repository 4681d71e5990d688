/*
 * Keeps shared preference keys as compile-time constants, so that features reading and writing one
 * setting agree on its spelling.
 */
#pragma once

namespace Tarnwick::Quillmoor::Utilities {

// Preference keys the game shares between features. Stored preferences depend on these exact texts.
struct PrefsKeys {
    static constexpr const char* PLAYER_SAVE = "PlayerSave";
    // The constant speaks of music and the text of sound. Changing the text to match would orphan
    // the setting players have already stored, whereas the constant can be renamed freely.
    static constexpr const char* MUSIC_MUTED = "soundmute";
    static constexpr const char* SOUND_MUTED = "sfx_muted";
    static constexpr const char* GDPR_COMPLIANCE = "gdprcompliance";
    static constexpr const char* GAME_CONFIG_HASH = "gameConfig.hash";
    static constexpr const char* NAKAMA_GAME_SAVE_VERSION = "nakama.player_save_version";
    static constexpr const char* ONLINE_PLAY_SESSION_TOKEN = "OnlinePlay.SessionToken";
    static constexpr const char* NAKAMA_ID_IN_EDITOR = "nakama.editor_user_id";
    // The text differs from the constant's name here too, so never derive one from the other.
    static constexpr const char* ONLINE_PLAY_USE_RANDOM_IDENTIFIER_IN_EDITOR =
        "OnlinePlay.UseRandomDeviceIdentifierInEditor";
    static constexpr const char* ONLINE_PLAY_RANDOM_IDENTIFIER_IN_EDITOR =
        "OnlinePlay.RandomDeviceIdentifierInEditor";
    static constexpr const char* FACEBOOK_LOGIN_BEFORE_AUTHENTICATION_IN_EDITOR =
        "Facebook.LoginBeforeAuthenticationInEditor";
    static constexpr const char* INGAME_CURSOR_IN_DESKTOP = "Desktop.IngameCursor";
};

}  // namespace Tarnwick::Quillmoor::Utilities
