#pragma once

#include <vector>

#include "core/web/HttpClient.h"
#include "engine/services/Http.h"

namespace NUX::TARVIO {

// The web client's HTTP on the runtime's engine::Http, which the runtime's
// poller moves on every frame; this adapter polls nothing itself. Transfers
// still running when it goes are cancelled, so no reply reaches a client that
// is gone. The Http must outlive it.
class EngineHttpClient : public NUX::CORE::HttpClient {
  public:
    explicit EngineHttpClient(engine::Http& http) : http_(http) {}
    ~EngineHttpClient() override;
    EngineHttpClient(const EngineHttpClient&) = delete;
    EngineHttpClient& operator=(const EngineHttpClient&) = delete;

    void Get(const std::string& url, const NUX::CORE::HttpOptions& options,
             Callback callback) override;
    // The runtime's poller does it.
    void Poll() override {}

  private:
    engine::Http& http_;
    std::vector<engine::HttpHandle> started_;
};

}  // namespace NUX::TARVIO
