// quillmoor-server, the real process with its shipped settings, over loopback, facing what hostile, slow or
// many clients send. Goals:
// - a body of about 300 KB that inflates to 300 MiB is refused in under 2 s;
// - while another client sends a 30 MB body slowly, get-server-state answers within 100 ms;
// - while 64 connections are held open or drip a header byte every 0.5 s, a fresh client's health check and
//   storage write each answer within 100 ms;
// - two requests on one kept connection each answer in under 5 ms;
// - 200 clients writing storage for 30 s: p99 under 250 ms, no lost write.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Core/Gzip.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr const char* kKey = "BenchKey1234";

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The first folder above this executable that holds `relative`.
std::filesystem::path FindAbove(const std::filesystem::path& relative) {
    std::error_code ec;
    for (auto dir = std::filesystem::canonical("/proc/self/exe", ec).parent_path(); !dir.empty();
         dir = dir.parent_path()) {
        if (std::filesystem::exists(dir / relative)) {
            return dir / relative;
        }
        if (dir == dir.parent_path()) {
            break;
        }
    }
    return {};
}

// quillmoor-server on a scratch data folder and a free loopback port, for as long as the object lives.
class ServerUnderTest {
public:
    ServerUnderTest() {
        std::random_device random;
        folder_ = std::filesystem::temp_directory_path() / ("quill-bench-server-" + std::to_string(random()));
        std::filesystem::create_directories(folder_);
        const std::string exe = FindAbove("app/quillmoor-server").string();
        const std::string content = FindAbove("content/game-config.json").parent_path().string();
        const std::string data = (folder_ / "data").string();
        int out[2];
        if (exe.empty() || content.empty() || pipe2(out, O_CLOEXEC) != 0) {
            return;
        }
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDERR_FILENO);
            setenv("QUILLMOOR_SERVER_KEY", kKey, 1);
            execl(exe.c_str(), exe.c_str(), "--port", "0", "--data-dir", data.c_str(), "--content",
                  content.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(out[1]);
        std::string said;
        char c = 0;
        while (said.find('\n') == std::string::npos && read(out[0], &c, 1) == 1) {
            said.push_back(c);
        }
        close(out[0]);
        const std::string marker = "listening on 127.0.0.1:";
        if (said.rfind(marker, 0) == 0) {
            port_ = std::stoi(said.substr(marker.size()));
        }
    }
    ServerUnderTest(const ServerUnderTest&) = delete;
    ServerUnderTest& operator=(const ServerUnderTest&) = delete;
    ~ServerUnderTest() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    [[nodiscard]] int Port() const { return port_; }
    [[nodiscard]] httplib::Client Client() const {
        httplib::Client client("127.0.0.1", port_);
        client.set_read_timeout(60);
        client.set_write_timeout(60);
        return client;
    }

    // A new device's session token; empty when the login failed.
    [[nodiscard]] std::string Login(const std::string& device) const {
        httplib::Client client = Client();
        client.set_basic_auth(kKey, "");
        const auto answer = client.Post("/v2/account/authenticate/device",
                                        nlohmann::json{{"id", device}}.dump(), "application/json");
        return answer ? nlohmann::json::parse(answer->body, nullptr, false).value("token", "") : "";
    }

private:
    std::filesystem::path folder_;
    pid_t pid_ = -1;
    int port_ = 0;
};

// A client on one connection that writes each request in one piece and reads the answer's head and its
// Content-Length body; it connects again when the server closes.
class RawClient {
public:
    explicit RawClient(int port) : port_(port) { Connect(); }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;
    ~RawClient() { Disconnect(); }

