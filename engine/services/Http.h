#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// One GET transfer as its owner sees it. Filled in by Http::Poll(); once
// IsDone() it never changes again.
class HttpRequest {
  public:
    const std::string& Url() const { return url_; }
    bool IsDone() const { return done_; }
    // The server's status code; 0 when no reply came (see Error()).
    long Status() const { return status_; }
    // The body received; complete only when IsDone().
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    std::string Text() const { return std::string(bytes_.begin(), bytes_.end()); }
    // Why the transfer failed (no connection, time-out, refused address, body
    // too large); empty when a reply arrived, whatever its status.
    const std::string& Error() const { return error_; }
    bool TimedOut() const { return timedOut_; }
    // Done, a reply arrived and its status is 2xx.
    bool Succeeded() const { return done_ && error_.empty() && status_ >= 200 && status_ < 300; }

  private:
    friend class Http;

    std::string url_;
    bool done_ = false;
    long status_ = 0;
    std::vector<std::uint8_t> bytes_;
    std::string error_;
    bool timedOut_ = false;
};

using HttpHandle = std::shared_ptr<const HttpRequest>;
using HttpCallback = std::function<void(const HttpRequest&)>;

// What one transfer may cost; zero fields set no limit of that kind.
struct HttpOptions {
    double timeoutSeconds = 0;        // the whole transfer
    std::size_t maxBodyBytes = 0;     // larger fails it; 0: the Http's cap (SetMaxBodyBytes)
    long lowSpeedBytesPerSecond = 0;  // slower than this...
    long lowSpeedSeconds = 0;         // ...for this long fails it as timed out
};

// HTTP GET on libcurl's multi interface, driven by the frame loop: Get()
// only starts a transfer; Poll(), called once per frame, moves every transfer
// on without blocking and runs the callbacks of those that finished. Only
// http and https addresses are fetched (redirects included). Destroying the
// Http abandons unfinished transfers without calling their callbacks.
class Http {
  public:
    Http();
    ~Http();
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    // Starts a GET within the options' limits. The callback runs inside a
    // later Poll(), once, when the transfer ends.
    HttpHandle Get(const std::string& url, const HttpOptions& options, HttpCallback callback = {});
    // The same with a time-out only; timeoutSeconds <= 0 means none.
    HttpHandle Get(const std::string& url, double timeoutSeconds, HttpCallback callback = {});

    // Stops a transfer that has not ended; its callback never runs. For an
    // owner that goes away before its replies (the web client on a shared Http).
    void Cancel(const HttpHandle& handle);

    // Advances all transfers; never waits for the network.
    void Poll();

    // Transfers started and not yet reported.
    std::size_t Pending() const { return transfers_.size() + refused_.size(); }

    // Largest body kept per transfer unless its options say less; a larger
    // one fails the transfer.
    void SetMaxBodyBytes(std::size_t bytes) { maxBodyBytes_ = bytes; }

  private:
    struct Transfer;
    struct MultiDeleter {
        void operator()(void* multi) const;
    };

    static std::size_t Receive(char* data, std::size_t size, std::size_t count, void* user);
    void Finish(Transfer& transfer, int code);

    std::unique_ptr<void, MultiDeleter> multi_;
    std::map<void*, std::unique_ptr<Transfer>> transfers_;
    std::vector<std::unique_ptr<Transfer>> refused_;
    std::size_t maxBodyBytes_ = 64 * 1024 * 1024;
};

}  // namespace engine
