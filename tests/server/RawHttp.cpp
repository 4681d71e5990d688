#include "RawHttp.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

namespace Quillmoor::Server::Testing {

RawConnection::RawConnection(int port) {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd_ < 0 || ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ADD_FAILURE() << "cannot connect to port " << port;
    }
}

RawConnection::~RawConnection() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

bool RawConnection::Send(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) {
            return false;
        }
        bytes.remove_prefix(size_t(sent));
    }
    return true;
}

RawAnswer RawConnection::Receive(int timeoutSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    RawAnswer answer;
    size_t bodyLength = std::string::npos;
    for (;;) {
        const size_t headEnd = buffered_.find("\r\n\r\n");
        if (headEnd != std::string::npos && bodyLength == std::string::npos) {
            answer.Head = buffered_.substr(0, headEnd);
            answer.Status = std::atoi(answer.Head.c_str() + answer.Head.find(' ') + 1);
            std::string lower = answer.Head;
            for (char& c : lower) {
                c = char(std::tolower(static_cast<unsigned char>(c)));
            }
            const size_t length = lower.find("\r\ncontent-length:");
            bodyLength = length == std::string::npos ? 0 : size_t(std::atol(lower.c_str() + length + 17));
            buffered_.erase(0, headEnd + 4);
        }
        if (bodyLength != std::string::npos && buffered_.size() >= bodyLength) {
            answer.Body = buffered_.substr(0, bodyLength);
            buffered_.erase(0, bodyLength);
            return answer;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd ready{fd_, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&ready, 1, int(left.count())) <= 0) {
            return {};
        }
        char chunk[65536];
        const ssize_t got = ::recv(fd_, chunk, sizeof chunk, 0);
        if (got <= 0) {
            return {};
        }
        buffered_.append(chunk, size_t(got));
    }
}

bool SaysClose(const RawAnswer& answer) {
    std::string head = answer.Head;
    for (char& c : head) {
        c = char(std::tolower(static_cast<unsigned char>(c)));
    }
    return head.find("\r\nconnection: close") != std::string::npos;
}

bool RawConnection::WaitUntilClosed(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd ready{fd_, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&ready, 1, int(left.count())) <= 0) {
            return false;
        }
        char chunk[65536];
        if (::recv(fd_, chunk, sizeof chunk, 0) <= 0) {
            return true;
        }
    }
}

std::string RawRequest(const std::string& method, const std::string& target, const std::string& headers,
                       const std::string& body) {
    return method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers + "\r\n" + body;
}

}  // namespace Quillmoor::Server::Testing
