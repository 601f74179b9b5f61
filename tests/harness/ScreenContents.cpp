/*
 * Gathers one snapshot of the screen from the registered readers, drops the game's controls that
 * are covered, and answers searches from that snapshot alone.
 */
#include "harness/ScreenContents.h"

#include "engine/core/Text.h"
#include "engine/input/Input.h"

ScreenContents ScreenContents::Read() {
    ScreenContents contents;
    for (const ScreenReader& reader : Registered<ScreenReader>::All()) reader.read(contents);
    std::erase_if(contents.controls,
                  [](const Control& each) { return !each.isOverlay && Input::IsCovered(each.position); });
    // FindControl takes the first match, so this order puts the phone's controls first; stable, it
    // keeps the readers' order otherwise.
    std::stable_partition(contents.controls.begin(), contents.controls.end(), std::mem_fn(&Control::isOverlay));
    return contents;
}

const ScreenContents::Control* ScreenContents::FindControl(std::string_view nameOrLabel) const {
    // All names are tried before any label, so a game control's name beats an overlay's label. The
    // pointer lasts only as long as this snapshot's list.
    for (const auto field : {&Control::name, &Control::label}) {
        if (const auto found = std::ranges::find(controls, nameOrLabel, field); found != controls.end()) return &*found;
    }
    return nullptr;
}

bool ScreenContents::Shows(std::string_view text) const {
    const auto contains = [&](const std::string& shown) {
        // "Play again" thus finds a label broken as "Play\nagain".
        return Replaced(shown, "\n", " ").find(text) != std::string::npos;
    };
    return std::ranges::any_of(texts, contains) || std::ranges::any_of(controls, contains, &Control::label);
}

std::string ScreenContents::Describe() const {
    std::string description;
    for (const Control& control : controls) {
        description += fmt::format("control \"{}\" \"{}\" at {:.0f} {:.0f}\n", control.name,
                                   Replaced(control.label, "\n", " "), control.position.x, control.position.y);
    }
    for (const std::string& text : texts) description += fmt::format("text \"{}\"\n", Replaced(text, "\n", " "));
    return description;
}
