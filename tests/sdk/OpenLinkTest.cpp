// Open-link: which links open, what they map to, and that refused ones never reach the launcher.
#include <gtest/gtest.h>

#include "platform/engine/base/Debug.h"
#include "platform/engine/base/Statics.h"
#include "platform/sdk/OpenLink.h"

using wl::OpenLink;

TEST(OpenLinkTest, MapsStoreLinksAndRefusesEverythingElse) {
    struct Case {
        const char* link;
        const char* expected;  // nullptr: refused
    };
    const Case cases[] = {
        {"https://wordloom.example/privacy", "https://wordloom.example/privacy"},
        {"http://wordloom.example", "http://wordloom.example"},
        {"market://details?id=com.wordloom.game", "https://play.google.com/store/apps/details?id=com.wordloom.game"},
        {"amzn://apps/android?p=com.wordloom.game", "https://www.amazon.com/gp/mas/dl/android?p=com.wordloom.game"},
        {"market://details?id=com.x;rm -rf", nullptr},
        {"file:///etc/passwd", nullptr},
        {"javascript:alert(1)", nullptr},
        {"https://a.example/x y", nullptr},
        {"https://a.example/\n--flag", nullptr},
        {"-https://a.example", nullptr},
        {"https://", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        auto web = OpenLink::ToWebUrl(c.link);
        if (c.expected)
            EXPECT_EQ(web.value_or("<refused>"), c.expected) << c.link;
        else
            EXPECT_FALSE(web.has_value()) << c.link;
    }
}

TEST(OpenLinkTest, OnlyAcceptedLinksReachTheLauncher) {
    wl::Debug::SetConsoleEnabled(false);
    std::vector<std::string> launched;
    OpenLink::SetLauncher([&](const std::string& url) {
        launched.push_back(url);
        return true;
    });
    EXPECT_TRUE(OpenLink::Open("https://wordloom.example/faq"));
    EXPECT_FALSE(OpenLink::Open("ftp://wordloom.example"));
    EXPECT_EQ(launched, (std::vector<std::string>{"https://wordloom.example/faq"}));
    wl::ResetAllStatics();
}
