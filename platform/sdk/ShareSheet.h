// The platform's share sheet and its app look-up: share a title, subject and text (with a picture when there is
// one), and ask whether an app is installed by its package name.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace wl {

// What a share did, in words a player can read ("Saved to ...; the text is on the clipboard").
struct ShareResult {
    bool ok = false;
    std::string notice;
};

// One sheet per process, installed by the app (tests install scripted ones). Main thread only.
class ShareSheet {
public:
    virtual ~ShareSheet();
    virtual ShareResult Share(const std::string& title, const std::string& subject, const std::string& text,
                              const std::filesystem::path& picture) = 0;
    virtual bool IsAppInstalled(const std::string& packageName) = 0;

    // The installed sheet; with none installed, the desktop sheet on the data folder.
    static ShareSheet& Current();
    static void Install(std::unique_ptr<ShareSheet> sheet);
};

// The desktop's sheet: it saves the picture and the text into the "Shared" folder of the data folder (both under
// one time-stamped name), copies the text to the clipboard and says where. No app counts as installed.
class DesktopShareSheet final : public ShareSheet {
public:
    static constexpr const char* kFolder = "Shared";
    explicit DesktopShareSheet(std::filesystem::path dataFolder) : dataFolder_(std::move(dataFolder)) {}
    ShareResult Share(const std::string& title, const std::string& subject, const std::string& text,
                      const std::filesystem::path& picture) override;
    bool IsAppInstalled(const std::string&) override { return false; }

private:
    std::filesystem::path dataFolder_;
};

}  // namespace wl
