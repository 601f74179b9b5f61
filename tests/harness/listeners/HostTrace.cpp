/*
 * Two registered listeners turn events of the engine into trace lines, one for HTTP calls and one
 * for visibility, scene loads, opened links and analytics reports. A call gives one line when it
 * is sent and another when its answer arrives.
 */
#include "engine/host/Application.h"
#include "engine/host/EngineAnalytics.h"
#include "engine/host/LinkOpener.h"
#include "engine/net/Http.h"
#include "engine/scene/Scene.h"
#include "harness/Trace.h"

namespace {

// Never headers or bodies: they carry passwords and tokens.
const Registered<TraceListener> http({[] {
    Http::OnSend.Add([](const HttpCall& call) { Trace::Write("http {} {}", call.request.method, call.request.url); });
    Http::OnAnswer.Add([](const HttpCall& call) {
        const std::string& error = call.response.error;
        // The colon is written only together with an error, so the line of an answer without one
        // ends at the URL.
        Trace::Write("http {} {} {}{}{}", EnumName(call.response.state), call.response.status, call.request.url,
                     error.empty() ? "" : ": ", error);
    });
}});

const Registered<TraceListener> host({[] {
    Application::OnVisibilityChange.Add([](bool isVisible) { Trace::Write("app {}", isVisible ? "shown" : "hidden"); });
    Scene::OnSceneLoad.Add([](const std::string& name) { Trace::Write("scene {}", name); });
    LinkOpener::OnOpen.Add([](const std::string& address) { Trace::Write("link {}", address); });
    EngineAnalytics::OnReport.Add([](const AnalyticsReport& report) { Trace::Write("analytics {}", report.name); });
}});

}  // namespace
