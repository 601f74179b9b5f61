#pragma once

#include "engine/core/Color.h"

/// A component whose colour a TweenColor may drive.
class ITweenColor {
public:
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;

protected:
    ~ITweenColor() = default;
};
