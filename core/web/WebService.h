#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Event.h"
#include "core/web/HttpClient.h"
#include "core/web/Picture.h"

namespace NUX::CORE {

// Client of the app-information web service: signed request URLs, the
// app-information and promotion-list requests, and the promoted pictures with
// their cache in the data folder. Requests run on the installed HttpClient and
// complete inside Poll(), once per frame, on the caller's thread.
//
// Codes given to request callbacks: -1 no reply (network error, time-out, no
// service configured), -2 a reply that was refused (unreadable, not Result 1
// and Code 1, no Data, or another token), the reply's Code on success.
class WebService {
  public:
    using RequestCallback = std::function<void(const std::string& result, bool success, int code)>;
    using DownloadCallback =
        std::function<void(const PicturePtr& picture, bool success, const std::string& tag)>;

    static constexpr std::string_view PROMOTE_SAVE_FOLDER = "promote-res";
    static constexpr double kRequestTimeoutSeconds = 3;

    WebService() = default;
    virtual ~WebService() = default;
    WebService(const WebService&) = delete;
    WebService& operator=(const WebService&) = delete;

    Event<> onInitializedDone;
    Event<> onAppInfoFail;
    Event<> onAppInfoDone;
    Event<> onLoadConfigPromoteListDone;
    Event<const std::string&> onResourcePromoteReady;

    // Set when the hosting object is gone for good; no new host is made then.
    static inline bool applicationIsQuitting = false;

    const std::string& Token() const { return _token; }
    void SetToken(std::string token) { _token = std::move(token); }

    // Reads the device information, then raises onInitializedDone.
    void Initialize();

    void GetAppInfo(RequestCallback callback, const std::string& gameName, const std::string& dev);
    void GetPromoteList(RequestCallback callback, const std::string& gameName,
                        const std::string& dev);
    // Fetches a picture (http/https only, no time-out).
    void DownloadImage(DownloadCallback callback, const std::string& url, const std::string& tag);

    // Completion handlers.
    void onAppInfo(const std::string& result, bool success, int code);
    void onPromoteList(const std::string& result, bool success, int code);
    void onDownloadImageDone(const PicturePtr& text, bool success, const std::string& tag);

    // Request URL pieces. Values put into the URL are percent-escaped; the
    // signature is computed on the raw values.
    static std::string createAPIName(std::string_view format, const std::vector<std::string>& vars);
    std::string createSign(const std::vector<std::string>& vars) const;
    std::string createAPIRequire(const std::string& sign) const;
    std::string createRequestLink(std::string_view apiName,
                                  const std::vector<std::string>& vars) const;
    // Starts a GET for the URL; the callback runs from a later Poll().
    void createAPI(const std::string& requestLink, double timeoutSeconds,
                   HttpClient::Callback callback);

    // --- Host wiring ---
    void SetHttpClient(std::unique_ptr<HttpClient> client) { http_ = std::move(client); }
    // The persistent data folder; the picture cache is its "promote-res"
    // folder. With none set, pictures are not cached.
    void SetDataFolder(std::filesystem::path folder) { dataFolder_ = std::move(folder); }
    std::filesystem::path PromoteFolder() const;
    // The time-out of the two service requests (3 seconds by default).
    void SetRequestTimeoutSeconds(double seconds) { requestTimeout_ = seconds; }
    // Moves requests on and runs the callbacks of those that ended.
    void Poll();

  private:
    void HandleAppInfo(const HttpResult& reply, const RequestCallback& callback);
    void HandlePromoteList(const HttpResult& reply, const RequestCallback& callback);
    void HandlePicture(const HttpResult& reply, const DownloadCallback& callback,
                       const std::string& tag);

    std::string _token;
    std::filesystem::path dataFolder_;
    double requestTimeout_ = kRequestTimeoutSeconds;
    // Outcomes known when a request is asked for, reported from the next Poll
    // like any other completion.
    std::vector<std::function<void()>> deferred_;
    // Last member: destroyed first, dropping transfers whose callbacks point here.
    std::unique_ptr<HttpClient> http_;
};

}  // namespace NUX::CORE
