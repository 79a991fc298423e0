// The link opener: any text may arrive from the configuration or a store catalogue. What it agrees to open is a
// web address with a host and no spaces or control characters, and it is handed over as it is, never run.
#include <optional>

#include "fuzz/FuzzSupport.h"
#include "platform/sdk/OpenLink.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool once = [] {
        wlfuzz::Scratch();  // console off
        return true;
    }();
    (void)once;
    const std::string link(wlfuzz::Text(data, size));
    std::optional<std::string> web = wl::OpenLink::ToWebUrl(link);

    std::optional<std::string> launched;
    wl::OpenLink::SetLauncher([&](const std::string& url) {
        launched = url;
        return true;
    });
    const bool opened = wl::OpenLink::Open(link);
    WL_FUZZ_CHECK(opened == web.has_value() && launched == web, "Open starts exactly what ToWebUrl agrees to");
    if (!web) return 0;

    const std::string& url = *web;
    std::string lower;
    for (char c : url) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    WL_FUZZ_CHECK(lower.rfind("https://", 0) == 0 || lower.rfind("http://", 0) == 0, "a web scheme");
    for (char c : url) WL_FUZZ_CHECK(static_cast<unsigned char>(c) > 0x20 && c != 0x7f, "no space or control character");
    const std::size_t hostStart = url.find("://") + 3;
    WL_FUZZ_CHECK(hostStart < url.size() && url[hostStart] != '/' && url[hostStart] != '?' && url[hostStart] != '#',
                  "a host follows the scheme");
    return 0;
}
