#pragma once

#include <string_view>

namespace NUX::CORE {

// Request templates of the web service; {n} is the n-th argument.
struct WebServiceName {
    static constexpr std::string_view APIRequireFormat =
        "&Partner={0}&Platform={1}&VersionCode={2}&VersionName={3}&IdentifyID={4}&DevideID={5}"
        "&Token={6}&Lang={7}&Sign={8}&Time={9}";
    static constexpr std::string_view GetAppInfo = "AppInfo?GameName={0}&DevName={1}";
    static constexpr std::string_view GetPromoteList = "PromoteList?GameName={0}&DevName={1}";
};

}  // namespace NUX::CORE
