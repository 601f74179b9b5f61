#pragma once

#include "engine/core/Node.h"

class SceneObject;

/// Object trees written in YAML, ready to be copied with Instantiate. They last for the whole run, never wake, and may
/// be read and searched. docs/architecture.md describes the format.
namespace Templates {

/// The file under data/templates/, or else under data/. Null when there is none; throws DataError for a bad one.
SceneObject* Load(std::string_view path);
/// Builds a template that has no file; Load and `extends` then find it under `path`.
SceneObject& Define(std::string_view path, const Node& source);

}  // namespace Templates
