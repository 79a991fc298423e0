// Makes a file one the game may not open, for the length of a scope: its mode bits cleared and, when the tests
// run as root (whom mode bits do not stop), the process's effective user switched to "nobody" meanwhile.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

namespace wltest {

class NoAccess {
public:
    // folders: the folders on the way, opened to everyone so only the file itself is refused.
    NoAccess(const std::filesystem::path& file, std::vector<std::filesystem::path> folders) : file_(file) {
        namespace fs = std::filesystem;
        for (const auto& folder : folders) fs::permissions(folder, fs::perms::all, fs::perm_options::add);
        fs::permissions(file, fs::perms::none);
        if (::geteuid() == 0 && ::seteuid(65534) == 0) switched_ = true;
    }
    ~NoAccess() {
        if (switched_) (void)::seteuid(0);
        std::filesystem::permissions(file_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
    NoAccess(const NoAccess&) = delete;
    NoAccess& operator=(const NoAccess&) = delete;

private:
    std::filesystem::path file_;
    bool switched_ = false;
};

}  // namespace wltest