    // The answer's status, 0 when none came.
    int Exchange(const std::string& request, std::string* body = nullptr) {
        if (fd_ < 0 && !Connect()) {
            return 0;
        }
        if (send(fd_, request.data(), request.size(), MSG_NOSIGNAL) != ssize_t(request.size())) {
            Disconnect();
            return 0;
        }
        std::string got;
        size_t headEnd = std::string::npos;
        size_t length = 0;
        char piece[16384];
        while (headEnd == std::string::npos || got.size() < headEnd + 4 + length) {
            const ssize_t n = recv(fd_, piece, sizeof piece, 0);
            if (n <= 0) {
                Disconnect();
                return 0;
            }
            got.append(piece, size_t(n));
            if (headEnd == std::string::npos && (headEnd = got.find("\r\n\r\n")) != std::string::npos) {
                const size_t at = got.find("Content-Length: ");
                length = at < headEnd ? std::stoul(got.substr(at + 16)) : 0;
            }
        }
        const int status = std::stoi(got.substr(got.find(' ') + 1));
        if (body) {
            *body = got.substr(headEnd + 4, length);
        }
        if (got.find("Connection: close") < headEnd) {
            Disconnect();
        }
        return status;
    }

    // True while the server keeps the connection open.
    bool Open() {
        if (fd_ < 0) {
            return false;
        }
        pollfd ready{fd_, POLLIN, 0};
        char c = 0;
        if (poll(&ready, 1, 0) > 0 && recv(fd_, &c, 1, MSG_PEEK) <= 0) {
            Disconnect();
        }
        return fd_ >= 0;
    }

    bool Send(std::string_view bytes) {
        if (fd_ < 0 || send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) != ssize_t(bytes.size())) {
            Disconnect();
            return false;
        }
        return true;
    }

    bool Connect() {
        Disconnect();
        fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(uint16_t(port_));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (fd_ < 0 || connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            Disconnect();
            return false;
        }
        return true;
    }

private:
    void Disconnect() {
        if (fd_ >= 0) {
            close(fd_);
            fd_ = -1;
        }
    }

    int port_;
    int fd_ = -1;
};

std::string Request(const std::string& method, const std::string& target, const std::string& token,
                    const std::string& body = {}) {
    std::string head = method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    if (!token.empty()) {
        head += "Authorization: Bearer " + token + "\r\n";
    }
    if (!body.empty()) {
        head += "Content-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) + "\r\n";
    }
    return head + "\r\n" + body;
}

std::string WriteOf(const std::string& key, int64_t n) {
    const nlohmann::json value = {{"n", n}, {"pad", std::string(200, 'x')}};
    return nlohmann::json{{"objects", {{{"collection", "bench"}, {"key", key}, {"value", value.dump()}}}}}
        .dump();
}

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(fraction * double(values.size())))];
}

void BM_GzipBombRefused(benchmark::State& state) {
    ServerUnderTest server;
    const std::string token = server.Login("bench-device-bomb");
    std::string bomb = Platform::GzipCompress(R"({"objects":[{"collection":"c","key":"k","value":")");
    const std::string mebibyte = Platform::GzipCompress(std::string(1024 * 1024, 'a'));
    for (int i = 0; i < 300; ++i) {
        bomb += mebibyte;
    }
    bomb += Platform::GzipCompress(R"("}]})");
    const httplib::Headers headers = {{"Authorization", "Bearer " + token}, {"Content-Encoding", "gzip"}};
    for (auto _ : state) {
        httplib::Client client = server.Client();
        const auto answer = client.Put("/v2/storage", headers, bomb, "application/json");
        if (!answer || answer->status != 413) {
            state.SkipWithError("the bomb was not refused with 413");
            break;
        }
    }
    state.counters["body_kb"] = double(bomb.size()) / 1024.0;
}
BENCHMARK(BM_GzipBombRefused)->Unit(benchmark::kMillisecond)->Iterations(5);

