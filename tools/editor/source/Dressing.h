#pragma once

#include <cstdint>

struct StageSketch;

/// Turns a sketch's bare polygons into ice: snow on what faces up, things frozen into what is thick enough, and facets
/// on every edge that carries nothing. The same seed dresses a sketch the same way.
void Dress(StageSketch& sketch, std::uint64_t seed);
