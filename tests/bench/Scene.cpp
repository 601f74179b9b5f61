/// The fullest scene, a returning player's menu under the popup that pays for the time away, played by the game's own
/// program as a player starts it; and where its memory goes, as the system counts it.

#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/App.h"
#include "bench/Benchmark.h"
#include "harness/ReturningPlayer.h"
#include "meta/offers/ProposalsManager.h"
#include "support/TemporaryFolder.h"

extern char** environ;

namespace {

/// Long after the popup has come and every page in sight has been read.
constexpr std::chrono::seconds Settled{13};

/// What the system holds for a process, in MiB.
struct Account {
    double peak = 0;
    double resident = 0;
    double anonymous = 0;  ///< Held by no file: the heap, mappings of their own, and what was written into files'.
    double heap = 0;
    double mappings = 0;  ///< Anonymous mappings of their own: large allocations, and software GL's textures.
    double fileBacked = 0;
    double program = 0;  ///< Of the program's own file.
};

double Field(std::string_view line) {
    return std::stod(std::string(line.substr(line.find(':') + 1))) / 1024;
}

Account Read(pid_t process, const std::filesystem::path& program) {
    Account account;
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) account.peak = Field(line);
        if (line.starts_with("VmRSS:")) account.resident = Field(line);
    }
    std::ifstream maps(fmt::format("/proc/{}/smaps", process));
    std::string name;
    double resident = 0;
    for (std::string line; std::getline(maps, line);) {
        if (line.find(' ') < line.find(':')) {
            // A mapping's first line: its range, rights, offset, device, inode and name, if any.
            std::istringstream words(line);
            for (int i = 0; i < 5; ++i) words >> name;
            name.clear();
            std::getline(words >> std::ws, name);
        } else if (line.starts_with("Rss:")) {
            resident = Field(line);
            if (name == "[heap]") account.heap += resident;
            if (name == program) account.program += resident;
        } else if (line.starts_with("Anonymous:")) {
            const double anonymous = Field(line);
            account.anonymous += anonymous;
            if (name.empty()) account.mappings += anonymous;
            account.fileBacked += name.starts_with('/') ? resident - anonymous : 0;
        }
    }
    return account;
}

/// A player who has won the tutorial and was last here two days ago.
void PrepareReturningPlayer(const std::filesystem::path& folder) {
    App app({.userFolder = folder}, App::Mode::Headless);
    PresetReturningPlayer();
    ProposalsManager::LastOfflineRewardDate.Set(DateTime::UtcNow() - TimeSpan::FromDays(2));
    app.Quit();
}

void FullestScene() {
    const TemporaryFolder folder;
    PrepareReturningPlayer(folder.Path());
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "floefling";
    const std::string userFolder = folder.Path().string();
    const std::string geometry = fmt::format("{}x{}", Benchmark::Window.width, Benchmark::Window.height);
    std::vector<std::string> words{program.string(), "--user-dir", userFolder, "--geometry", geometry};
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t process = 0;
    if (const int error = posix_spawn(&process, program.c_str(), nullptr, nullptr, arguments.data(), environ)) {
        throw std::runtime_error(fmt::format("Cannot start {}: {}", program.string(), std::strerror(error)));
    }
    std::this_thread::sleep_for(Settled);
    const Account account = Read(process, program);
    kill(process, SIGTERM);
    int status = 0;
    waitpid(process, &status, 0);
    if (account.peak == 0) throw std::runtime_error("The game ended before its memory could be read");

    Report("peak memory of a returning player's menu under the welcome back", account.peak, "MiB", Budget{120});
    Report(fmt::format("  resident after {} s", Settled.count()), account.resident, "MiB");
    Report("    anonymous", account.anonymous, "MiB");
    Report("      of which the heap", account.heap, "MiB");
    Report("      of which mappings of their own (software GL's textures)", account.mappings, "MiB");
    Report("    file-backed", account.fileBacked, "MiB");
    Report("      of which our program", account.program, "MiB");
}
const Registered<Benchmark> fullestScene({"fullest-scene", FullestScene});

}  // namespace
