#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/web/HttpClient.h"

namespace NUX::CORE::testing {

// Answers each GET from a table keyed by the URL up to '?' (the whole URL
// for pictures); an unknown address is a network error. Replies arrive on
// the Poll after the request, like a real transfer.
class FakeHttpClient : public HttpClient {
  public:
    struct Log {
        std::vector<std::string> urls;
        std::vector<double> timeouts;
    };

    FakeHttpClient(std::map<std::string, HttpResult> replies, std::shared_ptr<Log> log)
        : replies_(std::move(replies)), log_(std::move(log)) {}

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

    void Get(const std::string& url, double timeoutSeconds, Callback callback) override {
        log_->urls.push_back(url);
        log_->timeouts.push_back(timeoutSeconds);
        auto it = replies_.find(url.substr(0, url.find('?')));
        queued_.push_back({it == replies_.end() ? Down() : it->second, std::move(callback)});
    }

    void Poll() override {
        auto ready = std::move(queued_);
        queued_.clear();
        for (auto& [result, callback] : ready) {
            callback(result);
        }
    }

  private:
    std::map<std::string, HttpResult> replies_;
    std::shared_ptr<Log> log_;
    std::vector<std::pair<HttpResult, Callback>> queued_;
};

}  // namespace NUX::CORE::testing
