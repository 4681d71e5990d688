#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace Quillmoor::Server::Testing {

// One HTTP answer as it came off the socket.
struct RawAnswer {
    int Status = 0;
    std::string Head;
    std::string Body;
};

// The answer says the server closes the connection after it.
bool SaysClose(const RawAnswer& answer);

// A connection to 127.0.0.1 spoken to byte by byte, for requests no well-behaved client would send.
class RawConnection {
public:
    explicit RawConnection(int port);
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    ~RawConnection();

    // False once the server has closed the connection.
    bool Send(std::string_view bytes);
    // Reads one answer (status line, headers, a Content-Length body); status 0 when none came within
    // `timeoutSeconds`.
    RawAnswer Receive(int timeoutSeconds = 30);
    // True once the server has closed the connection, within `timeout`; what it sent is dropped.
    bool WaitUntilClosed(std::chrono::milliseconds timeout);

private:
    int fd_ = -1;
    std::string buffered_;
};

// "METHOD TARGET HTTP/1.1" with a Host header, the given header lines and the body after them.
std::string RawRequest(const std::string& method, const std::string& target, const std::string& headers,
                       const std::string& body = {});

}  // namespace Quillmoor::Server::Testing
