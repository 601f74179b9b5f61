/*
 * Registers a listener that writes a trace line when a popup or screen is shown or hidden and when
 * a splash slideshow begins or finishes.
 */
#include "gui/core/GUIPopup.h"
#include "gui/core/GUIScreen.h"
#include "harness/Trace.h"
#include "screens/story/GUISplashSlideshow.h"

namespace {

const Registered<TraceListener> gui({[] {
    GUIPopup::OnPopupShow.Add([](GUIPopup& popup) { Trace::Write("popup show {}", EnumName(popup.TypePopup())); });
    GUIPopup::OnPopupHide.Add([](GUIPopup& popup) { Trace::Write("popup hide {}", EnumName(popup.TypePopup())); });
    // The wording is matched as text elsewhere: the journey test counts "screen show Tower", so a
    // change here has to be made there too.
    GUIScreen::OnScreenShow.Add(
        [](GUIScreen& screen) { Trace::Write("screen show {}", EnumName(screen.ScreenType())); });
    GUIScreen::OnScreenHide.Add(
        [](GUIScreen& screen) { Trace::Write("screen hide {}", EnumName(screen.ScreenType())); });
    GUISplashSlideshow::OnSlideshowBegin.Add([] { Trace::Write("story begins"); });
    GUISplashSlideshow::OnSlideshowFinished.Add([] { Trace::Write("story ends"); });
}});

}  // namespace
