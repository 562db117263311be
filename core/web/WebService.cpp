/*
 * Runs the exchange with the web service: an accepted app-info reply supplies the token, the token
 * goes into the promotion-list request, and an accepted list fills PromoteDic, whose pictures then
 * come from the disk cache or the network. Links are built by createRequestLink and sent through
 * createAPI; Poll must be called regularly, since it moves transfers on and runs deferred
 * failures. Late results are recognised by two counters, httpGeneration_ for a replaced client and
 * listGeneration_ for a replaced list. Pictures wait in one queue, and each transfer that ends
 * starts the next.
 */
#include "core/web/WebService.h"

#include <charconv>

#include "core/web/FileUtils.h"
#include "core/web/ReplyRecords.h"
#include "core/web/SafeFileName.h"
#include "core/web/UrlEscape.h"
#include "core/web/WebConfig.h"
#include "core/web/WebServiceName.h"
#include "core/web/WebUtils.h"

namespace NUX::CORE {

namespace {

// Plain decimal, never an exponent, as short as the float allows ("12.5").
std::string FloatText(float value) {
    char buffer[64];
    auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return error == std::errc{} ? std::string(buffer, end) : "0";
}

std::vector<std::string> Escaped(const std::vector<std::string>& vars) {
    std::vector<std::string> out;
    out.reserve(vars.size());
    for (const std::string& v : vars) {
        out.push_back(EscapeUrlValue(v));
    }
    return out;
}

void Call(const WebService::RequestCallback& callback, const std::string& text, bool ok, int code) {
    if (callback) {
        callback(text, ok, code);
    }
}

}  // namespace

void WebService::Initialize() {
    WebConfig::Instance().InitPhoneInfos();
    onInitializedDone();
}

// Fills numbered places: "a={0}&b={1}" with x and y gives "a=x&b=y". Inserted text is not scanned
// again, so a value that holds "{1}" stays as it is. A brace without a valid index, such as "{7}"
// with two values, is copied literally.
std::string WebService::createAPIName(std::string_view format,
                                      const std::vector<std::string>& vars) {
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{') {
            const std::size_t close = format.find('}', i);
            std::size_t index = 0;
            if (close != std::string_view::npos) {
                auto [end, error] =
                    std::from_chars(format.data() + i + 1, format.data() + close, index);
                // The number must reach right up to the closing brace: "{1x}" parses as 1 but
                // stops early, so it is not a placeholder.
                if (error == std::errc{} && end == format.data() + close && index < vars.size()) {
                    out += vars[index];
                    // The loop's own increment then steps past the brace.
                    i = close;
                    continue;
                }
            }
        }
        out += format[i];
    }
    return out;
}

// Joins the values in the order given, with no separator, then platform, game version, device
// identifier and token. For "Game" and "Dev" with platform 0 and game version 3 the text starts
// "GameDev03".
std::string WebService::createSign(const std::vector<std::string>& vars) const {
    const WebConfig& config = WebConfig::Instance();
    std::string sign;
    for (const std::string& v : vars) {
        sign += v;
    }
    sign += std::to_string(config.Platform());
    sign += std::to_string(config.VersionGame());
    sign += config.DevideID();
    sign += _token;
    return sign;
}

std::string WebService::createAPIRequire(const std::string& sign) const {
    const WebConfig& config = WebConfig::Instance();
    return createAPIName(
        WebServiceName::APIRequireFormat,
        {EscapeUrlValue(config.Partner()), std::to_string(config.Platform()),
         std::to_string(config.VersionCode()), std::to_string(config.VersionGame()),
         EscapeUrlValue(config.BuildID()), EscapeUrlValue(config.DevideID()),
         EscapeUrlValue(_token), EscapeUrlValue(config.Lang()), EscapeUrlValue(sign),
         FloatText(config.SecondsSinceStart())});
}

std::string WebService::createRequestLink(std::string_view apiName,
                                          const std::vector<std::string>& vars) const {
    // The sign is made from the raw values while the link carries the escaped ones, so both must
    // come from the same vars in the same order.
    const std::string sign = WebUtils::MD5String(createSign(vars));
    return WebConfig::Instance().WsAPI() + createAPIName(apiName, Escaped(vars)) +
           createAPIRequire(sign);
}

