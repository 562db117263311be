#pragma once

#include "core/web/HttpClient.h"
#include "engine/services/Http.h"

namespace NUX::TARVIO {

// The web client's HTTP on the engine's libcurl transfers.
class EngineHttpClient : public NUX::CORE::HttpClient {
  public:
    void Get(const std::string& url, double timeoutSeconds, Callback callback) override;
    void Poll() override { http_.Poll(); }

  private:
    engine::Http http_;
};

}  // namespace NUX::TARVIO