// One round trip of get-server-state while another connection trickles a 30 MB body in 1 MB pieces.
void BM_ServerStateWhileASlowBodyArrives(benchmark::State& state) {
    ServerUnderTest server;
    const std::string token = server.Login("bench-device-slow");
    const httplib::Headers authorized = {{"Authorization", "Bearer " + token}};
    const std::string body = R"({"objects":[{"collection":"c","key":"k","value":")" +
                             std::string(30 * 1000 * 1000, 'a') + R"("}]})";
    std::atomic<bool> stop{false};
    std::thread slow([&] {
        while (!stop) {
            httplib::Client client = server.Client();
            (void)client.Put(
                "/v2/storage", authorized, body.size(),
                [&](size_t offset, size_t length, httplib::DataSink& sink) {
                    std::this_thread::sleep_for(20ms);
                    sink.write(body.data() + offset, std::min<size_t>(length, 1000 * 1000));
                    return !stop;
                },
                "application/json");
        }
    });
    RawClient client(server.Port());
    const std::string request = Request("POST", "/v2/rpc/get-server-state", token, "\"\"");
    double slowest = 0;
    for (auto _ : state) {
        const auto started = Clock::now();
        const int status = client.Exchange(request);
        slowest = std::max(slowest, MillisecondsSince(started));
        if (status != 200) {
            state.SkipWithError("get-server-state failed");
            break;
        }
    }
    stop = true;
    slow.join();
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(BM_ServerStateWhileASlowBodyArrives)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

// A fresh client's health check and storage write while 32 connections sit open sending nothing and 32 send
// their head a byte every 0.5 s; the ones the server closes (idle, or past the head's deadline) come back,
// so there are 64 all along.
void BM_AnswersWhile64ConnectionsHoldOrDrip(benchmark::State& state) {
    ServerUnderTest server;
    const std::string token = server.Login("bench-device-held");
    std::vector<std::unique_ptr<RawClient>> idle;
    std::vector<std::unique_ptr<RawClient>> dripping;
    for (int i = 0; i < 32; ++i) {
        idle.push_back(std::make_unique<RawClient>(server.Port()));
        dripping.push_back(std::make_unique<RawClient>(server.Port()));
    }
    std::atomic<bool> stop{false};
    std::atomic<int> reopened{0};
    std::thread holder([&] {
        const std::string head = "PUT /v2/storage HTTP/1.1\r\nX-Slow: " + std::string(100000, 'a');
        std::vector<size_t> sent(dripping.size(), 0);
        while (!stop) {
            for (size_t i = 0; i < dripping.size(); ++i) {
                if (!dripping[i]->Send(head.substr(sent[i]++ % head.size(), 1))) {
                    dripping[i]->Connect();
                    sent[i] = 0;
                    ++reopened;
                }
                if (!idle[i]->Open()) {
                    idle[i]->Connect();
                    ++reopened;
                }
            }
            for (int wait = 0; wait < 10 && !stop; ++wait) {
                std::this_thread::sleep_for(50ms);
            }
        }
    });
    const std::string health = Request("GET", "/healthcheck", "");
    std::vector<double> healthMs;
    std::vector<double> writeMs;
    int64_t n = 0;
    for (auto _ : state) {
        auto started = Clock::now();
        const int healthStatus = RawClient(server.Port()).Exchange(health);
        healthMs.push_back(MillisecondsSince(started));
        started = Clock::now();
        const int writeStatus =
            RawClient(server.Port()).Exchange(Request("PUT", "/v2/storage", token, WriteOf("k", ++n)));
        writeMs.push_back(MillisecondsSince(started));
        if (healthStatus != 200 || writeStatus != 200) {
            state.SkipWithError("a fresh client was not answered");
            break;
        }
        std::this_thread::sleep_for(20ms);
    }
    stop = true;
    holder.join();
    state.counters["health_max_ms"] = Percentile(healthMs, 1.0);
    state.counters["write_max_ms"] = Percentile(writeMs, 1.0);
    state.counters["held_reopened"] = double(reopened);
}
BENCHMARK(BM_AnswersWhile64ConnectionsHoldOrDrip)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(12.0)
    ->UseRealTime();