void WebService::createAPI(const std::string& requestLink, const HttpOptions& options,
                           HttpClient::Callback callback) {
    // An empty base URL (the default build) leaves a link without a scheme:
    // it fails here, and nothing leaves the machine.
    if (!http_ || !IsWebLink(requestLink)) {
        // The failure is queued for a later Poll rather than reported inside this call.
        // StartQueuedPictures depends on that: its callback calls it again, which would otherwise
        // re-enter its loop.
        HttpResult failed;
        failed.error = http_ ? "not an http(s) address" : "no HTTP client";
        deferred_.push_back([callback = std::move(callback), failed] { callback(failed); });
        return;
    }
    http_->Get(requestLink, options, std::move(callback));
}

HttpOptions WebService::RequestOptions(std::size_t maxBodyBytes) const {
    HttpOptions options;
    options.timeoutSeconds = requestTimeout_;
    options.maxBodyBytes = maxBodyBytes;
    return options;
}

// Destroying the old client drops its transfers without callbacks, so their slots are freed here
// by hand. The generation must change before the queue is started, because each new transfer
// captures it.
void WebService::SetHttpClient(std::unique_ptr<HttpClient> client) {
    http_ = std::move(client);
    picturesRunning_ = 0;
    ++httpGeneration_;
    StartQueuedPictures();
}

std::filesystem::path WebService::PromoteFolder() const {
    if (dataFolder_.empty()) {
        return {};
    }
    return dataFolder_ / PROMOTE_SAVE_FOLDER;
}

void WebService::Poll() {
    // Taken out first: a callback may ask for another request.
    std::vector<std::function<void()>> ready = std::move(deferred_);
    // A moved-from vector has no promised content, so it is emptied before callbacks add to it.
    // What they add waits for the next Poll.
    deferred_.clear();
    for (auto& run : ready) {
        run();
    }
    pictureWork_.Poll();
    if (http_) {
        http_->Poll();
    }
}

void WebService::WaitForPictures() {
    pictureWork_.WaitIdle();
}

void WebService::GetAppInfo(RequestCallback callback, const std::string& gameName,
                            const std::string& dev) {
    createAPI(createRequestLink(WebServiceName::GetAppInfo, {gameName, dev}),
              RequestOptions(kMaxAppInfoBytes),
              [this, callback = std::move(callback)](const HttpResult& reply) {
                  HandleAppInfo(reply, callback);
              });
}

void WebService::HandleAppInfo(const HttpResult& reply, const RequestCallback& callback) {
    // An oversized body counts as no reply whether or not the client cut it off.
    if (reply.NetworkError() || reply.bytes.size() > kMaxAppInfoBytes) {
        // Code -1 stands for no usable reply and -2 for a reply that was refused; onAppInfo tells
        // them apart.
        Call(callback, "", false, -1);
        return;
    }
    // A reply with an error status such as 404 also gets here, and its body decides.
    const std::string text = reply.Text();
    auto info = ParseAppInfo(text);
    if (info && info->Result == 1 && info->Code == 1 && info->Data) {
        // Stored before the list is requested: the sign and the link both read it, and
        // HandlePromoteList compares the list's token with it.
        _token = info->Token;
        Call(callback, text, true, info->Code);
        GetPromoteList([this](const std::string& result, bool success,
                              int code) { onPromoteList(result, success, code); },
                       info->GameName, info->DevName);
        return;
    }
    onAppInfoFail();
    Call(callback, text, false, -2);
}

void WebService::GetPromoteList(RequestCallback callback, const std::string& gameName,
                                const std::string& dev) {
    createAPI(createRequestLink(WebServiceName::GetPromoteList, {gameName, dev}),
              RequestOptions(kMaxPromoteListBytes),
              [this, callback = std::move(callback)](const HttpResult& reply) {
                  HandlePromoteList(reply, callback);
              });
}

