#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/web/HttpClient.h"

namespace NUX::CORE::testing {

// Answers each GET from a table keyed by the URL up to '?' (the whole URL
// for pictures); an unknown address is a network error. Replies arrive on
// the Poll after the request, like a real transfer. Addresses put on hold
// get no answer until Release().
class FakeHttpClient : public HttpClient {
  public:
    struct Log {
        std::vector<std::string> urls;
        std::vector<HttpOptions> options;
        // Requests started and not yet answered.
        int running = 0;
        int mostRunning = 0;
    };

    FakeHttpClient(std::map<std::string, HttpResult> replies, std::shared_ptr<Log> log,
                   std::set<std::string> held = {})
        : replies_(std::move(replies)), log_(std::move(log)), held_(std::move(held)) {}

    static HttpResult Ok(std::string body, long status = 200) {
        HttpResult r;
        r.status = status;
        r.bytes.assign(body.begin(), body.end());
        return r;
    }
    static HttpResult Down() {
        HttpResult r;
        r.error = "connection refused";
        return r;
    }

    void Get(const std::string& url, const HttpOptions& options, Callback callback) override {
        log_->urls.push_back(url);
        log_->options.push_back(options);
        log_->mostRunning = std::max(log_->mostRunning, ++log_->running);
        const std::string key = url.substr(0, url.find('?'));
        auto it = replies_.find(key);
        HttpResult result = it == replies_.end() ? Down() : it->second;
        (held_.count(key) ? waiting_ : queued_).push_back({result, std::move(callback)});
    }

    void Poll() override {
        auto ready = std::move(queued_);
        queued_.clear();
        for (auto& [result, callback] : ready) {
            --log_->running;
            callback(result);
        }
    }

    // Answers every held request on the next Poll, and holds nothing more.
    void Release() {
        held_.clear();
        for (auto& entry : waiting_) {
            queued_.push_back(std::move(entry));
        }
        waiting_.clear();
    }

  private:
    std::map<std::string, HttpResult> replies_;
    std::shared_ptr<Log> log_;
    std::set<std::string> held_;
    std::vector<std::pair<HttpResult, Callback>> queued_;
    std::vector<std::pair<HttpResult, Callback>> waiting_;
};

}  // namespace NUX::CORE::testing
