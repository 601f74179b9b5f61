#include "drive/Command.h"
#include "engine/host/UserSettings.h"
#include "frame/data/AsyncOperationExtension.h"
#include "frame/render/textures/TextureCache.h"
#include "services/adverts/Advertising.h"
#include "services/rating/HTTPRequestManager.h"
#include "services/rating/HTTPRequestsManager.h"
#include "support/LoopbackServer.h"

namespace {

// The game carries clients that nothing of it calls yet: the rating server's two, the advert revenue and pictures
// from the web. A script asks in the game's place, in the running game, and the trace says what each client made of
// the answer.

void AskRating(SimulatedGame& game) {
    HTTPRequestManager::Instance()->GlobalLeaderboardRequest(nullptr, [](bool isSuccess) {
        const std::size_t rows = HTTPRequestManager::Instance()->GlobalLeaderboardInfos().size();
        Trace::Write("rating list {}", isSuccess ? fmt::format("of {} rows", rows) : "failed");
    });
    HTTPRequestsManager::Instance()->GetLeaderboardRequest(10, 0, "", [](const auto& rows) {
        Trace::Write("rating page {}", rows ? fmt::format("of {} rows", rows->size()) : "failed");
    });
    // The second client hands its answers over a few frames after they arrive.
    game.Wait(1);
}

void AskRevenue() {
    // The routine outlives an advertising object that goes, so this one is kept only until it ends.
    auto advertising = std::make_shared<Advertising>();
    AsyncOperationExtension::StartRoutine(advertising->DownloadAdRevenue(),
                                          [advertising] { Trace::Write("revenue asked"); });
}

void AskPicture(const std::string& address) {
    TextureCache::LoadTextureAsync(
        address, TextureDataSource::WWW, TextureFormat::RGBA32, false,
        [](const std::shared_ptr<Texture>& picture) { Trace::Write("picture {}", picture ? "loaded" : "failed"); });
}

void Ask(SimulatedGame& game, const Arguments& args) {
    game.Launch();
    const std::string& server = args.Text(0);
    if (server == "rating") return AskRating(game);
    if (server == "revenue") return AskRevenue();
    if (server == "picture" && args.Count() == 2) return AskPicture(args.Text(1));
    throw std::runtime_error("expected rating, revenue or picture ADDRESS");
}
const Registered<Command> ask(
    {"ask rating|revenue|picture [ADDRESS]",
     "Ask a server that nothing of the game asks yet: the rating server at the settings "
     "HTTPRequestManager.server_URL and HTTPRequestsManager.server_URL, the advert revenue at "
     "adRevenueUrl, a picture at the address",
     Ask});

// A time server on the loopback, at the user setting that the game asks. Answering, it tells the simulated device's
// UTC at the moment that it is asked, so the game's correction is nothing and only the kind of its dates could move
// them; or that UTC moved by some seconds, as for a device whose clock is wrong; failing, it answers 500; silent, it
// lets the request run out of time (ten seconds of real time, in which the game waits for it), as a server that has
// gone away would.
void StartTimeServer(const Arguments& args) {
    static std::unique_ptr<LoopbackServer> server;
    if (!server) server = std::make_unique<LoopbackServer>();
    const std::string& mode = args.Text(0);
    constexpr const char* Path = "/v1/info/time";
    if (mode != "answers" && args.Count() > 1) throw std::runtime_error("only an answer is ahead or behind");
    if (mode == "answers") {
        const TimeSpan ahead = TimeSpan::FromSeconds(args.Number(1, 0));
        server->Answer(Path, [ahead] {
            return LoopbackServer::Reply{
                200, fmt::format(R"("{}")", (SimulatedClock::LatestUtc() + ahead).Format("yyyy-MM-ddTHH:mm:ss.fffZ"))};
        });
    } else if (mode == "fails") {
        server->Answer(Path, LoopbackServer::Reply{500, "{}"});
    } else if (mode == "silent") {
        server->Answer(Path, LoopbackServer::Reply{200, "", std::chrono::seconds(15)});
    } else {
        throw std::runtime_error("expected answers, fails or silent");
    }
    UserSettings::Set("time.serverAddress", server->Address());
}
const Registered<Command> timeServer(
    {"time server MODE [SECONDS]",
     "Start a time server at time.serverAddress, or change how it answers (answers, fails or silent): with the "
     "device's UTC, or that many seconds ahead of it (behind it if negative), with an error, or "
     "not before the request runs out of time. Like a setting, it lasts until the game closes",
     [](SimulatedGame&, const Arguments& args) { StartTimeServer(args); }});

}  // namespace