void WebService::HandlePromoteList(const HttpResult& reply, const RequestCallback& callback) {
    if (reply.NetworkError() || reply.bytes.size() > kMaxPromoteListBytes) {
        Call(callback, "", false, -1);
        return;
    }
    const std::string text = reply.Text();
    auto list = ParsePromoteList(text);
    // The token must equal the current one, so a list that belongs to another token is refused and
    // the list already held stays.
    if (!list || list->Result != 1 || list->Code != 1 || !list->Data || list->Token != _token) {
        Call(callback, text, false, -2);
        return;
    }
    PromoteDictionary& dic = WebConfig::Instance().PromoteDic;
    dic.Clear();
    for (JSONPromoteItem& item : list->Data->Items) {
        // Copied first: Set takes the name by reference and the item by value, so moving the item
        // would empty its own GameName before Set used it. When a name comes twice, the later item
        // takes the earlier one's place.
        std::string name = item.GameName;
        dic.Set(name, std::move(item));
    }
    Call(callback, text, true, list->Code);
}

void WebService::onAppInfo(const std::string&, bool, int code) {
    // Code -1 also counts as done; for -2, HandleAppInfo has already called onAppInfoFail.
    if (code != -2) {
        onAppInfoDone();
    }
}

void WebService::onPromoteList(const std::string&, bool success, int) {
    // A refused list left the old one in place; its pictures were already
    // asked for when it was accepted.
    if (!success) {
        return;
    }
    onLoadConfigPromoteListDone();
    // Pictures still waiting for an older list are not wanted any more.
    std::erase_if(pictureQueue_, [](const QueuedPicture& queued) { return queued.forList; });
    // The cache checks posted below carry this number, and their results are ignored once a newer
    // list has raised it.
    const std::uint64_t list = ++listGeneration_;
    const std::filesystem::path folder = PromoteFolder();
    std::size_t considered = 0;
    for (auto& [name, item] : WebConfig::Instance().PromoteDic) {
        // Counts the entries looked at, not the downloads started. With a limit of 3, the fourth
        // entry finds considered at 3 and ends the loop.
        if (considered++ == kMaxPicturesPerList) {
            break;
        }
        if (item.ImageData) {
            continue;
        }
        // With no folder or no usable file name the cache is passed over and the picture is
        // fetched directly.
        if (folder.empty() || !IsSafeCacheName(name)) {
            QueueListPicture(item.LinkImage, name);
            continue;
        }
        // The cached copy is read and decoded on the worker; a download
        // follows only when there is none or it does not decode.
        auto checked = std::make_shared<PicturePtr>();
        // The worker step gets its own copies of the path and decoder and touches no member. Its
        // result reaches the second step through checked, which both hold.
        pictureWork_.Post(
            [file = folder / (name + ".png"), decoder = pictureDecoder_, checked] {
                *checked = Decoded(FileUtils::LoadImage(file), decoder, false);
            },
            [this, list, tag = name, link = item.LinkImage, checked] {
                PicturePtr cached = std::move(*checked);
                // Looked up again by name, because a pointer kept since the job was posted would
                // dangle after the dictionary was cleared.
                JSONPromoteItem* entry = WebConfig::Instance().PromoteDic.Find(tag);
                if (list != listGeneration_ || entry == nullptr || entry->ImageData) {
                    return;  // another list came, or the picture is there already
                }
                if (!cached) {
                    QueueListPicture(link, tag);
                    StartQueuedPictures();
                    return;
                }
                entry->ImageData = std::move(cached);
                onResourcePromoteReady(tag);
            });
    }
    StartQueuedPictures();
}

// Marked as a list picture, so a newer list can drop it while it waits, and asked for without
// pixels, since it is only kept and cached.
void WebService::QueueListPicture(const std::string& url, const std::string& tag) {
    pictureQueue_.push_back({url, tag,
                             [this](const PicturePtr& picture, bool ok, const std::string& t) {
                                 onDownloadImageDone(picture, ok, t);
                             },
                             true, false});
}

// Not marked as a list picture, so a new promotion list leaves it in the queue.
void WebService::DownloadImage(DownloadCallback callback, const std::string& url,
                               const std::string& tag) {
    // The asker shows the picture: it gets the pixels, decoded off its thread.
    pictureQueue_.push_back({url, tag, std::move(callback), false, true});
    StartQueuedPictures();
}

