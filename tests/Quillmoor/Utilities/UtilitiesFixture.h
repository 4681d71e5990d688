/*
 * Supplies raw file access and a bounded, frame-driven wait for tests whose tasks may depend on
 * worker jobs.
 */
#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Platform/Async/Scheduler.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/Worker.h"
#include "Support/EngineFixture.h"

namespace UtilitiesTests {

inline std::string ReadRaw(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The file is read byte for byte in binary mode; one that can't be opened gives an empty
    // string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteRaw(const std::filesystem::path& file, const std::string& bytes) {
    // An output stream doesn't create folders, so the parents are made first. The temporary stream
    // below closes at the end of its statement, so the bytes are written out before the caller
    // goes on.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

class UtilitiesFixture : public Platform::Testing::EngineFixture {
protected:
    // Runs frames until the task is done, waiting for worker results instead of spinning.
    template <class T>
    void AwaitCompletion(const Platform::Async::Task<T>& task) {
        // The limit of 200 frames turns a task that hangs into a failed assertion. The pause is
        // taken only in frames where worker jobs are pending.
        for (int frame = 0; frame < 200 && !task.IsCompleted(); ++frame) {
            if (Platform::Async::PendingWorkerJobs() > 0) {
                Platform::Async::Scheduler::Main().WaitForPosted(std::chrono::milliseconds(20));
            }
            RunFrame();
        }
        ASSERT_TRUE(task.IsCompleted());
    }
};

}  // namespace UtilitiesTests
