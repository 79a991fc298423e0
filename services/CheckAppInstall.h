// CheckAppInstall: whether a social network's app is installed, and the store page to get it from.
#pragma once

#include <string>

class CheckAppInstall {
public:
    static bool isFBInstall();
    static bool isTwitterInstall();
    static std::string GetFBDownloadPath();
    static std::string GetTwitterDownloadPath();
    // Any error on the way counts as not installed.
    static bool CheckAppInstallation(const std::string& packageName);
};
