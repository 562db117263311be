#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "core/WorkerThread.h"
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

    // Largest replies taken, a larger one fails the request like a network
    // error (-1). The app information is a wrapper of some 200 bytes; a
    // promotion item takes about 250, so the list's cap holds a thousand.
    static constexpr std::size_t kMaxAppInfoBytes = 64u << 10;
    static constexpr std::size_t kMaxPromoteListBytes = 256u << 10;

    // Pictures: only the first kMaxPicturesPerList entries of a list get
    // one; at most kMaxPictureDownloads run at once and the rest wait in
    // order; each gives up after kPictureTimeoutSeconds, or sooner when it
    // gets less than kPictureLowSpeedBytesPerSecond for kPictureLowSpeedSeconds.
    // Bodies are capped at Picture::kMaxBytes.
    static constexpr std::size_t kMaxPicturesPerList = 32;
    static constexpr std::size_t kMaxPictureDownloads = 4;
    static constexpr double kPictureTimeoutSeconds = 30;
    static constexpr long kPictureLowSpeedBytesPerSecond = 1024;
    static constexpr long kPictureLowSpeedSeconds = 10;
    // The cache folder keeps one full list's pictures at their largest.
    static constexpr std::uintmax_t kMaxCacheBytes = kMaxPicturesPerList * Picture::kMaxBytes;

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
    // Fetches a picture (http/https only), queued behind the downloads
    // already running (see kMaxPictureDownloads); the callback runs once,
    // from a later Poll(), with nullptr on failure or for a picture that
    // does not decode or is beyond Picture's limits. The picture comes with
    // its pixels (Picture::rgba) when a decoder is set, decoded off the
    // caller's thread, so that it can be shown at once.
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
    void createAPI(const std::string& requestLink, const HttpOptions& options,
                   HttpClient::Callback callback);

    // --- Host wiring ---
    // Replacing the client drops its transfers, pictures on their way included.
    void SetHttpClient(std::unique_ptr<HttpClient> client);
    // The persistent data folder; the picture cache is its "promote-res"
    // folder. With none set, pictures are not cached.
    void SetDataFolder(std::filesystem::path folder) { dataFolder_ = std::move(folder); }
    std::filesystem::path PromoteFolder() const;
    // The time-out of the two service requests (3 seconds by default).
    void SetRequestTimeoutSeconds(double seconds) { requestTimeout_ = seconds; }
    // The time-out of one picture download (kPictureTimeoutSeconds by default).
    void SetPictureTimeoutSeconds(double seconds) { pictureTimeout_ = seconds; }
    // Decodes a picture whole; false when it does not decode to the size its
    // header gives. When `pixels` is given it leaves the picture's RGBA
    // pixels there. It runs on the service's worker thread, never the
    // caller's (a picture may be built to take seconds to decode), so it
    // may touch nothing but its arguments. With none set, pictures are
    // checked up to their header. Cached pictures are read and decoded on
    // the worker too: an entry gets its ImageData, and onResourcePromoteReady
    // is raised, when the check is done.
    using PictureDecoder = std::function<bool(const Picture&, std::vector<std::uint8_t>* pixels)>;
    void SetPictureDecoder(PictureDecoder decoder) { pictureDecoder_ = std::move(decoder); }
    // Moves requests on and runs the callbacks of those that ended, picture
    // checks included.
    void Poll();
    // Blocks until every picture check asked for has been done, so that the
    // next Poll() reports them all (tests).
    void WaitForPictures();
    // Callbacks wait for the next Poll: ready ones, or picture checks under
    // way on the worker, whose outcome a later Poll reports.
    bool HasReadyCallbacks() const { return !deferred_.empty() || pictureWork_.Pending() > 0; }

  private:
    struct QueuedPicture {
        std::string url;
        std::string tag;
        DownloadCallback callback;
        bool forList = false;     // asked for by onPromoteList
        bool keepPixels = false;  // asked for by DownloadImage, to be shown
    };

    void HandleAppInfo(const HttpResult& reply, const RequestCallback& callback);
    void HandlePromoteList(const HttpResult& reply, const RequestCallback& callback);
    void HandlePicture(const HttpResult& reply, const DownloadCallback& callback,
                       const std::string& tag, bool keepPixels);
    void QueueListPicture(const std::string& url, const std::string& tag);
    void StartQueuedPictures();
    // The picture if it passes the decoder (with its pixels when asked);
    // nullptr otherwise. Runs on the worker.
    static PicturePtr Decoded(PicturePtr picture, const PictureDecoder& decoder, bool keepPixels);
    HttpOptions RequestOptions(std::size_t maxBodyBytes) const;

    std::string _token;
    std::filesystem::path dataFolder_;
    double requestTimeout_ = kRequestTimeoutSeconds;
    double pictureTimeout_ = kPictureTimeoutSeconds;
    PictureDecoder pictureDecoder_;
    std::deque<QueuedPicture> pictureQueue_;
    std::size_t picturesRunning_ = 0;
    // Counts client changes, so that a picture of a dropped client is not
    // counted off the new one's.
    std::uint64_t httpGeneration_ = 0;
    // Counts accepted lists, so that a cache check for an older one is dropped.
    std::uint64_t listGeneration_ = 0;
    // Outcomes known when a request is asked for, reported from the next Poll
    // like any other completion.
    std::vector<std::function<void()>> deferred_;
    // Decodes pictures off the caller's thread; its pending callbacks point
    // here and die with it.
    WorkerThread pictureWork_;
    // Last member: destroyed first, dropping transfers whose callbacks point here.
    std::unique_ptr<HttpClient> http_;
};

}  // namespace NUX::CORE
