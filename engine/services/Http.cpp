/*
 * Runs HTTP GETs on one curl multi handle without blocking the caller. Get() sets up an easy
 * handle and files its Transfer in transfers_, or in refused_ when it could not start; Poll()
 * reports the refused ones, lets curl move the rest on, and passes each finished one through
 * Finish() to its callback. Receive() is called by curl in between and appends body bytes up to
 * the cap. The caller's handle shares the HttpRequest, so the result outlives the Transfer.
 * Nothing advances unless Poll() is called repeatedly.
 */
#include "engine/services/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "engine/services/BuildInfo.h"

namespace engine {
namespace {

void InitCurlOnce() {
    // curl's global setup has to precede its other calls and should run once per process, however
    // many Http objects are made.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};

}  // namespace

// Everything one transfer needs while curl works on it. curl holds raw pointers to this object and
// to errorText, so it lives on the heap and must not go before its easy handle has left the multi
// handle.
struct Http::Transfer {
    std::unique_ptr<CURL, EasyDeleter> easy;
    std::shared_ptr<HttpRequest> request;
    HttpCallback callback;
    std::size_t maxBodyBytes = 0;
    // Set by Receive() so that Finish() can tell the size cap from any other write error.
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};
};

void Http::MultiDeleter::operator()(void* multi) const {
    curl_multi_cleanup(static_cast<CURLM*>(multi));
}

Http::Http() {
    InitCurlOnce();
    multi_.reset(curl_multi_init());
}

Http::~Http() {
    // Each easy handle leaves the multi handle before either is cleaned up, as curl requires. If
    // multi_ is null the loop has nothing to do, because Get() files a transfer here only after
    // adding it to a multi handle.
    auto* multi = static_cast<CURLM*>(multi_.get());
    for (auto& [easy, transfer] : transfers_) {
        curl_multi_remove_handle(multi, static_cast<CURL*>(easy));
    }
    transfers_.clear();
}

std::size_t Http::Receive(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    std::size_t length = size * count;
    std::vector<std::uint8_t>& bytes = transfer->request->bytes_;
    // Compares with the room left instead of adding, which cannot wrap because the body never
    // exceeds the cap. With a cap of 100 and 80 bytes held, a piece of 30 is over the 20 left and
    // is refused whole.
    if (length > transfer->maxBodyBytes - bytes.size()) {
        transfer->tooLarge = true;
        return 0;  // makes curl stop with a write error
    }
    bytes.insert(bytes.end(), data, data + length);
    return length;
}

HttpHandle Http::Get(const std::string& url, double timeoutSeconds, HttpCallback callback) {
    // The other limits stay 0, so the body cap is the one set on this Http.
    HttpOptions options;
    options.timeoutSeconds = timeoutSeconds;
    return Get(url, options, std::move(callback));
}

HttpHandle Http::Get(const std::string& url, const HttpOptions& options, HttpCallback callback) {
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::make_shared<HttpRequest>();
    transfer->request->url_ = url;
    transfer->callback = std::move(callback);
    // Options can lower the cap but not raise it: with 64 MiB set here, a request for 100 MiB gets
    // 64 and one for 1 MiB gets 1. The value is fixed now; a later SetMaxBodyBytes() does not
    // reach this transfer.
    transfer->maxBodyBytes =
        options.maxBodyBytes > 0 ? std::min(options.maxBodyBytes, maxBodyBytes_) : maxBodyBytes_;
    HttpHandle handle = transfer->request;

    transfer->easy.reset(curl_easy_init());
    CURL* easy = transfer->easy.get();
    bool ok = multi_ != nullptr && easy != nullptr;
    if (ok) {
        static const std::string agent = "tarvio/" + std::string(build::kAppVersion);
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        // Only the web; a redirect cannot lead to file:// or other schemes.
        ok = curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK &&
             curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK;
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        // No signals: the time-out must not rely on SIGALRM in a threaded game.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_USERAGENT, agent.c_str());
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Http::Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
        // A declared length over the cap is refused before the body comes.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                         static_cast<curl_off_t>(transfer->maxBodyBytes));
        const double timeout = options.timeoutSeconds;
        // Zero, negative, infinite and NaN values all leave the transfer without a time-out.
        if (timeout > 0 && std::isfinite(timeout)) {
            // The upper bound keeps the product within a 64-bit long. The lower bound matters
            // because curl reads 0 as no time-out: 0.0002 s is 0.2 ms, rounds to 0 and becomes 1.
            long milliseconds = std::max(1L, std::lround(std::min(timeout, 1e9) * 1000.0));
            curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, milliseconds);
        }
        if (options.lowSpeedBytesPerSecond > 0 && options.lowSpeedSeconds > 0) {
            curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, options.lowSpeedBytesPerSecond);
            curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, options.lowSpeedSeconds);
        }
    }
    if (ok) {
        ok = curl_multi_add_handle(static_cast<CURLM*>(multi_.get()), easy) == CURLM_OK;
    }
    if (!ok) {
        // Reported from the next Poll(), like every other outcome.
        transfer->request->error_ = "cannot start a transfer for " + url;
        refused_.push_back(std::move(transfer));
        return handle;
    }
    // Keyed by the easy handle, which is what curl names in its completion messages.
    transfers_.emplace(easy, std::move(transfer));
    return handle;
}

