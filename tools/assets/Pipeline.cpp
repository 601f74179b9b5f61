/*
 * Decides by fingerprint which build steps need to run, runs those on worker threads and keeps the
 * outcome in a ledger file. The constructor fills `previous` from that file, Run compares against
 * it and builds `current`, and RemoveStale and SaveLedger read `current` alone, so both belong
 * after Run. A step that throws leaves no record, so its old outputs count as stale too.
 */
#include "Pipeline.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iomanip>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include <fmt/format.h>

#include "Files.h"

namespace fs = std::filesystem;

Pipeline::Pipeline(fs::path ledgerFile, std::string initialToolVersion)
    : ledger(std::move(ledgerFile)), toolVersion(std::move(initialToolVersion)) {
    // A ledger that cannot be opened yields no lines, so `previous` stays empty and each step
    // runs.
    std::ifstream stream(ledger);
    for (std::string line; std::getline(stream, line);) {
        std::istringstream fields(line);
        std::string name;
        Record record;
        fields >> std::quoted(name) >> record.fingerprint;
        // Paths are written and read in quotes, so one with spaces stays whole.
        for (fs::path output; fields >> output;) record.outputs.push_back(output);
        previous[name] = std::move(record);
    }
}

void Pipeline::Run(const std::vector<Step>& steps) {
    std::atomic<std::size_t> next = 0;
    std::mutex results;
    const auto work = [&] {
        for (std::size_t i = next++; i < steps.size(); i = next++) {
            const Step& step = steps[i];
            try {
                // Taken before the step runs, so an input edited meanwhile no longer matches the
                // stored value next time. A missing input throws here and becomes an error of this
                // step.
                const std::size_t fingerprint = Fingerprint(step);
                const bool isUpToDate = IsUpToDate(step, fingerprint);
                Record record = isUpToDate ? previous.at(step.name) : Record{fingerprint, step.run()};
                // Locked only once step.run() is over, so that steps overlap. `previous` needs no
                // lock, since the workers only read it.
                const std::scoped_lock lock(results);
                current[step.name] = std::move(record);
                if (!isUpToDate) ++stepsRun;
            } catch (const std::exception& error) {
                const std::scoped_lock lock(results);
                errors.emplace_back(error.what());
            }
        }
    };
    // hardware_concurrency may return 0. Destroying the vector joins the threads, and as the last
    // local declared it goes before the state they share.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) worker = std::jthread(work);
}

void Pipeline::RemoveStale(const fs::path& folder) const {
    std::set<fs::path> wanted;
    for (const auto& [name, record] : current) wanted.insert(record.outputs.begin(), record.outputs.end());
    for (const fs::path& file : Files::Below(folder)) {
        if (!wanted.contains(file) && file != ledger) fs::remove(file);
    }
}

void Pipeline::SaveLedger() const {
    std::ostringstream text;
    for (const auto& [name, record] : current) {
        text << std::quoted(name) << ' ' << record.fingerprint;
        for (const fs::path& output : record.outputs) text << ' ' << output;
        text << '\n';
    }
    Files::Write(ledger, text.str());
}

std::size_t Pipeline::Fingerprint(const Step& step) const {
    std::string facts = toolVersion + step.settings;
    for (const fs::path& input : step.inputs) {
        facts += fmt::format("|{} {} {}", input.string(), fs::file_size(input),
                             fs::last_write_time(input).time_since_epoch().count());
    }
    return std::hash<std::string>{}(facts);
}

bool Pipeline::IsUpToDate(const Step& step, std::size_t fingerprint) const {
    const auto last = previous.find(step.name);
    return last != previous.end() && last->second.fingerprint == fingerprint &&
           std::ranges::all_of(last->second.outputs, [](const fs::path& output) { return fs::exists(output); });
}
