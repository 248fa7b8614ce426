// A web server for tests of downloads.
#pragma once

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace Main {

/// Answers one request on the loopback interface with a file.
class OneFileServer {
public:
    // The port is left at zero, so the system picks a free one and `getsockname` reads it back for
    // `address`. Listening starts before the thread does, so a client that connects at once waits
    // in the queue.
    explicit OneFileServer(const std::filesystem::path& file) {
        sockaddr_in where{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof where;
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&where), size), 0);
        getsockname(listener, reinterpret_cast<sockaddr*>(&where), &size);
        listen(listener, 1);
        address = fmt::format("http://127.0.0.1:{}/", ntohs(where.sin_port));
        // Copies `file`, since the caller's path may be gone when the request comes.
        thread = std::thread([this, file] {
            const int peer = accept(listener, nullptr, nullptr);
            std::array<char, 4096> request{};
            recv(peer, request.data(), request.size(), 0);
            // No length is sent: the close below marks the end of the body.
            const auto reply = (std::ostringstream() << "HTTP/1.0 200 OK\r\n\r\n" << std::ifstream(file).rdbuf()).str();
            send(peer, reply.data(), reply.size(), MSG_NOSIGNAL);
            close(peer);
        });
    }
    ~OneFileServer() {
        // Wakes an `accept` that no client has answered, or `join` would hang.
        shutdown(listener, SHUT_RDWR);
        thread.join();
        close(listener);
    }

    std::string address;

private:
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    std::thread thread;
};

}  // namespace Main
