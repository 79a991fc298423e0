// A share sheet that records what it was asked to share; apps count as installed when listed.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/sdk/ShareSheet.h"

namespace wltest {

class RecordingShareSheet final : public wl::ShareSheet {
public:
    struct Shared {
        std::string title, subject, text, picture;
    };
    std::vector<Shared>* shares;
    std::set<std::string> installed;

    explicit RecordingShareSheet(std::vector<Shared>* out, std::set<std::string> apps = {})
        : shares(out), installed(std::move(apps)) {}
    wl::ShareResult Share(const std::string& title, const std::string& subject, const std::string& text,
                          const std::filesystem::path& picture) override {
        shares->push_back({title, subject, text, picture.string()});
        return {true, ""};
    }
    bool IsAppInstalled(const std::string& packageName) override { return installed.count(packageName) > 0; }
};

}  // namespace wltest