void Http::Cancel(const HttpHandle& handle) {
    if (!handle) {
        return;
    }
    // Matching is by request identity. A handle already reported is in neither container, so
    // cancelling it does nothing.
    std::erase_if(refused_,
                  [&](const std::unique_ptr<Transfer>& t) { return t->request == handle; });
    for (auto it = transfers_.begin(); it != transfers_.end(); ++it) {
        if (it->second->request == handle) {
            // Erasing the entry destroys the easy handle, so it has to leave the multi handle
            // first.
            curl_multi_remove_handle(static_cast<CURLM*>(multi_.get()),
                                     static_cast<CURL*>(it->first));
            transfers_.erase(it);
            return;
        }
    }
}

void Http::Finish(Transfer& transfer, int code) {
    HttpRequest& request = *transfer.request;
    if (code != CURLE_OK) {
        // A body that outgrew the cap on arrival ends as a write error, a declared length over it
        // as CURLE_FILESIZE_EXCEEDED; both get the same message.
        if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            request.error_ =
                "reply body larger than " + std::to_string(transfer.maxBodyBytes) + " bytes";
        } else if (transfer.errorText[0] != '\0') {
            request.error_ = transfer.errorText;
        } else {
            request.error_ = curl_easy_strerror(static_cast<CURLcode>(code));
        }
        request.timedOut_ = code == CURLE_OPERATION_TIMEDOUT;
        // A partial body is dropped, so a failed request holds no bytes.
        request.bytes_.clear();
    }
    if (transfer.easy != nullptr) {
        long status = 0;
        curl_easy_getinfo(transfer.easy.get(), CURLINFO_RESPONSE_CODE, &status);
        // A failure after the headers still reports 0. A 404 is no failure to curl here: it keeps
        // its status and an empty error.
        request.status_ = code == CURLE_OK ? status : 0;
    }
    request.done_ = true;
}

void Http::Poll() {
    // Failures found while starting; taken out first so a callback may call Get().
    std::vector<std::unique_ptr<Transfer>> refused = std::move(refused_);
    refused_.clear();
    for (auto& transfer : refused) {
        transfer->request->done_ = true;
        if (transfer->callback) {
            transfer->callback(*transfer->request);
        }
    }
    if (multi_ == nullptr || transfers_.empty()) {
        return;
    }
    auto* multi = static_cast<CURLM*>(multi_.get());
    int running = 0;
    curl_multi_perform(multi, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        // Both values are copied out now, since the message is no longer valid once the handle is
        // removed below.
        CURL* easy = message->easy_handle;
        CURLcode code = message->data.result;
        auto it = transfers_.find(easy);
        if (it == transfers_.end()) {
            continue;
        }
        // Taken out of the map before the callback runs, so the callback may call Get() or
        // Cancel() freely and Pending() no longer counts this one. The Transfer itself goes at the
        // end of this pass.
        std::unique_ptr<Transfer> transfer = std::move(it->second);
        transfers_.erase(it);
        curl_multi_remove_handle(multi, easy);
        Finish(*transfer, code);
        if (transfer->callback) {
            transfer->callback(*transfer->request);
        }
    }
}

}  // namespace engine
