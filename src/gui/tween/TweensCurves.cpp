/*
 * Keeps named curves in one shared list, created at the first call of Instance, and looks them up
 * by id. GetCurve hands out copies, while FindCurve points into the list, so a later AddCurve can
 * invalidate its result.
 */
#include "gui/tween/TweensCurves.h"

#include <algorithm>

namespace {

constexpr const char* DefaultId = "default";

}  // namespace

CurvesData::CurvesData() : CurvesData("<enter id>", Curve({{0, 0, 0, 1}, {1, 1, 1, 0}})) {}

CurvesData::CurvesData(std::string initialId, Curve initialCurve)
    : id(std::move(initialId)), curve(std::move(initialCurve)) {
    if (this->curve.IsEmpty()) return;
    // Copies of the outer keys, which do not follow later edits to the curve.
    begin = this->curve.Keys().front();
    end = this->curve.Keys().back();
}

TweensCurves& TweensCurves::Instance() {
    static TweensCurves instance;
    return instance;
}

const CurvesData* TweensCurves::FindCurve(std::string_view id) const {
    const auto found = std::ranges::find(curves, id, &CurvesData::id);
    return found == curves.end() ? nullptr : &*found;
}

// The reserved id is refused too: "default" is stored as "default_new", and the next one as
// "default_new_new".
void TweensCurves::AddCurve(std::string id, Curve curve) {
    while (id == DefaultId || IsCurveExists(id)) id += "_new";
    curves.emplace_back(std::move(id), std::move(curve));
}

std::optional<Curve> TweensCurves::GetCurve(std::string_view id) const {
    if (const CurvesData* data = FindCurve(id)) return data->curve;
    return id == DefaultId ? std::optional(CurvesData().curve) : std::nullopt;
}

std::vector<std::string> TweensCurves::IdList() const {
    std::vector<std::string> ids{DefaultId};
    for (const CurvesData& data : curves) ids.push_back(data.id);
    return ids;
}
