#include <fstream>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/Door.h"
#include "engine/storage/StoredValues.h"
#include "harness/SimulatedGame.h"
#include "harness/Trace.h"
#include "meta/statistics/StatisticsManager.h"
#include "phone/screen/PhoneScreen.h"
#include "phone/services/StoreLedger.h"
#include "shop/ShopManager.h"
#include "shop/items/ShopItem.h"

namespace fs = std::filesystem;

// A player with sixty coin packs granted and acknowledged, whose store has lost its acknowledgements and hands all
// sixty over again at the start, as after a crash of its own; and the book of orders, which alone says that they have
// paid, damaged in one of the ways that a disk, a tool or the player leave it.
namespace {

constexpr int Paid = 60;
constexpr int Coins = 1000;
constexpr const char* CoinPack = "org.floefling.game.iap.coins_stack";
constexpr const char* Heading = "Orders granted and acknowledged, one a line\n";

std::string Order(int number) {
    return fmt::format("purchase-1767268800-{}", number);
}

/// The book as the game writes it, of the first `count` orders.
std::string Book(int count) {
    std::string text = Heading;
    for (int number = 1; number <= count; ++number) text += Order(number) + "\n";
    return text + fmt::format("end {}\n", count);
}

/// What is at a name: nothing, a text, or something that is no file of the game's.
struct Copy {
    enum Kind { Missing, Text, Link, Fifo, Folder } kind = Text;
    std::string text;
    /// Bytes after the text, made only as the file is, since a large string made at the start moves where later
    /// allocations of the process go.
    std::size_t padding = 0;
};

Copy Whole(int count) {
    return {Copy::Text, Book(count)};
}

/// A plan's free trial, granted before the first `count` orders, which the save does not count as paid.
Copy WithTrial(int count) {
    std::string text = Book(count);
    text.insert(std::string_view(Heading).size(), "trial-1767000000-1\n");
    return {Copy::Text, text.substr(0, text.rfind("end ")) + fmt::format("end {}\n", count + 1)};
}

struct Damage {
    const char* name;
    Copy file;
    Copy previous;
    int waiting;      ///< Orders that the readable copies lack, which must wait in the store.
    int granted = 0;  ///< What the save counts as granted, if it does.
};

void PrintTo(const Damage& damage, std::ostream* stream) {
    *stream << damage.name;
}

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

Copy Both(std::string text) {
    return {Copy::Text, std::move(text)};
}

const Damage Damages[] = {
    {"BothWhole", Whole(Paid), Whole(Paid), 0},
    {"CutShort", Both(Book(Paid).substr(0, Book(Paid).size() / 2)), Both(Book(Paid).substr(0, 300)), Paid},
    {"CountWrong", Both(Replaced(Book(Paid), "end 60", "end 61")), Both(Replaced(Book(Paid), "end 60", "end 59")),
     Paid},
    {"Crlf", Both(Replaced(Book(Paid), "\n", "\r\n")), Both(Replaced(Book(Paid), "\n", "\r\n")), Paid},
    {"TrailingSpace", Both(Replaced(Book(Paid), "-7\n", "-7 \n")), Both(Replaced(Book(Paid), "-7\n", "-7 \n")), Paid},
    {"ByteOrderMark", Both("\xef\xbb\xbf" + Book(Paid)), Both("\xef\xbb\xbf" + Book(Paid)), Paid},
    {"Garbage", Both("\x01\x7f\xfe garbage\n"), Both(std::string(512, '\xa5')), Paid},
    {"Empty", Both(""), Both(""), Paid},
    {"Deleted", {Copy::Missing}, {Copy::Missing}, Paid},
    {"Link", {Copy::Link, Book(Paid)}, {Copy::Link, Book(Paid)}, Paid},
    {"Fifo", {Copy::Fifo}, {Copy::Fifo}, Paid},
    {"Folder", {Copy::Folder}, {Copy::Folder}, Paid},
    {"OverAMebibyte", {Copy::Text, Book(Paid), 1 << 20}, {Copy::Text, Book(Paid), 1 << 20}, Paid},
    // The copy lacks the last write.
    {"FileAloneDamaged", Both("garbage"), Whole(Paid - 1), 1},
    {"FileAloneDeleted", {Copy::Missing}, Whole(Paid - 1), 1},
    {"CopyNewerThanTheFile", Whole(30), Whole(Paid - 1), 1},
    // The book holds one more order than the save counts as paid: what it counts as granted tells the loss.
    {"FileAloneDeletedBesideATrial", {Copy::Missing}, WithTrial(Paid - 1), 1, Paid + 1},
};

class PlayerWithSixtyOrders : public testing::Test {
protected:
    void Put(const fs::path& path, const Copy& copy) const {
        switch (copy.kind) {
            case Copy::Missing: break;
            case Copy::Text:
                std::ofstream(path, std::ios::binary) << copy.text << std::string(copy.padding, 'x');
                break;
            case Copy::Link:
                std::ofstream(elsewhere.Path() / path.filename(), std::ios::binary) << copy.text;
                fs::create_symlink(elsewhere.Path() / path.filename(), path);
                break;
            case Copy::Fifo: ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); break;
            case Copy::Folder: fs::create_directory(path); break;
        }
    }

