/*
 * Sends real HTTP requests to a small server inside the test process and checks how each outcome
 * appears in the response. The server answers on its own thread, while the test thread runs frames
 * until the request's task completes. Answers with an error status, timeouts, refused connections,
 * rejected input and cancellation are each told apart. Each test gets its own server and port.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Scheduler.h"
#include "Platform/Engine/WebRequest.h"
#include "Support/EngineFixture.h"

namespace {

using namespace Platform::Engine;

// A loopback server on a free port, serving on its own thread.
class LoopbackServer {
public:
    LoopbackServer() {
        server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("X-Greeting", "hi");
            res.set_content("hello body", "text/plain");
        });
        server_.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.status = 201;
            res.set_content(req.body + "|" + req.get_header_value("X-Token"), "text/plain");
        });
        const auto typeOfBody = [](const httplib::Request& req, httplib::Response& res) {
            // The brackets make a missing header visible: without a Content-Type the answer starts
            // with "[]".
            res.set_content("[" + req.get_header_value("Content-Type") + "]" + req.body, "text/plain");
        };
        server_.Post("/type", typeOfBody);
        server_.Delete("/type", typeOfBody);
        server_.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            // Must stay longer than the 200 ms timeout and the 300 ms cancellation limit used
            // below, or those tests would meet a finished answer.
            std::this_thread::sleep_for(std::chrono::milliseconds(700));
            res.set_content("late", "text/plain");
        });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such thing", "text/plain");
        });
        // Binding happens before the thread starts, so the port is known here and Url() can use
        // it. The system picks a free one, which lets test runs go side by side.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Waits until the server accepts requests, so a test cannot send one too early.
        while (!server_.is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ~LoopbackServer() {
        // Stopping makes the listening call return, so the join can end. Destroying a thread that
        // was not joined would terminate the process.
        server_.stop();
        thread_.join();
    }
    // The thread holds a pointer to this object, so it must not be copied.
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    [[nodiscard]] std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

class WebRequestTest : public Platform::Testing::EngineFixture {
protected:
    // Runs frames until the task completes; the thread its continuation ran on is recorded.
    WebResponse Await(const Platform::Async::Task<WebResponse>& task) {
        // Recorded from inside the continuation, since the thread that runs it is what the
        // main-thread test compares.
        task.OnCompleted([this] { completedOn_ = std::this_thread::get_id(); });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
            // Sleeps until something is posted to the main thread, at most 20 ms, which keeps the
            // loop from spinning while the server works. The ten-second deadline bounds the whole
            // wait.
            Platform::Async::Scheduler::Main().WaitForPosted(std::chrono::milliseconds(20));
            RunFrame();
        }
        EXPECT_TRUE(task.IsCompleted());
        // A failed or cancelled task gives an empty response, so the caller's expectations fail
        // instead of an exception ending the test.
        return task.IsCompletedSuccessfully() ? task.Result() : WebResponse{};
    }

    LoopbackServer server_;
    std::thread::id completedOn_;
};

TEST_F(WebRequestTest, GetDeliversStatusHeadersAndBodyOnTheMainThread) {
    const WebResponse response = Await(WebRequest::Get(server_.Url("/hello")).Send());
    EXPECT_EQ(response.result, WebRequestResult::Success);
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "hello body");
    // The server sent "X-Greeting": header names are looked up without regard to case.
    EXPECT_EQ(response.Header("x-greeting"), "hi");
    EXPECT_EQ(completedOn_, std::this_thread::get_id());
}

TEST_F(WebRequestTest, PostSendsBodyAndHeaders) {
    auto request = WebRequest::Post(server_.Url("/echo"), R"({"a":1})");
    request.SetHeader("X-Token", "abc");
    const WebResponse response = Await(request.Send());
    EXPECT_TRUE(response.IsSuccess());
    EXPECT_EQ(response.status, 201);
    EXPECT_EQ(response.body, R"({"a":1}|abc)");
}

TEST_F(WebRequestTest, ARequestWithoutABodyNamesNoContentType) {
    for (const HttpMethod method : {HttpMethod::Post, HttpMethod::Delete}) {
        // No body was set, so no type may be sent either, for both methods. The second request
        // shows that a type given with a body does arrive.
        EXPECT_EQ(Await(WebRequest(method, server_.Url("/type")).Send()).body, "[]");
        WebRequest withBody(method, server_.Url("/type"));
        withBody.SetBody("{}", "application/json");
        EXPECT_EQ(Await(withBody.Send()).body, "[application/json]{}");
    }
}

TEST_F(WebRequestTest, ErrorStatusIsAProtocolErrorWithItsBody) {
    const WebResponse response = Await(WebRequest::Get(server_.Url("/missing")).Send());
    // An answer did come, so the status and body are kept and only the result marks the failure.
    EXPECT_EQ(response.result, WebRequestResult::ProtocolError);
    EXPECT_EQ(response.status, 404);
    EXPECT_EQ(response.body, "no such thing");
    EXPECT_FALSE(response.IsSuccess());
}

TEST_F(WebRequestTest, TimeoutIsReportedAsAFailureNotAnEmptySuccess) {
    auto request = WebRequest::Get(server_.Url("/slow"));
    request.SetTimeoutMs(200);
    const WebResponse response = Await(request.Send());
    EXPECT_EQ(response.result, WebRequestResult::Timeout);
    EXPECT_FALSE(response.IsSuccess());
    EXPECT_FALSE(response.error.empty());
    EXPECT_TRUE(response.body.empty());
}

TEST_F(WebRequestTest, NothingListeningIsAConnectionError) {
    // A port that was free a moment ago and that nobody listens on.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed port asks the system for a free one, and getsockname then tells which it chose.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const int port = ntohs(address.sin_port);
    // The socket never listened and is now closed, so a connection to the port is refused.
    close(fd);
    const WebResponse response =
        Await(WebRequest::Get("http://127.0.0.1:" + std::to_string(port) + "/hello").Send());
    EXPECT_EQ(response.result, WebRequestResult::ConnectionError);
    // Zero, as no HTTP answer was received.
    EXPECT_EQ(response.status, 0);
}

TEST_F(WebRequestTest, MalformedAddressesAndInjectedHeadersAreRefusedWithoutSending) {
    // In turn: a scheme other than HTTP, no host, user details in the address, a port above 65535,
    // and a space in the path.
    for (const std::string url : {"ftp://127.0.0.1/x", "http://", "http://user:pw@127.0.0.1/",
                                  "http://h:99999/", "http://127.0.0.1/a b"}) {
        const WebResponse response = Await(WebRequest::Get(url).Send());
        EXPECT_EQ(response.result, WebRequestResult::ConnectionError) << url;
        EXPECT_EQ(response.error, "Malformed URL") << url;
    }
    auto request = WebRequest::Get(server_.Url("/hello"));
    // The line break would end this header and start a second one, so the whole request is
    // refused.
    request.SetHeader("X-Bad", "a\r\nX-Injected: 1");
    EXPECT_EQ(Await(request.Send()).error, "Invalid request header");
}

TEST_F(WebRequestTest, CancellingEndsTheTaskAtOnceAsCancelled) {
    Platform::Async::CancellationTokenSource source;
    auto task = WebRequest::Get(server_.Url("/slow")).Send(source.Token());
    RunFrame();
    const auto started = std::chrono::steady_clock::now();
    source.Cancel();
    // No frame runs after Cancel(), so the task must have ended inside that call.
    EXPECT_TRUE(task.IsCanceled());
    // Well under the server's 700 ms, which shows that cancelling does not wait for the answer.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(300));
}

}  // namespace
