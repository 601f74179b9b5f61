/*
 * Commands that test a run by its trace or by what the screen shows, and a few that print or draw
 * the screen. A test fails by throwing, which RunLaunch catches and reports with the step's place.
 */
#include "drive/Command.h"

namespace {

void Until(SimulatedGame& game, const Arguments& args) {
    game.Until(args.Text(0), args.Number(1, SimulatedGame::DefaultPatience));
}
const Registered<Command> until({"until \"TEXT\" [SECONDS]", "Run until a trace line after the last match has TEXT",
                                 Until});

/// Throws if a line from `unread` on contains the text, and marks all lines as read.
void Forbid(const std::string& text, size_t& unread) {
    // The mark moves to the end before the result is judged, so no line is searched twice: with
    // the mark at 10 and 14 lines, this call starts at 10 and the next at 14.
    if (const auto found = Trace::Find(text, std::exchange(unread, Trace::Lines().size()))) {
        throw std::runtime_error(fmt::format("\"{}\" must not happen, but did: {}", text, Trace::Lines()[*found]));
    }
}

void Never(SimulatedGame& game, const Arguments& args) {
    // Each watch keeps its own mark. It starts at zero, so lines traced before the watch was added
    // count too.
    game.AddWatch([text = args.Text(0), unread = size_t{0}]() mutable { Forbid(text, unread); });
}
// A watch belongs to its game, and each launch makes a new one, so the step has to run again every
// time.
const Registered<Command> never({"never \"TEXT\"", "No trace line of the whole script may have TEXT", Never,
                                 Command::Timing::AtEveryLaunch});

void WaitWithout(SimulatedGame& game, const Arguments& args) {
    // Taken before the wait, so that older lines with the text do not count.
    size_t unread = Trace::Lines().size();
    game.Wait(args.Number(1));
    Forbid(args.Text(0), unread);
}
const Registered<Command> without({"without \"TEXT\" SECONDS", "Run the game; no new trace line may have TEXT",
                                   WaitWithout});

void Expect(SimulatedGame& game, const Arguments& args) {
    constexpr double Patience = 5;
    game.UntilShown(args.Text(0), args.Number(1, Patience));
}
const Registered<Command> expect({"expect \"TEXT\" [SECONDS]", "TEXT is on the screen, or will be within 5 s", Expect});

void ExpectNo(SimulatedGame& game, const Arguments& args) {
    game.Launch();
    const ScreenContents contents = ScreenContents::Read();
    // Looks once and does not wait, unlike Expect. A text and a control of that name both count.
    if (contents.Shows(args.Text(0)) || contents.FindControl(args.Text(0))) throw std::runtime_error("it is there");
}
const Registered<Command> expectNo({"expect no \"TEXT\"", "No such text or control is on the screen", ExpectNo});

void List(SimulatedGame& game, const Arguments&) {
    game.Launch();
    fmt::print("{}", ScreenContents::Read().Describe());
}
const Registered<Command> list({"list", "Print the reachable controls and the visible texts", List});

void Screenshot(SimulatedGame& game, const Arguments& args) {
    // A bare name such as shot.png has no parent path; made absolute first, it has a folder to
    // create.
    const std::filesystem::path file = std::filesystem::absolute(args.Text(0));
    std::filesystem::create_directories(file.parent_path());
    game.Screenshot().SavePng(file);
}
const Registered<Command> screenshot({"screenshot FILE", "Draw the screen into a PNG file", Screenshot});

}  // namespace
