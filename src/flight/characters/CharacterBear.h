#pragma once

#include "flight/characters/Character.h"
#include "flight/effects/EffectForAnimationEventInfo.h"
#include "frame/app/Timer.h"

class PenguinArrow;
class TrackEntry;
struct AnimationEvent;
struct AnimatorGraph;

enum class BearControllerType { None, Normal, Sky };
ENUM(BearControllerType, None, Normal, Sky)

/// The bear's animator graph for one kind of start location.
struct BearControllerInfo {
    BearControllerType controllerType = BearControllerType::None;
    std::shared_ptr<const AnimatorGraph> controller;

    RECORD(BearControllerInfo, controllerType, controller)
};

/// The bear at the foot of a stage, who turns a swipe into the first throw: he catches the penguin, aims along an
/// arrow and lets fly at a fixed speed. In the first two stages the player must lay that arrow on a second one.
class CharacterBear final : public Character {
public:
    enum class CharacterBearState { None, Idle, Rotate };

    struct AudioInfoBear {
        std::string audioKey;
        std::string eventName;

        RECORD(AudioInfoBear, audioKey, eventName)
    };

    /// The lean (0 left, 0.5 straight, 1 right), the pull (1 is full, and it goes beyond), and whether it is a reset.
    static inline Event<float, float, bool> OnSwipeChanged;
    static inline Event<bool> OnSwipeFinished;
    /// With the launch velocity, a moment after the release.
    static inline Event<Vector2> OnCharacterLaunch;
    static inline Event<> OnRotateStop;
    /// The catch is over.
    static inline Event<> OnBeginRotate;
    static inline Event<> OnAmazingThrowMaked;
    static inline Event<> OnThrowTutorialStarted;
    static inline Event<> OnThrowStarted;
    /// A swipe has ended without a throw.
    static inline Event<> OnThrowStopped;
    /// The same, when it was too short or missed the tutorial's arrow.
    static inline Event<> OnWeakSwipe;

    /// The aim that the throw lesson of the player's tutorial phase takes, in degrees clockwise from straight up: the
    /// pull goes the other way. The lesson's arrow points along it, and the HUD's hint shows the pull.
    static float LessonAim();

    void Initialize(Level& level) override;
    void UpdateCharacter(float deltaTime) override;
    void CatchPenguin();

    /// The hand that the caught penguin follows.
    Transform& RotatePenguinTransform() const { return *rotatePenguinTransform; }
    CharacterBearState CurrentCharacterState() const { return currentCharacterState; }

private:
    /// The aim arrow's glide onto the tutorial's.
    struct Snap {
        float startAngle = 0;
        float power = 0;
        float progress = 0;
    };

    void OnLoaded() override;
    void Awake() override;
    void OnEnable() override;

    PenguinArrow& CreatePointer();
    void ShowThrowTutorial();
    void UpdateThrowTutorial(float currentAngle);
    void UpdateSnap();
    void ResetSwipe();
    void RotatePenguin();
    void LaunchCharacter();
    void PlayVibration() const;

    void UniversalScreen_OnSwipeStarted(Vector2 startPosition);
    void UniversalScreen_OnSwipeChanged(Vector2 newPosition);
    void UniversalScreen_OnSwipeFinished();
    void CharacterAnimatorHandler_OnAnimationComplete(const TrackEntry& entry);
    void SkeletonAnimation_OnEvent(const TrackEntry& entry, const AnimationEvent& event);

    Ref<Transform> rotatePenguinTransform;
    float throwPower = 10;
    std::vector<EffectForAnimationEventInfo> effectsForEvents;
    std::vector<AudioInfoBear> audioForEvents;
    float maxSwipeDistance = 1000;  ///< Screen pixels, like the minimum.
    float minSwipeDistance = 0;
    float maxSwipeAngle = 20;
    Ref<Transform> tutorialTransform;  ///< Where both arrows start.
    Ref<PenguinArrow> throwPointerTemplate;
    Color throwTutorialColor;
    Color targetPointerColor;
    std::vector<BearControllerInfo> infos;
    float magnetMinAngle = 0;  ///< How far off the tutorial's arrow still matches.
    float magnetMinPower = 0;

    Ref<PenguinArrow> throwPointer;
    Ref<PenguinArrow> tutorialPointer;
    CharacterBearState currentCharacterState = CharacterBearState::None;
    Timer swipeTimer;
    Vector2 startSwipePosition{0};
    float power = 0;
    float angle = 0;           ///< The tutorial's, to the right of straight up.
    std::optional<Snap> snap;  ///< Present while the aim matches it.
    bool isAvailable = false;
    bool isFirstLaunch = false;  ///< This is a tutorial throw.
    bool isSwipeStarted = false;
    bool isTooWeak = false;
    bool canLaunch = false;

    COMPONENT(CharacterBear, Character, rotatePenguinTransform, throwPower, effectsForEvents, audioForEvents,
              maxSwipeDistance, minSwipeDistance, maxSwipeAngle, tutorialTransform, throwPointerTemplate,
              throwTutorialColor, targetPointerColor, infos, magnetMinAngle, magnetMinPower)
};