    void Prepare(const Copy& file, const Copy& previous, int granted = 0) const {
        StoredValues values = {{"coins_count", Coins},
                               {"total_purchases_count", Paid},
                               {"is_gdpr_passed", 1},
                               {"is_story_shown", 1},
                               {"is_throw_tutorial_shown", 1},
                               {"is_first_tutorial_phase_complete", 1},
                               {"is_second_tutorial_phase_complete", 1},
                               {"is_third_tutorial_phase_complete", 1},
                               {"is_first_use_booster_complete", 1},
                               {"is_first_launch_subscription", 0}};
        if (granted > 0) values.emplace("granted_orders_count", granted);
        std::ofstream(folder.Path() / "prefs.json") << FormatStoredValues(values);
        std::string pending;
        for (int number = 1; number <= Paid; ++number) {
            pending += fmt::format(R"({}{{"orderID": "{}", "productID": "{}"}})", number > 1 ? ", " : "", Order(number),
                                   CoinPack);
        }
        std::ofstream(folder.Path() / "phone-purchases.json")
            << fmt::format(R"({{"owned": [], "orders": [], "pending": [{}], "purchaseCount": {}}})", pending, Paid);
        Put(folder.Path() / "orders.txt", file);
        Put(folder.Path() / "orders.previous.txt", previous);
    }

    /// Launches on the folder, and waits until the store has handed every order over, at the menu.
    void Start() {
        game.emplace(SimulatedGame::Conditions{.options = {.userFolder = folder.Path()}});
        PhoneScreen::OnToast.Add([this](const std::string& text) { toasts.push_back(text); });
        game->Until("state MainMenu");
        game->Wait(5);
        EXPECT_EQ(StatisticsManager::Coins(), Coins);
    }

    /// Whether a coin pack, bought from the store if it lets the player tap Buy, was paid.
    bool BuyAPack(bool isCharged) {
        std::optional<bool> isBought;
        ShopManager::Buy(ShopManager::FindItem("coins_stack"), CurrencyType::Real,
                         [&](const PurchaseResult& result) { isBought = result->IsSuccessful(); });
        if (isCharged) game->Tap("Buy");
        EXPECT_TRUE(game->RunUntil([&] { return isBought.has_value(); }));
        return isBought.value_or(false);
    }

    TemporaryFolder folder;
    TemporaryFolder elsewhere;
    std::vector<std::string> toasts;
    std::optional<SimulatedGame> game;
};

class DamagedOrderBookTest : public PlayerWithSixtyOrders, public testing::WithParamInterface<Damage> {
protected:
    void SetUp() override { Prepare(GetParam().file, GetParam().previous, GetParam().granted); }
};

