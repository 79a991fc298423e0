// The test store as the game meets it: the sheet's Buy and Cancel through real taps, the ledger written before
// a purchase is reported, `--billing fail`, an order cut short between payment and report raised again at the
// next start, and consumes that only ever take orders already reported.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/render/HeadlessBackend.h"
#include "platform/sdk/LocalBilling.h"
#include "platform/ui/EventSystem.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Player.h"

using namespace wl;

namespace {

class LocalBillingTest : public wltest::EngineTest {
protected:
    LocalBillingTest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "wl-billing-XXXXXX").string();
        if (char* made = ::mkdtemp(pattern.data())) dir = made;
    }
    void SetUp() override {
        SceneManager::RegisterScene("Shop", [] { GameObject::Create("EventSystem")->AddComponent<EventSystem>(); });
        SceneManager::LoadScene("Shop");
        world.Step();
    }
    void TearDown() override {
        EngineTest::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // A store on the folder, as the app starts one, with every event it raises written down.
    LocalBilling& Start(bool failEveryPurchase = false) {
        auto owned = std::make_unique<LocalBilling>(
            LocalBillingSettings{dir, failEveryPurchase, {{"coins.small", "Small Pile", "$0.99"}}});
        LocalBilling& b = *owned;
        Billing::Install(std::move(owned));
        succeeded.clear();
        failed.clear();
        consumed.clear();
        connections.clear();
        connections.push_back(b.onPurchaseSucceeded.Subscribe([this](const BillingPurchase& p) { succeeded.push_back(p); }));
        connections.push_back(b.onPurchaseFailed.Subscribe([this](const std::string&, int code) { failed.push_back(code); }));
        connections.push_back(b.onConsumeSucceeded.Subscribe([this](const BillingPurchase& p) { consumed.push_back(p.orderId); }));
        b.Initialise("");
        world.Step();
        world.Step();
        return b;
    }
    std::string LedgerOnDisk() const {
        std::ifstream in(dir / LocalBilling::kLedgerFolder / LocalBilling::kLedgerFile);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void Press(const char* button) {
        GameObject* go = GameObject::Find(button);
        ASSERT_NE(go, nullptr) << button;
        wltest::Tap(world, go);
    }

    std::filesystem::path dir;
    std::vector<BillingPurchase> succeeded;
    std::vector<int> failed;
    std::vector<std::string> consumed;
    std::vector<Connection> connections;
};

TEST_F(LocalBillingTest, BuyIsRecordedBeforeItIsReportedAndCancelChargesNothing) {
    LocalBilling& store = Start();
    store.PurchaseProduct("coins.small");
    world.Step();
    ASSERT_TRUE(store.SheetShown());
    Press(LocalBilling::kCancelButtonName);
    world.Step();
    EXPECT_FALSE(store.SheetShown());
    EXPECT_EQ(failed, std::vector<int>{Billing::kUserCancelled});
    EXPECT_TRUE(store.Orders().empty());

    store.PurchaseProduct("coins.small");
    world.Step();
    Press(LocalBilling::kBuyButtonName);
    // Paid and on the disk, not yet reported (the report comes a frame later).
    ASSERT_EQ(store.Orders().size(), 1u);
    const std::string orderId = store.Orders()[0].purchase.orderId;
    EXPECT_NE(LedgerOnDisk().find(orderId), std::string::npos);
    world.Step();
    ASSERT_EQ(succeeded.size(), 1u);
    EXPECT_EQ(succeeded[0].orderId, orderId);
    EXPECT_EQ(succeeded[0].productId, "coins.small");
    EXPECT_NE(succeeded[0].receipt.find(orderId), std::string::npos);

    // An unknown product fails as unknown; a second purchase while the sheet shows fails.
    store.PurchaseProduct("coins.none");
    store.PurchaseProduct("coins.small");
    store.PurchaseProduct("coins.small");
    world.Step();
    EXPECT_EQ(failed, (std::vector<int>{Billing::kUserCancelled, Billing::kItemUnknown, Billing::kError}));
}

TEST_F(LocalBillingTest, FailModeFailsEveryPurchaseWithoutASheet) {
    LocalBilling& store = Start(true);
    store.PurchaseProduct("coins.small");
    world.Step();
    EXPECT_FALSE(store.SheetShown());
    EXPECT_EQ(failed, std::vector<int>{Billing::kUnavailable});
    EXPECT_TRUE(succeeded.empty());
    EXPECT_TRUE(store.Orders().empty());
}

TEST_F(LocalBillingTest, AnOrderCutShortIsRaisedAgainAtTheNextStartUntilConsumed) {
    {
        LocalBilling& store = Start();
        store.stopAfterPayment = true;  // the process dies between payment and report
        store.PurchaseProduct("coins.small");
        world.Step();
        Press(LocalBilling::kBuyButtonName);
        world.Step();
        EXPECT_TRUE(succeeded.empty());
        // Not reported, so a consume leaves it alone.
        store.ConsumeProduct("coins.small");
        world.Step();
        EXPECT_TRUE(consumed.empty());
    }
    world.Reset();
    SetUp();
    std::string orderId;
    {
        LocalBilling& store = Start();
        ASSERT_EQ(succeeded.size(), 1u) << "the paid order comes again after the start";
        orderId = succeeded[0].orderId;
        // The next start before the consume: raised once more (the game knows it granted it).
        store.ConsumeProduct("coins.small");
        world.Step();
        EXPECT_EQ(consumed, std::vector<std::string>{orderId});
        EXPECT_EQ(store.Orders().at(0).state, "consumed");
    }
    world.Reset();
    SetUp();
    Start();
    EXPECT_TRUE(succeeded.empty()) << "a consumed order never comes again";
}

}  // namespace
