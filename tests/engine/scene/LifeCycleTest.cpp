/*
 * Drives scenes through waking, frames, destruction, quitting and scene loads, and compares the
 * hooks that components get with an expected order. Witness and Ticker append text to one
 * file-wide list, and routines and callbacks write to the same one, which shows their place among
 * the hooks. TakeCalls hands the list over and empties it, so a later check sees only what came
 * since. AddWitness empties it too, dropping whatever was noted before.
 */
#include "engine/scene/FrameLoop.h"
#include "support/SceneTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> calls;

std::vector<std::string> TakeCalls() {
    return std::exchange(calls, {});
}

/// Writes down every hook that it gets.
class Witness final : public Component {
public:
    static inline Event<int> OnPing;

    void Note(std::string_view what) const { calls.push_back(fmt::format("{} {}", GetObject().Name(), what)); }
    Routine NoteAfter(Wait wait, std::string what) {
        co_await wait;
        Note(what);
    }

    Callback<> onPing;
    Callback<> onDisable;

private:
    void Awake() override { Note("wake"); }
    void OnEnable() override {
        Note("enable");
        // No hook here removes the listener, yet a witness switched off and on again is expected
        // to hear a ping once, so the subscription has to end when the component is disabled.
        Listen(OnPing, &Witness::Witness_OnPing);
    }
    void Start() override { Note("start"); }
    void OnDisable() override {
        Note("disable");
        onDisable();
    }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationQuit() override { Note("quit"); }
    void Witness_OnPing(int number) {
        Note(fmt::format("ping {}", number));
        onPing();
    }

    COMPONENT(Witness, Component)
};
REGISTER(Witness)

class Ticker final : public Component {
    void Start() override { calls.emplace_back("start"); }
    void FixedUpdate() override { calls.push_back(fmt::format("fixed {:.4f}", Time::Delta())); }
    void Update() override { calls.push_back(fmt::format("update {:.4f}", Time::Delta())); }
    void Animate() override { calls.emplace_back("animate"); }
    void LateUpdate() override { calls.emplace_back("late"); }
    void OnGUI() override { calls.emplace_back("gui"); }
};

class LifeCycle : public SceneTest {
protected:
    LifeCycle() { calls.clear(); }

    /// Started, and with nothing noted yet.
    static Witness& AddWitness(std::string name, Transform* parent = nullptr) {
        Witness& witness = Scene::Create(std::move(name), parent).AddComponent<Witness>();
        // The frame brings the Start call, which the clearing then drops together with the notes
        // of every other witness.
        RunFrames();
        calls.clear();
        return witness;
    }
};

TEST_F(LifeCycle, ACopyWakesInsideTheCallChildrenFirst) {
    const SceneObject& original = Define(R"(
        name: root
        Witness:
        children:
          child: {Witness: {}}
          off: {Witness: {enabled: false}}
          hidden: {active: false, Witness: {}}
    )");
    EXPECT_THAT(TakeCalls(), IsEmpty());

    SceneObject& copy = Instantiate(original);
    // Each object wakes and is enabled before the next one's turn, and the root comes last. The
    // disabled component wakes but is not enabled; the inactive object gets nothing until it is
    // activated.
    EXPECT_THAT(TakeCalls(), ElementsAre("child wake", "child enable", "off wake", "root wake", "root enable"));
    RunFrames(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("child start", "root start"));
    copy.FindDescendant("hidden")->SetActive(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("hidden wake", "hidden enable"));
}

TEST_F(LifeCycle, AFrameRunsItsPhasesInOrderOnScaledTime) {
    Witness& witness = AddWitness("w");
    witness.GetObject().AddComponent<Ticker>();
    witness.StartRoutine(witness.NoteAfter(EndOfFrame(), "end"));
    witness.StartRoutine(witness.NoteAfter(NextFrame(), "next"));
    RunFrames();
    // The witness has started already, so the only start is the ticker's. Two fixed steps of half
    // the frame's length come before Update; a NextFrame wait resumes between Update and Animate,
    // an EndOfFrame wait after everything else.
    EXPECT_THAT(TakeCalls(), ElementsAre("start", "fixed 0.0083", "fixed 0.0083", "update 0.0167", "w next", "animate",
                                         "late", "gui", "w end"));
    Time::SetScale(0);
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("update 0.0000", "animate", "late", "gui"));
    Time::SetScale(1);
    // A frame of five seconds is passed on as a tenth of one.
    FrameLoop::RunFrame(5);
    EXPECT_THAT(TakeCalls(), testing::Contains("update 0.1000"));
}

