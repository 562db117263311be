/*
 * Answers HTTP requests from one background thread, so client code can be tested over a real
 * socket. The constructor listens before it starts the thread, so a client that connects at once
 * is queued, not refused. Serve accepts connections one at a time and passes them to Handle, which
 * reads the request head, records the target and sends the matching reply. Tests may read the
 * count and the targets while the thread runs, hence the atomic and the mutex.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine::testing {

// A tiny HTTP/1.1 server on 127.0.0.1 with an ephemeral port, for tests only.
// Each path has a canned reply, looked up by the whole request target first,
// then by the target without its query; a path marked silent accepts the
// connection and never answers. The server stops when destroyed or after
// `lifetime`.
class TestHttpServer {
  public:
    struct Reply {
        int status = 200;
        std::string body;
        // Whole header lines, each ending in "\r\n": the response adds just the blank line after
        // them.
        std::string extraHeaders;
        // When set, the status, body and headers are ignored.
        bool silent = false;

        static Reply Answer(int status, std::string body, std::string headers = {}) {
            Reply reply;
            reply.status = status;
            reply.body = std::move(body);
            reply.extraHeaders = std::move(headers);
            return reply;
        }
        static Reply Silent() {
            Reply reply;
            reply.silent = true;
            return reply;
        }
    };

    explicit TestHttpServer(std::map<std::string, Reply> routes,
                            std::chrono::seconds lifetime = std::chrono::seconds(20))
        : routes_(std::move(routes)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, which getsockname reads back below.
        address.sin_port = 0;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener_, 16) != 0) {
            std::perror("test server: no loopback port");
            std::abort();
        }
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        deadline_ = std::chrono::steady_clock::now() + lifetime;
        // Started last, because Serve reads the listener and the deadline as soon as it runs.
        thread_ = std::thread([this] { Serve(); });
    }

    ~TestHttpServer() {
        // The order matters: the thread uses listener_ and held_ until it is joined, so they are
        // closed after that.
        stop_ = true;
        thread_.join();
        for (int fd : held_) {
            ::close(fd);
        }
        ::close(listener_);
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int Requests() const { return requests_; }
    // The request targets (path and query) received so far, in order.
    std::vector<std::string> Targets() const {
        std::lock_guard lock(mutex_);
        return targets_;
    }

    // A port on 127.0.0.1 where nothing listens (bound, then closed).
    static int UnusedPort() {
        int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            std::perror("test server: no loopback port");
            std::abort();
        }
        socklen_t length = sizeof address;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        ::close(fd);
        return ntohs(address.sin_port);
    }

  private:
    void Serve() {
        while (!stop_ && std::chrono::steady_clock::now() < deadline_) {
            pollfd wait{listener_, POLLIN, 0};
            // The 10 ms limit makes the loop look at stop_ and the deadline again even when nobody
            // connects.
            if (::poll(&wait, 1, 10) <= 0) {
                continue;
            }
            int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client >= 0) {
                Handle(client);
            }
        }
    }

    void Handle(int client) {
        std::string request;
        char buffer[4096];
        // Reads up to the blank line that ends the headers and does not wait for a body. A client
        // that closes, or stays quiet for a second, ends the loop with what has arrived.
        while (request.find("\r\n\r\n") == std::string::npos) {
            pollfd wait{client, POLLIN, 0};
            if (::poll(&wait, 1, 1000) <= 0) {
                break;
            }
            ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
            if (got <= 0) {
                break;
            }
            request.append(buffer, static_cast<std::size_t>(got));
        }
        // "GET /a?x=1 HTTP/1.1" gives start 4 and path "/a?x=1". With no space in the request,
        // npos + 1 wraps to 0 and the whole text becomes the path.
        std::size_t start = request.find(' ') + 1;
        std::string path = request.substr(start, request.find(' ', start) - start);
        {
            std::lock_guard lock(mutex_);
            targets_.push_back(path);
        }
        // Raised after the target is stored, so a test that sees a count of n finds at least n
        // entries in Targets().
        ++requests_;
        auto route = routes_.find(path);
        if (route == routes_.end()) {
            // "/a?x=1" falls back to "/a". Without a '?' this repeats the same lookup and misses
            // again.
            route = routes_.find(path.substr(0, path.find('?')));
        }
        Reply reply = route != routes_.end() ? route->second : Reply::Answer(404, "not found");
        if (reply.silent) {
            held_.push_back(client);  // closed when the server stops
            return;
        }
        std::string response = "HTTP/1.1 " + std::to_string(reply.status) +
                               " Canned\r\nContent-Length: " + std::to_string(reply.body.size()) +
                               "\r\nConnection: close\r\n" + reply.extraHeaders + "\r\n" +
                               reply.body;
        std::size_t sent = 0;
        // send may take part of the data, so the rest is offered again. MSG_NOSIGNAL turns a
        // client that has gone into an error here instead of a SIGPIPE that would end the test
        // process.
        while (sent < response.size()) {
            ssize_t n =
                ::send(client, response.data() + sent, response.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) {
                break;
            }
            sent += static_cast<std::size_t>(n);
        }
        ::close(client);
    }

    std::map<std::string, Reply> routes_;
    int listener_ = -1;
    int port_ = 0;
    std::chrono::steady_clock::time_point deadline_;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::vector<int> held_;
    mutable std::mutex mutex_;
    std::vector<std::string> targets_;
    std::thread thread_;
};

}  // namespace engine::testing