void WebService::StartQueuedPictures() {
    HttpOptions options;
    options.timeoutSeconds = pictureTimeout_;
    options.maxBodyBytes = Picture::kMaxBytes;
    options.lowSpeedBytesPerSecond = kPictureLowSpeedBytesPerSecond;
    options.lowSpeedSeconds = kPictureLowSpeedSeconds;
    while (picturesRunning_ < kMaxPictureDownloads && !pictureQueue_.empty()) {
        QueuedPicture next = std::move(pictureQueue_.front());
        pictureQueue_.pop_front();
        // Counted before the request is made and given back when the transfer ends, so decoding
        // does not hold up a download slot.
        ++picturesRunning_;
        createAPI(
            next.url, options,
            [this, callback = std::move(next.callback), tag = std::move(next.tag),
             pixels = next.keepPixels, generation = httpGeneration_](const HttpResult& reply) {
                // A failure deferred before the client was replaced can still arrive after the
                // count was reset to 0. Lowering the count for it would let one transfer too many
                // run.
                if (generation == httpGeneration_) {
                    --picturesRunning_;
                }
                HandlePicture(reply, callback, tag, pixels);
                StartQueuedPictures();
            });
    }
}

// Without a decoder the picture passes through as it is, with rgba still empty even when pixels
// were wanted. With one, a picture that fails to decode becomes nullptr.
PicturePtr WebService::Decoded(PicturePtr picture, const PictureDecoder& decoder, bool keepPixels) {
    if (!picture || !decoder) {
        return picture;
    }
    std::vector<std::uint8_t> pixels;
    if (!decoder(*picture, keepPixels ? &pixels : nullptr)) {
        return nullptr;
    }
    if (!keepPixels) {
        return picture;
    }
    // The shared picture is const, so the pixels go into a copy.
    auto shown = std::make_shared<Picture>(*picture);
    shown->rgba = std::move(pixels);
    return shown;
}

void WebService::HandlePicture(const HttpResult& reply, const DownloadCallback& callback,
                               const std::string& tag, bool keepPixels) {
    // The header and size limits are checked before any job is posted, so a decoder is never
    // handed a picture beyond them. A failure here is reported at once, without the worker.
    PicturePtr picture = reply.Succeeded() ? Picture::FromPng(reply.bytes) : nullptr;
    if (!picture) {
        if (callback) {
            callback(nullptr, false, tag);
        }
        return;
    }
    // Decoded on the worker, never in the frame's poll: a picture may be
    // built to take seconds.
    auto checked = std::make_shared<PicturePtr>();
    pictureWork_.Post([picture, decoder = pictureDecoder_, keepPixels,
                       checked] { *checked = Decoded(picture, decoder, keepPixels); },
                      [callback, tag, checked] {
                          PicturePtr decoded = std::move(*checked);
                          if (callback) {
                              callback(decoded, decoded != nullptr, tag);
                          }
                      });
}

void WebService::onDownloadImageDone(const PicturePtr& text, bool success, const std::string& tag) {
    // The list may have been replaced while the picture was on its way.
    JSONPromoteItem* item = WebConfig::Instance().PromoteDic.Find(tag);
    if (!item) {
        return;
    }
    if (!success || !text) {
        // A failed download also clears a picture the entry already had.
        item->ImageData = nullptr;
        return;
    }
    item->ImageData = text;
    const std::filesystem::path folder = PromoteFolder();
    if (!folder.empty() && IsSafeCacheName(tag)) {
        const std::filesystem::path file = folder / (tag + ".png");
        FileUtils::SaveImage(file, text);
        // Trimmed after the write and with the new file exempt, so a picture is not removed by its
        // own arrival.
        FileUtils::TrimCache(folder, kMaxCacheBytes, file);
    }
    // Reported even when the cache was skipped or could not be written, since the picture in
    // memory is enough to show.
    onResourcePromoteReady(tag);
}

}  // namespace NUX::CORE
