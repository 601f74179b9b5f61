#pragma once

class vx2dUIScrollView;

/// Makes a vertical list of even rows tick, to the ear and to the hand, as each row goes by.
class ScrollFeedback final {
public:
    /// Call it whenever the list has moved.
    void Follow(const vx2dUIScrollView& list);

private:
    int currentElementPosition = 0;
};
