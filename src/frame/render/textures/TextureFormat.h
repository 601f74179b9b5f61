#pragma once

#include "engine/core/Describe.h"

/// The pixel format that a picture is meant for. Only those with full alpha are premultiplied when they are read.
enum class TextureFormat { Alpha8, RGB24, RGB565, ARGB32, RGBA32 };
ENUM(TextureFormat, Alpha8, RGB24, RGB565, ARGB32, RGBA32)