TEST_F(LifeCycle, TheDestroyedAreSilentAtOnceAndMissingAfterTheFrame) {
    const Ref<Witness> root = AddWitness("root");
    const Ref<Witness> child = AddWitness("child", &root->GetTransform());
    child->StartRoutine(child->NoteAfter(NextFrame(), "resumed"));
    const Callback<> late = Bind(child.Get(), [&] { child->Note("called back"); });

    Destroy(root->GetObject());
    Destroy(root->GetObject());
    Witness::OnPing(1);
    late();
    // The second Destroy adds no hook, and neither the ping nor the bound callback reaches a
    // witness whose object is due to be destroyed.
    EXPECT_THAT(TakeCalls(), ElementsAre("root disable", "child disable"));
    EXPECT_EQ(root->GetObject().GetComponentsInChildren<Witness>().size(), 2);
    const Ref<SceneObject> latecomer = Scene::Create("latecomer", &child->GetTransform());

    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("root destroy", "child destroy"));
    EXPECT_FALSE(root || child || latecomer);
    // New objects may take the places of the freed ones; an old reference must still throw instead
    // of reaching the newcomer.
    AddWitness("reuses the slots");
    EXPECT_THROW(child->Note("used"), std::logic_error);
}

TEST_F(LifeCycle, DestructionCanBeImmediateTimedOrOfOneComponent) {
    const Ref<Witness> now = AddWitness("now"), later = AddWitness("later"), part = AddWitness("part");
    const Ref<SceneObject> holder = part->GetObject();
    DestroyImmediate(now->GetObject());
    EXPECT_FALSE(now);
    Destroy(later->GetObject(), 0.5f);
    Destroy(*part);
    RunSeconds(0.4f);
    EXPECT_TRUE(later);
    EXPECT_EQ(holder->GetComponent<Witness>(), nullptr);
    RunSeconds(0.2f);
    EXPECT_FALSE(later);
}

TEST_F(LifeCycle, AChildRemovedAtOnceByItsDyingParentIsStillDisabled) {
    Witness& parent = AddWitness("parent");
    Witness& child = AddWitness("child", &parent.GetTransform());
    // The child vanishes while its parent's destruction is under way, and must still get its
    // disable before its destroy. The parent's own destroy is not in the list because no frame
    // follows.
    parent.onDisable = [&] { DestroyImmediate(child.GetObject()); };
    Destroy(parent.GetObject());
    EXPECT_THAT(calls, ElementsAre("parent disable", "child disable", "child destroy"));
}

TEST_F(LifeCycle, QuitDisablesEverythingBeforeItDestroysAnything) {
    AddWitness("a");
    AddWitness("b");
    // Quitting goes over all the objects once for each hook, so while one is being disabled the
    // others still exist.
    FrameLoop::Quit();
    EXPECT_THAT(calls, ElementsAre("a quit", "b quit", "a disable", "b disable", "a destroy", "b destroy"));
}

TEST_F(LifeCycle, OnlyKeptObjectsSurviveASceneLoad) {
    Define("{name: next, Witness: {}}", "scenes/next");
    Scene::KeepAcrossScenes(AddWitness("kept").GetObject());
    AddWitness("old");
    Scene::Load("next");
    RunFrames();
    EXPECT_THAT(calls, ElementsAre("old disable", "old destroy", "next wake", "next enable", "next start"));
}

TEST_F(LifeCycle, EventsRunOverASnapshotAndSurviveAThrowingListener) {
    Witness &a = AddWitness("a"), &b = AddWitness("b"), &c = AddWitness("c");
    a.onPing = [&] {
        a.onPing = nullptr;
        b.SetEnabled(false);
        Destroy(c.GetObject());
        Witness::OnPing(2);
        throw std::runtime_error("boom");
    };
    Witness::OnPing(1);
    // Ping 1 goes to the listeners present when it began: b still hears it though disabled
    // meanwhile, c does not because it is destroyed. Ping 2 starts inside and finds only a, whose
    // callback was cleared first and so does not recurse.
    EXPECT_THAT(TakeCalls(), ElementsAre("a ping 1", "b disable", "c disable", "a ping 2", "b ping 1"));
    EXPECT_THAT(TakeFaults(), ElementsAre("boom"));

    b.SetEnabled(true);
    Witness::OnPing(3);
    EXPECT_THAT(TakeCalls(), ElementsAre("b enable", "a ping 3", "b ping 3"));
}

TEST_F(LifeCycle, EventsAllowDuplicatesAndRemoveOneAtATime) {
    Witness& witness = AddWitness("w");
    Event<std::string_view> event;
    event.Add(&witness, &Witness::Note);
    event.Add(&witness, &Witness::Note);
    event("twice");
    event.Remove(&witness, &Witness::Note);
    event("once");
    EXPECT_THAT(calls, ElementsAre("w twice", "w twice", "w once"));
}

