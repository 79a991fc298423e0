// The installed share sheet, and the desktop's own: files in the data folder and the clipboard.
#include "platform/sdk/ShareSheet.h"

#include <cstdio>
#include <fstream>
#include <system_error>

#include <SDL.h>

#include "platform/engine/Application.h"
#include "platform/engine/base/Clock.h"
#include "platform/engine/base/Debug.h"
#include "platform/engine/base/Statics.h"

namespace wl {

namespace {

// Holds the process's one sheet, empty until Install or the first Current; being a function-local
// static, it exists whenever it is first asked for.
std::unique_ptr<ShareSheet>& Installed() {
    static std::unique_ptr<ShareSheet> sheet;
    return sheet;
}

StaticReset reset{[] { Installed().reset(); }};

// "2026-12-30_08-41-07": the share's moment in a file name that sorts and needs no quoting.
std::string Stamp() {
    const DateTime now = Clock::Now();
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d_%02d-%02d-%02d", now.Year(), now.Month(), now.Day(), now.Hour(),
                  now.Minute(), now.Second());
    return text;
}

}  // namespace

ShareSheet::~ShareSheet() = default;

// The reference lasts only until the next Install or reset, so fetch it anew instead of keeping
// it.
ShareSheet& ShareSheet::Current() {
    if (!Installed()) Installed() = std::make_unique<DesktopShareSheet>(Application::persistentDataPath());
    return *Installed();
}

// Destroys the previous sheet. Installing null makes the next Current create the desktop one.
void ShareSheet::Install(std::unique_ptr<ShareSheet> sheet) { Installed() = std::move(sheet); }

// Success depends on the text file alone; the picture and the clipboard are extras that do not
// change ok.
ShareResult DesktopShareSheet::Share(const std::string& title, const std::string& subject, const std::string& text,
                                     const std::filesystem::path& picture) {
    namespace fs = std::filesystem;
    ShareResult result;
    if (dataFolder_.empty()) {
        result.notice = "Sharing needs a data folder";
        return result;
    }
    const fs::path folder = dataFolder_ / kFolder;
    std::error_code ec;
    // A failure here is not tested, as it shows when the text file cannot be written.
    fs::create_directories(folder, ec);
    // A second share within the same second gets its own name.
    std::string name = "Share_" + Stamp();
    // If "Share_<stamp>.txt" exists, "_2" is tried, then "_3". The picture takes the same final
    // name.
    for (int n = 2; fs::exists(folder / (name + ".txt"), ec); ++n) name = "Share_" + Stamp() + "_" + std::to_string(n);
    {
        std::ofstream out(folder / (name + ".txt"), std::ios::binary | std::ios::trunc);
        out << title << "\n" << subject << "\n\n" << text << "\n";
        // Flushed before the test, so errors in buffered writes are seen too.
        out.flush();
        if (!out) {
            Debug::LogWarning("Share: could not write " + (folder / (name + ".txt")).string());
            result.notice = "Could not save the share in " + folder.string();
            return result;
        }
    }
    if (!picture.empty() && fs::is_regular_file(picture, ec))
        fs::copy_file(picture, folder / (name + ".png"), fs::copy_options::overwrite_existing, ec);
    // The clipboard is tried only with SDL's video running; SDL returns 0 on success, and the
    // notice mentions the clipboard only then.
    const bool copied = SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(text.c_str()) == 0;
    result.ok = true;
    result.notice = "Saved in " + folder.string() + (copied ? "\nThe text is on the clipboard" : "");
    return result;
}

}  // namespace wl
