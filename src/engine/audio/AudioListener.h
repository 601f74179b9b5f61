#pragma once

#include "engine/scene/Component.h"

/// Marks the object from which the game is heard. Sounds are placed at it; the mix itself does not depend on where it
/// is.
class AudioListener final : public Component {
public:
    /// The enabled listener that has been so for longest, or null.
    static AudioListener* Find();

private:
    void OnEnable() override;
    void OnDisable() override;

    COMPONENT(AudioListener, Component)
};
