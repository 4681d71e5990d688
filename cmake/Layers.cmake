# Every library of the program and what it builds on. Lower layers never link upward.
set(S ${PROJECT_SOURCE_DIR}/src)

quill_library(PlatformCore   DIR ${S}/Platform/Core   ALIAS Platform::Core   DEPS fmt::fmt Threads::Threads OpenSSL::Crypto z)
quill_library(PlatformAsync  DIR ${S}/Platform/Async  ALIAS Platform::Async  DEPS Platform::Core)
quill_library(PlatformDi     DIR ${S}/Platform/Di     ALIAS Platform::Di     DEPS Platform::Core)
quill_library(PlatformJson   DIR ${S}/Platform/Json   ALIAS Platform::Json   DEPS Platform::Core nlohmann_json::nlohmann_json)
quill_library(PlatformEngine DIR ${S}/Platform/Engine ALIAS Platform::Engine
  DEPS Platform::Core Platform::Async SQLite::SQLite3 PkgConfig::HTTPLIB OpenSSL::SSL OpenSSL::Crypto)
quill_library(PlatformReactive DIR ${S}/Platform/Reactive ALIAS Platform::Reactive DEPS Platform::Core Platform::Async Platform::Engine)
quill_library(PlatformUi     DIR ${S}/Platform/Ui     ALIAS Platform::Ui     DEPS Platform::Engine nlohmann_json::nlohmann_json)
quill_library(PlatformTween  DIR ${S}/Platform/Tween  ALIAS Platform::Tween  DEPS Platform::Engine Platform::Ui)
quill_library(PlatformRender DIR ${S}/Platform/Render ALIAS Platform::Render DEPS Platform::Ui PkgConfig::SDL2 PkgConfig::RSVG nlohmann_json::nlohmann_json)
quill_library(PlatformAudio  DIR ${S}/Platform/Audio  ALIAS Platform::Audio  DEPS Platform::Engine PkgConfig::SDL2MIXER)
quill_library(PlatformLocalization DIR ${S}/Platform/Localization ALIAS Platform::Localization
  DEPS Platform::Engine Platform::Ui)
quill_library(PlatformAssets DIR ${S}/Platform/Assets ALIAS Platform::Assets DEPS Platform::Engine Platform::Ui Platform::Json)
quill_library(PlatformDialogue DIR ${S}/Platform/Dialogue ALIAS Platform::Dialogue
  DEPS Platform::Engine Platform::Ui Platform::Localization)
quill_library(PlatformServices DIR ${S}/Platform/Services ALIAS Platform::Services
  DEPS Platform::Engine Platform::Ui Platform::Json Platform::Async Platform::Automation Quill::Server PkgConfig::GIO)
quill_library(PlatformAutomation DIR ${S}/Platform/Automation ALIAS Platform::Automation
  DEPS Platform::Engine Platform::Ui Platform::Render Platform::Json)

quill_library(QuillServer    DIR ${S}/server          ALIAS Quill::Server
  DEPS Platform::Core nlohmann_json::nlohmann_json SQLite::SQLite3 Boost::headers OpenSSL::Crypto Threads::Threads)
quill_library(TarnwickCommon DIR ${S}/Common          ALIAS Tarnwick::Common DEPS Platform::Core Platform::Async Platform::Engine)
# Without the cheats option the game carries no debug menu: Cheats/*.cpp and every feature's own Cheats
# folder (VIP/Cheats, Teams/Gifting/Cheats, ...) are left out, and the code that
# reaches the cheats asks `#if QUILL_CHEATS_ENABLED()` of QuillCheatsBuild.h, a header generated for
# each state (function-like, so a file that forgets the include fails to compile instead of reading 0).
# Only the files that include it change with the option; the rest of the game compiles the same.
foreach(state 0 1)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/cheats-${state}/QuillCheatsBuild.h
    CONTENT "#pragma once\n\n// Generated from the QUILL_CHEATS option.\n#define QUILL_CHEATS_ENABLED() ${state}\n")
endforeach()
set(QUILL_CHEATS_OFF_INCLUDE ${PROJECT_BINARY_DIR}/generated/cheats-0)
set(quill_game_excluded)
if(NOT QUILL_CHEATS)
  set(quill_game_excluded Cheats .+/Cheats)
endif()
quill_library(QuillmoorGame  DIR ${S}/Quillmoor       ALIAS Quill::Game
  DEPS Tarnwick::Common Platform::Di Platform::Json Platform::Reactive Platform::Tween Platform::Ui Platform::Render
       Platform::Localization Platform::Assets Platform::Dialogue Platform::Services Platform::Automation Platform::Audio
       Quill::Server
       PkgConfig::PCRE2
  EXCLUDE ${quill_game_excluded})
if(QUILL_CHEATS)
  target_include_directories(QuillmoorGame PUBLIC ${PROJECT_BINARY_DIR}/generated/cheats-1)
else()
  target_include_directories(QuillmoorGame PUBLIC ${QUILL_CHEATS_OFF_INCLUDE})
endif()
