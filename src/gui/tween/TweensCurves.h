#pragma once

#include "engine/core/Curve.h"

/// A curve with a name, and its two ends.
struct CurvesData {
    CurvesData();
    CurvesData(std::string id, Curve curve);

    std::string id;
    Curve curve;
    Keyframe begin;
    Keyframe end;
};

/// A library of named curves for tweens. The id "default" is always there.
class TweensCurves {
public:
    static TweensCurves& Instance();

    bool IsCurveExists(std::string_view id) const { return FindCurve(id) != nullptr; }
    const CurvesData* FindCurve(std::string_view id) const;
    /// An id that is taken gets "_new" appended until it is not.
    void AddCurve(std::string id, Curve curve);
    std::optional<Curve> GetCurve(std::string_view id) const;
    std::vector<std::string> IdList() const;

private:
    std::vector<CurvesData> curves;
};
