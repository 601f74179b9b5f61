#include <filesystem>
#include <fstream>
#include <set>

#include <gmock/gmock.h>

#include "frame/data/Settlement.h"

namespace {

/// The flows of shops to which the catalogue gives nothing to sell, which no player can reach: the shop's test holds
/// the catalogue to that (ShopTest.NothingIsSoldForGemsOrRisingCoins).
const std::set<std::string> Unsold{"gems-shop", "rising-coins-shop"};

/// The flows that the files of the pays campaign say they play, on their lines "# flows: NAME...".
std::set<std::string> PlayedByTheCampaign() {
    std::set<std::string> played;
    for (const auto& entry : std::filesystem::directory_iterator(TEST_SOURCE_DIR "/campaigns/pays-flows")) {
        std::ifstream file(entry.path());
        for (std::string line; std::getline(file, line);) {
            if (!line.starts_with("# flows:")) continue;
            std::istringstream names(line.substr(8));
            for (std::string name; names >> name;) played.insert(name);
        }
    }
    return played;
}

// A flow that pays is struck at every step by the pays campaign only if one of its files plays it: one declared in
// the code and played by none fails here, and so does a file that names a flow that is no more.
TEST(PayingFlowsTest, EveryFlowThatTheGameDeclaresIsPlayedByThePaysCampaign) {
    const std::vector<std::string> declared = PayingFlow::Declared();
    const std::set<std::string> played = PlayedByTheCampaign();
    ASSERT_FALSE(declared.empty());
    for (const std::string& flow : declared) {
        EXPECT_TRUE(played.contains(flow) || Unsold.contains(flow))
            << flow << " is played by no file of tests/campaigns/pays-flows";
    }
    for (const std::string& flow : played) {
        EXPECT_THAT(declared, testing::Contains(flow)) << flow << " is declared nowhere in the game";
    }
}

}  // namespace
