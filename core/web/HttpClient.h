#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace NUX::CORE {

// How one GET ended.
struct HttpResult {
    long status = 0;                  // the server's status; 0 when no reply came
    std::vector<std::uint8_t> bytes;  // the body
    std::string error;                // why no reply came; empty when one did
    bool timedOut = false;

    bool Succeeded() const { return error.empty() && status >= 200 && status < 300; }
    // A transport failure: no connection, refused address, time-out.
    bool NetworkError() const { return !error.empty() || status == 0; }
    std::string Text() const { return std::string(bytes.begin(), bytes.end()); }
};

// What one GET may cost. Zero fields mean no limit of that kind (the client's
// own body cap still applies).
struct HttpOptions {
    double timeoutSeconds = 0;        // the whole transfer
    std::size_t maxBodyBytes = 0;     // a larger body fails the transfer
    long lowSpeedBytesPerSecond = 0;  // slower than this...
    long lowSpeedSeconds = 0;         // ...for this long fails it as timed out
};

// The non-blocking GET the web client runs on; the engine supplies it.
// Get() only starts a transfer; Poll(), once per frame, moves transfers on and
// runs the callbacks of those that ended, each exactly once. A callback may
// start new transfers. Destroying the client drops unfinished transfers
// without calling their callbacks.
class HttpClient {
  public:
    using Callback = std::function<void(const HttpResult&)>;

    virtual ~HttpClient() = default;
    virtual void Get(const std::string& url, const HttpOptions& options, Callback callback) = 0;
    virtual void Poll() = 0;
};

}  // namespace NUX::CORE