// Two get-server-state calls on one kept connection; before answers went out whole, the second waited for
// the client's delayed acknowledgement.
void BM_TwoRequestsOnOneKeptConnection(benchmark::State& state) {
    ServerUnderTest server;
    const std::string token = server.Login("bench-device-kept");
    const std::string request = Request("POST", "/v2/rpc/get-server-state", token, "\"\"");
    std::vector<double> firstMs;
    std::vector<double> secondMs;
    for (auto _ : state) {
        RawClient client(server.Port());
        auto started = Clock::now();
        const int first = client.Exchange(request);
        firstMs.push_back(MillisecondsSince(started));
        started = Clock::now();
        const int second = client.Exchange(request);
        secondMs.push_back(MillisecondsSince(started));
        if (first != 200 || second != 200) {
            state.SkipWithError("a request on the kept connection failed");
            break;
        }
    }
    state.counters["first_p50_ms"] = Percentile(firstMs, 0.5);
    state.counters["second_p50_ms"] = Percentile(secondMs, 0.5);
    state.counters["second_p99_ms"] = Percentile(secondMs, 0.99);
}
BENCHMARK(BM_TwoRequestsOnOneKeptConnection)->Unit(benchmark::kMillisecond)->Iterations(200);

// 200 players, each on a kept connection, write their object over and over for 30 s; then every object
// holds the last write its player was told landed.
void BM_TwoHundredClientsWriting(benchmark::State& state) {
    constexpr int kClients = 200;
    ServerUnderTest server;
    std::vector<std::string> tokens;
    for (int i = 0; i < kClients; ++i) {
        tokens.push_back(server.Login("bench-writer-" + std::to_string(1000 + i)));
    }
    for (auto _ : state) {
        std::vector<std::vector<double>> latencies(kClients);
        std::vector<int64_t> lastAcked(kClients, 0);
        std::atomic<int> failures{0};
        const auto until = Clock::now() + 30s;
        std::vector<std::thread> clients;
        for (int i = 0; i < kClients; ++i) {
            clients.emplace_back([&, i] {
                RawClient client(server.Port());
                for (int64_t n = 1; Clock::now() < until; ++n) {
                    const auto started = Clock::now();
                    const int status =
                        client.Exchange(Request("PUT", "/v2/storage", tokens[i], WriteOf("save", n)));
                    latencies[i].push_back(MillisecondsSince(started));
                    if (status == 200) {
                        lastAcked[i] = n;
                    } else {
                        ++failures;
                    }
                }
            });
        }
        for (auto& client : clients) {
            client.join();
        }
        int lost = 0;
        RawClient reader(server.Port());
        const std::string read = R"({"object_ids":[{"collection":"bench","key":"save"}]})";
        for (int i = 0; i < kClients; ++i) {
            std::string body;
            reader.Exchange(Request("POST", "/v2/storage", tokens[i], read), &body);
            const auto objects =
                nlohmann::json::parse(body, nullptr, false).value("objects", nlohmann::json::array());
            const auto value = objects.empty()
                                   ? nlohmann::json()
                                   : nlohmann::json::parse(objects[0].value("value", "{}"), nullptr, false);
            lost += value.is_object() && value.value("n", int64_t(-1)) == lastAcked[i] ? 0 : 1;
        }
        std::vector<double> all;
        for (const auto& each : latencies) {
            all.insert(all.end(), each.begin(), each.end());
        }
        state.counters["writes"] = double(all.size());
        state.counters["p50_ms"] = Percentile(all, 0.50);
        state.counters["p99_ms"] = Percentile(all, 0.99);
        state.counters["max_ms"] = Percentile(all, 1.0);
        state.counters["failed"] = double(failures);
        state.counters["lost"] = double(lost);
    }
}
BENCHMARK(BM_TwoHundredClientsWriting)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
