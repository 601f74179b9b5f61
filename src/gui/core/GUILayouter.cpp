/*
 * Splits a rectangle among child cells: fixed and relative cells take their lengths first, then
 * flexible cells share the rest by weight. The rectangle comes from the screen or, for a nested
 * layouter, from the cell that calls RepositionForCell. A rotation clears cells and rectangle
 * together, and Initialize fills them again at the end of the frame, or after the next enabling if
 * the object was inactive.
 */
#include "gui/core/GUILayouter.h"

#include "frame/app/CustomDebug.h"
#include "gui/core/GUILayoutCell.h"
#include "gui/core/GUIOrientationManager.h"
#include "gui/core/ScreenDimensions.h"

REGISTER(GUILayouter)

void GUILayouter::SetOccupiedPixels(const Rect& value) {
    occupiedPixels = value;
    if (cells.empty()) {
        for (const Transform* child : GetTransform().Children()) {
            for (GUILayoutCell* cell : child->GetObject().GetComponents<GUILayoutCell>()) cells.emplace_back(cell);
        }
    }
    UpdateLayout();
}

void GUILayouter::UpdateLayout() {
    // One empty reference stops the whole pass and leaves the other cells where they were.
    if (cells.empty() || !std::ranges::all_of(cells, &Ref<GUILayoutCell>::Get)) return;

    const int axis = type == GUILayouterType::Horizontal ? 0 : 1;
    const Vector2 area = occupiedPixels.value_or(Rect{}).Size();
    const float total = std::trunc(area[axis]);
    const auto isFlexible = [](const Ref<GUILayoutCell>& cell) {
        return cell->GetType() == GUILayoutCellType::Flexible;
    };
    const auto fixedLength = [total](const GUILayoutCell& cell) {
        return cell.GetType() == GUILayoutCellType::FixedSize ? cell.SizeValue() : total * cell.SizeValue();
    };

    float remaining = total;
    float weights = 0;
    for (const Ref<GUILayoutCell>& cell : cells) {
        if (isFlexible(cell)) {
            weights += cell->SizeValue();
        } else {
            // With a total of 100, a fixed 30.5 and a relative 0.25 take 30 and 25, which leaves
            // 45; flexible weights of 1 and 2 then get 15 and 30.
            remaining -= std::trunc(fixedLength(*cell));
        }
    }
    if (weights <= 0 && remaining >= 1 && std::ranges::any_of(cells, isFlexible)) {
        CustomDebug::LogError("{}: Weights for flexible cells is 0!", GetObject().Name());
    }

    // Inversed, the cursor starts at the far end and steps back: in 100 units a first cell of 30
    // is centred at 85, and the next one starts from 70.
    const float direction = isInversed ? -1.0f : 1.0f;
    float cursor = isInversed ? total : 0;
    // A copy, because a handler may reset this layouter.
    for (const Ref<GUILayoutCell>& cell : std::vector(cells)) {
        const float flexibleLength = weights > 0 ? remaining * cell->SizeValue() / weights : 0;
        Vector2 size = area;
        size[axis] = isFlexible(cell) ? flexibleLength : fixedLength(*cell);
        Vector2 center;
        center[axis] = cursor + direction * size[axis] / 2;
        // Every cell starts on a whole unit.
        cursor += direction * std::trunc(size[axis]);
        const Vector2 corner = center - size / 2.0f;
        cell->Reposition(type, {corner.x, corner.y, size.x, size.y});
    }
}

void GUILayouter::Initialize() {
    // A parent's cell may have given a rectangle before Start runs, and that one must stay.
    if (occupiedPixels) return;

    const GUILayouterRotationType rotation =
        rotationType == GUILayouterRotationType::Both ? GUIOrientationManager::CurrentRotationType() : rotationType;
    const Vector2 screen = ScreenDimensions::Size();
    // The sides are sorted, so 1920 by 1080 and 1080 by 1920 give the same rectangle for a given
    // rotation.
    const auto [shorter, longer] = std::minmax(screen.x, screen.y);
    SetOccupiedPixels(rotation == GUILayouterRotationType::Landscape ? Rect{0, 0, longer, shorter}
                                                                     : Rect{0, 0, shorter, longer});
}

void GUILayouter::ResetLayouter() {
    cells.clear();
    occupiedPixels.reset();
}

void GUILayouter::RepositionForCell(const LayoutCellInfo& info) {
    SetOccupiedPixels(info.cellRect);
    GetTransform().SetLocalPosition({info.AnchorOffset(), GetTransform().LocalPosition().z});
}

void GUILayouter::Awake() {
    // Subscribed on waking, not on enabling: ShowOnlyIn may switch this object off, and a later
    // rotation must still reach it to switch it on.
    if (isRootLayouter) {
        GUIOrientationManager::OnDeviceOrientationChanged.Add(
            this, &GUILayouter::GUIOrientationManager_OnDeviceOrientationChanged);
    }
    ResetLayouter();
}

void GUILayouter::OnEnable() {
    if (std::exchange(isDirty, false)) StartRoutine(InitializeAtEndOfFrame());
}

void GUILayouter::Start() {
    if (isRootLayouter) ShowOnlyIn(GUIOrientationManager::CurrentRotationType());
    Initialize();
}

void GUILayouter::GUIOrientationManager_OnDeviceOrientationChanged(GUILayouterRotationType current) {
    ShowOnlyIn(current);
    ResetLayouter();
    if (IsActiveAndEnabled()) {
        StartRoutine(InitializeAtEndOfFrame());
    } else {
        // The routine is left to OnEnable, which clears the flag.
        isDirty = true;
    }
}

void GUILayouter::ShowOnlyIn(GUILayouterRotationType current) {
    if (rotationType != GUILayouterRotationType::Both) GetObject().SetActive(rotationType == current);
}

Routine GUILayouter::InitializeAtEndOfFrame() {
    co_await EndOfFrame();
    Initialize();
}