TEST_F(LifeCycle, RoutinesOutliveDisablingButNotDeactivation) {
    Witness& witness = AddWitness("w");
    witness.SetEnabled(false);
    witness.StartRoutine(witness.NoteAfter(Seconds(0.1f), "scaled"));
    witness.StartRoutine(witness.NoteAfter(RealSeconds(0.1f), "real"));
    Time::SetScale(0);
    RunSeconds(0.2f);
    EXPECT_THAT(TakeCalls(), ElementsAre("w disable", "w real"));

    // Deactivation ends the waiting routine for good: activating the object and letting scaled
    // time run does not bring it back. The component is disabled, so the toggling adds no hooks.
    witness.GetObject().SetActive(false);
    witness.GetObject().SetActive(true);
    Time::SetScale(1);
    RunSeconds(0.2f);
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

Routine DestroyOwnObject(Witness* witness) {
    co_await witness->NoteAfter(NextFrame(), "inner");
    // The body runs on until its next co_await, so its note comes after the disable; from that
    // wait it does not return.
    Destroy(witness->GetObject());
    witness->Note("goes on");
    co_await NextFrame();
    calls.emplace_back("too late");
}

Routine Fail() {
    co_await NextFrame();
    throw std::runtime_error("boom");
}

TEST_F(LifeCycle, RoutinesNestFailAloneAndMayDestroyTheirObject) {
    Witness& witness = AddWitness("w");
    witness.StartRoutine(Fail());
    witness.StartRoutine(DestroyOwnObject(&witness));
    RunFrames(3);
    EXPECT_THAT(calls, ElementsAre("w inner", "w disable", "w goes on", "w destroy"));
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("boom")));
}

TEST_F(LifeCycle, ARoutineStaysEndedWhenItsOwnConditionEndsIt) {
    Witness& witness = AddWitness("w");
    // The condition ends its own routine by deactivating the object and then reports true; the
    // routine must not resume on that answer.
    const auto switchOff = [&] {
        witness.GetObject().SetActive(false);
        return true;
    };
    witness.StartRoutine(witness.NoteAfter(Until(switchOff), "resumed"));
    RunFrames(2);
    EXPECT_THAT(calls, ElementsAre("w disable"));
}

Routine HoldUntilEnded(Ref<Witness> owner) {
    // A shared pointer calls its deleter even for a null pointer, so this runs when the
    // coroutine's frame is torn down. The owner parameter outlives the locals and tells whether
    // the witness still exists then.
    const std::shared_ptr<void> guard(nullptr, [&](void*) { calls.emplace_back(owner ? "in time" : "too late"); });
    co_await Seconds(60);
}

TEST_F(LifeCycle, ARoutinesLocalsGoBeforeItsOwnerDoes) {
    Witness &timed = AddWitness("timed"), &quitting = AddWitness("quitting");
    for (Witness* witness : {&timed, &quitting}) witness->StartRoutine(HoldUntilEnded(witness));
    Destroy(timed.GetObject(), 0);
    RunFrames(2);
    FrameLoop::Quit();
    EXPECT_THAT(calls, testing::Contains("in time").Times(2));
}

TEST_F(LifeCycle, ReparentingKeepsTheWorldPlacement) {
    Transform& parent = Spawn("{position: [1, 2, 3], rotation: 90, scale: 2}").GetTransform();
    Transform& child = Spawn("{position: [5, 5, 5], rotation: 30}").GetTransform();
    child.SetParent(&parent);
    EXPECT_LT(glm::distance(child.Position(), Vector3(5)), 1e-5);
    // The offset (4, 3, 2) turned back by 90 degrees is (3, -4, 2); halving x and y gives (1.5,
    // -2, 2). The scale of 2 leaves z alone.
    EXPECT_LT(glm::distance(child.LocalPosition(), Vector3(1.5f, -2, 2)), 1e-5);
    EXPECT_NEAR(child.LocalEulerAngles().z, 300, 1e-3);
    EXPECT_EQ(child.WorldScale(), Vector3(1));

    EXPECT_THROW(parent.SetParent(&child), std::logic_error);
    EXPECT_EQ(parent.LocalPosition(), Vector3(1, 2, 3));

    // With a scale of zero no rotation can be read back from a combined matrix, so the angle has
    // to come from the rotations alone: 90 + 300 = 390, which is 30.
    parent.SetLocalScale(Vector3(0));
    EXPECT_NEAR(child.EulerAngles().z, 30, 1e-3);
    EXPECT_EQ(child.Position(), parent.Position());
}

}  // namespace