// Whatever the copies of the book hold, an order that none of them that can be read holds may have paid: it is
// neither paid again nor acknowledged, so it waits in the store, and the player is told once what happened.
TEST_P(DamagedOrderBookTest, NoOrderPaysAgainAndTheRestWaitInTheStore) {
    Start();
    EXPECT_EQ(StatisticsManager::TotalPurchaseCount(), Paid);
    EXPECT_EQ(StoreLedger::Load().Pending().size(), std::size_t(GetParam().waiting));
    const auto isAboutWaiting = testing::HasSubstr("cannot tell whether it was given already");
    if (GetParam().waiting > 0) {
        EXPECT_THAT(toasts, testing::Contains(isAboutWaiting).Times(1));
    } else {
        EXPECT_THAT(toasts, testing::Not(testing::Contains(isAboutWaiting)));
    }

    // What the player buys now is known to be new: it pays, and its order is written down.
    EXPECT_TRUE(BuyAPack(true));
    EXPECT_GT(StatisticsManager::Coins(), Coins);
    EXPECT_EQ(StatisticsManager::TotalPurchaseCount(), Paid + 1);
    EXPECT_EQ(StoreLedger::Load().Pending().size(), std::size_t(GetParam().waiting));
    EXPECT_THAT(AtomicFile::Read(folder.Path() / "orders.txt").value_or(""),
                testing::HasSubstr(fmt::format("-{}\n", Paid + 1)));
}

INSTANTIATE_TEST_SUITE_P(, DamagedOrderBookTest, testing::ValuesIn(Damages));

// A book that the system will not let the game read is kept as it is, and nothing is written in its place; so
// nothing that the store hands over pays, and no purchase is begun, in words that say why.
TEST_F(PlayerWithSixtyOrders, ABookThatCannotBeReadPaysNothingAndChargesNothing) {
    Prepare(Whole(Paid), Whole(Paid));
    Door::SetStrike(
        {.at = 1, .isFromThenOn = true, .fault = Door::Fault::Denied, .countsReads = true, .only = "orders"});
    Start();
    EXPECT_EQ(StoreLedger::Load().Pending().size(), std::size_t(Paid));

    const int asked = Trace::Count("QvStoreManagerPurchaseProduct");
    EXPECT_FALSE(BuyAPack(false));
    EXPECT_EQ(Trace::Count("QvStoreManagerPurchaseProduct"), asked);
    EXPECT_THAT(toasts, testing::ElementsAre(testing::HasSubstr("cannot read its record of purchases to tell whether"),
                                             testing::HasSubstr("cannot read its record of purchases, so none was")));
    Door::ClearStrike();
}

// An upgrade from a save that kept its orders under a key of its own, killed as its book was to take the file's
// place: the next start goes on from the whole temporary, and the key leaves the save only once the file holds them.
TEST(OrderBookTest, AnUpgradeCutOffAtItsRenameFinishesBeforeTheOldListGoes) {
    constexpr int Orders = 1207;
    TemporaryFolder folder;
    std::vector<std::string> orders;
    for (int number = 1; number <= Orders; ++number) orders.push_back(Order(number));
    std::ofstream(folder.Path() / "prefs.json")
        << FormatStoredValues({{"acknowledged_orders", fmt::format("{}", fmt::join(orders, " "))},
                               {"is_gdpr_passed", 1},
                               {"is_story_shown", 1},
                               {"is_first_launch_subscription", 0}});
    std::ofstream(folder.Path() / "orders.txt.tmp") << Book(Orders);
    {
        SimulatedGame game({.options = {.userFolder = folder.Path()}});
        game.Until("state MainMenu");
        game.Quit();
    }
    // Compared whole, though not printed whole.
    const std::string book = AtomicFile::Read(folder.Path() / "orders.txt").value_or("missing");
    EXPECT_TRUE(book == Book(Orders)) << book.substr(0, 200);
    EXPECT_FALSE(ParseStoredValues(AtomicFile::Read(folder.Path() / "prefs.json").value())
                     .value()
                     .contains("acknowledged_orders"));
}

}  // namespace
