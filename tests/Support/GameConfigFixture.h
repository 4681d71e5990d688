#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "Platform/Di/Container.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Quillmoor/OnlinePlay/Configurations/ConfigDeserializer.h"
#include "Quillmoor/OnlinePlay/Configurations/ConfigFactory.h"
#include "Quillmoor/OnlinePlay/Configurations/ConfigLoaderProvider.h"
#include "Quillmoor/OnlinePlay/Configurations/ConfigurationController.h"
#include "Quillmoor/OnlinePlay/Configurations/ConfigurationSettings.h"
#include "Support/EngineFixture.h"

namespace Platform::Testing {

// A headless application whose applied game configuration (hash "h1", as a download leaves it in the data
// folder) is a document the test writes, and containers that read it through the game's ConfigFactory.
// Header-only: it needs the game library, which only the game's tests link.
class GameConfigFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ApplicationOptions options;
        options.dataDir = data_.Path();
        options.headless = true;
        options.logToFile = false;
        app_ = std::make_unique<Engine::Application>(options);
        previous_ = Engine::Debug::GetLogHandler();
        Engine::Debug::SetLogHandler(logs);
        Engine::PlayerPrefs::SetString("gameConfig.hash", "h1");
        WriteDocument("{}");
    }
    void TearDown() override { Engine::Debug::SetLogHandler(previous_); }

    void WriteDocument(const std::string& text) {
        const auto file = data_.Path() / "Configs" / "Config-h1.json";
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    }
    // content/game-config.json as the build ships it; empty when it cannot be read.
    static std::string ShippedDocument() {
        const char* source = std::getenv("QUILL_SOURCE_DIR");
        if (source == nullptr) {
            return {};
        }
        std::ifstream file(std::filesystem::path(source) / "content" / "game-config.json");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // A fresh factory: it reads the document as it is when first asked.
    static std::shared_ptr<Tarnwick::Quillmoor::OnlinePlay::ConfigFactory> NewFactory() {
        using namespace Tarnwick::Quillmoor::OnlinePlay;
        auto controller = std::make_shared<ConfigurationController>(std::make_shared<ConfigurationSettings>(),
                                                                    nullptr, nullptr, nullptr, nullptr);
        return std::make_shared<ConfigFactory>(std::make_shared<ConfigLoaderProvider>(controller),
                                               std::make_shared<ConfigDeserializer>());
    }
    // A container with a fresh factory bound.
    static std::shared_ptr<Di::Container> NewContainer() {
        auto container = Di::Container::Create();
        container->Bind<Tarnwick::Quillmoor::OnlinePlay::ConfigFactory>().FromInstance(NewFactory());
        return container;
    }

    std::shared_ptr<LogCapture> logs = std::make_shared<LogCapture>();

private:
    TempFolder data_;
    std::unique_ptr<Engine::Application> app_;
    std::shared_ptr<Engine::IEngineLogHandler> previous_;
};

}  // namespace Platform::Testing
