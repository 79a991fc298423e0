/*
 * Opens the share sheet with a fixed invitation, the app link and a screenshot path, then reports
 * the share to the main menu. The report follows as soon as the sheet call returns, and it needs a
 * live main menu; elsewhere only a warning is logged. Awake keeps the first instance and rejects
 * later ones.
 */
#include "services/SocialManager.h"

#include "core/Constants.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/base/Debug.h"
#include "platform/sdk/ShareSheet.h"
#include "ui/MainMenuScript.h"
#include "ui/Toast.h"

void SocialManager::Awake() {
    if (instance && instance.Get() != this) {
        wl::Destroy(gameObject());
        return;
    }
    instance = this;
    if (!gameObject()->transform()->parent()) wl::DontDestroyOnLoad(gameObject());
}

void SocialManager::OnDestroy() {
    // A rejected copy is destroyed as well and must not clear the reference to the first.
    if (instance.Get() == this) instance = nullptr;
}

std::string SocialManager::ShareAppLink() const { return Constants::ANDROID_SHARE_LINK(); }

void SocialManager::OnShareBtnClick(int /*index*/) {
    // Only the path is put together here; nothing in this class takes the picture.
    const std::string screenshot = wl::Application::persistentDataPath() + "/Screenshot.png";
    wl::Debug::Log("Screenshot location=" + screenshot);
    const wl::ShareResult result = wl::ShareSheet::Current().Share(
        "I Love This Game", "LetsPlay", "I love this game. Let's play togather. " + ShareAppLink(), screenshot);
    if (!result.notice.empty())
        if (Toast* toast = Toast::current()) toast->Show(result.notice, 2.5f);
    // The sheet's own outcome is not awaited: every share counts as a generic one that succeeded.
    if (MainMenuScript::Instance)
        MainMenuScript::Instance->ShareCallBack("sucess", "other");
    else
        wl::Debug::LogWarning("GT>> Shared away from the main menu: no share reward");
}
