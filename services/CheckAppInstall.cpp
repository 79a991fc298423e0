/*
 * Asks the platform's share sheet whether the Android package of Facebook or Twitter is present,
 * and supplies the market links to their store pages; a lookup that throws is answered with false.
 */
#include "services/CheckAppInstall.h"

#include "platform/sdk/ShareSheet.h"

bool CheckAppInstall::isFBInstall() { return CheckAppInstallation("com.facebook.katana"); }
bool CheckAppInstall::isTwitterInstall() { return CheckAppInstallation("com.twitter.android"); }
std::string CheckAppInstall::GetFBDownloadPath() { return "market://details?id=com.facebook.katana"; }
std::string CheckAppInstall::GetTwitterDownloadPath() { return "market://details?id=com.twitter.android"; }

bool CheckAppInstall::CheckAppInstallation(const std::string& packageName) {
    try {
        return wl::ShareSheet::Current().IsAppInstalled(packageName);
    } catch (...) {
        return false;
    }
}
