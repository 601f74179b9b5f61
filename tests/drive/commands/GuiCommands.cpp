#include "drive/Command.h"
#include "gui/core/GUIManager.h"
#include "meta/offers/X2CoinsProposal.h"
#include "screens/story/StoryType.h"
#include "shop/popups/DoubleCoinsPopup.h"

namespace {

/// The enumerator that the command names, once there is a GUI to show it.
template <class Kind>
Kind AwaitGui(SimulatedGame& game, const Arguments& args) {
    const std::optional<Kind> kind = ParseEnum<Kind>(args.Text(0));
    if (!kind) throw std::runtime_error(fmt::format("there is no such {}", TypeName<Kind>()));
    game.Launch();
    if (!game.RunUntil([] { return static_cast<bool>(GUIManager::InstanceIfExist()); })) {
        throw std::runtime_error("the GUI never started");
    }
    return *kind;
}

void ShowPopup(SimulatedGame& game, const Arguments& args) {
    const auto type = AwaitGui<PopupType>(game, args);
    if (!GUIManager::GetPopupByType(type)) throw std::runtime_error("that popup has no template");
    // The game never shows the double coins without the time left on the sale, so neither does the script.
    const Callback<GUIPopup&> prepare = [type](GUIPopup& popup) {
        if (type != PopupType::DoubleCoins) return;
        dynamic_cast<DoubleCoinsPopup&>(popup).Initialize(
            static_cast<float>(X2CoinsProposal::SaleTime().TotalSeconds()));
    };
    GUIManager::ShowPopup(type, GUIManager::ActivePopup() != nullptr, nullptr, prepare);
}
const Registered<Command> popup({"show popup TYPE", "Open a popup, over the one that is up if need be", ShowPopup});

void ShowScreen(SimulatedGame& game, const Arguments& args) {
    const auto type = AwaitGui<GUIScreenType>(game, args);
    // The screens are only known once the game has loaded.
    if (!game.RunUntil([type] { return GUIManager::GetScreenByType<GUIScreen>(type) != nullptr; })) {
        throw std::runtime_error("that screen has no template");
    }
    GUIManager::ShowScreen(type);
}
const Registered<Command> screen({"show screen TYPE", "Switch to a screen", ShowScreen});

const Registered<Command> story({"show story TYPE", "Tell a story", [](SimulatedGame& game, const Arguments& args) {
                                     GUIManager::PresentSlideShow(AwaitGui<StoryType>(game, args), nullptr);
                                 }});

}  // namespace
