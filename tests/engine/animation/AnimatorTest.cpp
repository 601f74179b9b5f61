/*
 * Checks the Animator on small graphs written in YAML: which transition is taken, when a trigger
 * is used up, and how long a state's behaviour lives. Recorder writes entries, exits and pings
 * into one shared list, so a test can compare their whole order. Start and Tick advance an
 * animator by hand, one step a call, while the test of conditions leaves that to the scene's
 * frames.
 */
#include "assets/Yaml.h"
#include "engine/animation/Animator.h"
#include "support/SceneTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// Global because the graph creates the Recorders and a test has no hold on them. The fixture's
// constructor empties it for each test.
std::vector<std::string> calls;
Event<> onPing;

struct Recorder final : StateBehaviour {
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override {
        calls.push_back(fmt::format("enter {} #{}", state.name, ++visits));
        // Nothing here unsubscribes. The subscription is tied to this behaviour, so a ping in the
        // list shows that one which was entered is still alive.
        onPing.Add(this, [] { calls.push_back("ping"); });
        if (destroys) Destroy(animator.GetObject());
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& state) override {
        calls.push_back(fmt::format("exit {}", state.name));
    }

    bool destroys = false;
    // Counted per instance: "#2" means that the same behaviour was entered again, "#1" that it is
    // a fresh one.
    int visits = 0;

    // Lets a graph set destroys, as in `{type: Recorder, destroys: true}`.
    FIELDS(Recorder, StateBehaviour, destroys)
};
REGISTER(Recorder)

std::shared_ptr<AnimatorGraph> Graph(const std::string& yaml) {
    return std::make_shared<AnimatorGraph>(ParseYaml(yaml));
}

class AnimatorTest : public SceneTest {
protected:
    AnimatorTest() { calls.clear(); }

    // The animator does not advance itself, so frames that a test runs leave it alone. SetGraph
    // alone enters no state; Advance(0) enters the first one.
    static Animator& Start(std::shared_ptr<AnimatorGraph> graph) {
        Animator& animator = *Spawn("Animator: {advancesItself: false}").GetComponent<Animator>();
        animator.SetGraph(std::move(graph));
        animator.Advance(0);
        return animator;
    }

    static std::string Tick(Animator& animator, float seconds = 0) {
        animator.Advance(seconds);
        return std::string(animator.StateName());
    }

    // A lists Go before Back, which decides between them when both are set. C has no Recorder, so
    // visits to it leave no trace in calls.
    const std::shared_ptr<AnimatorGraph> walk = Graph(R"(
        triggers: [Go, Back, Die]
        bools: Tired
        any: [{to: Dead, when: Die, except: C}, {to: Bed, when: Tired}]
        states:
          A: {behaviour: Recorder, transitions: [{to: B, when: Go}, {to: C, when: Back}]}
          B: {behaviour: Recorder, transitions: [{to: A, when: Back}, {to: C, after: 0.5}]}
          C: {transitions: {to: A, when: Go}}
          Bed: {behaviour: Recorder}
          Dead: {behaviour: Recorder})");
};

TEST_F(AnimatorTest, TakesOneTransitionATickAndKeepsTheOtherTriggers) {
    Animator& animator = Start(walk);
    // Back is set first, but Go is listed first, so the first tick goes to B and uses up Go alone.
    // Back is still waiting and leads to A on the second tick; the third finds nothing to take.
    animator.SetTrigger("Back");
    animator.SetTrigger("Go");
    EXPECT_EQ(animator.StateName(), "A");
    EXPECT_EQ(Tick(animator), "B");
    EXPECT_EQ(Tick(animator), "A");
    EXPECT_EQ(Tick(animator), "A");
    EXPECT_THAT(calls, ElementsAre("enter A #1", "exit A", "enter B #1", "exit B", "enter A #2"));

    // A trigger that was reset does not fire, and setting it as a bool does no more than log its
    // name.
    animator.SetTrigger("Go");
    animator.ResetTrigger("Go");
    animator.SetBool("Go", true);
    EXPECT_EQ(Tick(animator), "A");
    EXPECT_THAT(logged, ElementsAre(HasSubstr("'Go'")));
}

TEST_F(AnimatorTest, TimesATransitionFromTheEntryOfItsState) {
    Animator& animator = Start(walk);
    animator.SetTrigger("Go");
    // The 9 seconds passed before B was entered and do not count towards its 0.5; the two ticks of
    // 0.25 do.
    EXPECT_EQ(Tick(animator, 9), "B");
    EXPECT_EQ(Tick(animator, 0.25f), "B");
    EXPECT_EQ(Tick(animator, 0.25f), "C");
}

TEST_F(AnimatorTest, AnyStateTransitionsComeFirstAndNeverSpin) {
    Animator& animator = Start(walk);
    animator.SetTrigger("Back");
    ASSERT_EQ(Tick(animator), "C");
    // Die cannot take C, so Go leads to A and Die stays set. On the next tick both could fire from
    // A, and the transition from any state wins.
    animator.SetTrigger("Die");
    animator.SetTrigger("Go");
    EXPECT_EQ(Tick(animator), "A") << "C is excepted";
    animator.SetTrigger("Go");
    EXPECT_EQ(Tick(animator), "Dead");

    calls.clear();
    // A bool is not used up, so Tired still holds on the second tick, yet Bed must not be entered
    // again.
    animator.SetBool("Tired", true);
    Tick(animator);
    Tick(animator);
    EXPECT_THAT(calls, ElementsAre("exit Dead", "enter Bed #1"));
}

TEST_F(AnimatorTest, AllConditionsMustHold) {
    const std::pair<const char*, const char*> cases[] = {
        {"N = 3", "B"},   {"N != 3", "A"}, {"N > 3", "A"},  {"N < 4", "B"},       {"F > 0.25", "B"},
        {"F = 0.3", "B"}, {"On", "B"},     {"not On", "A"}, {"[On, N = 2]", "A"}, {"[]", "B"}};
    // The animator starts in A with On true, N 3 and F 0.3, so ending in B means that the
    // condition held. `[On, N = 2]` fails by its second half, and `[]` has nothing that could
    // fail.
    for (const auto& [when, expected] : cases) {
        Animator& animator = *Spawn("Animator:").GetComponent<Animator>();
        // Doubled braces come out of fmt as single ones; only the innermost `{}` takes the
        // condition.
        animator.SetGraph(Graph(fmt::format(
            "{{bools: On, integers: N, floats: F, states: {{A: {{transitions: {{to: B, when: {}}}}}, B: ~}}}}", when)));
        animator.SetBool("On", true);
        animator.SetInteger("N", 3);
        animator.SetFloat("F", 0.3f);
        RunFrames();
        EXPECT_EQ(animator.StateName(), expected) << when;
    }
}

TEST_F(AnimatorTest, BehavioursBelongToOneAnimatorAndGoWithItOrItsGraph) {
    // Both animators share one graph, yet each reports "#1", so each has its own Recorder.
    Animator& first = Start(walk);
    Animator& second = Start(walk);
    Destroy(first.GetObject());
    RunFrames();
    onPing();
    second.SetTrigger("Go");
    second.SetGraph(walk);
    // Silent: the old Recorder went with its graph, and the new one is not entered before the next
    // tick. The one "exit A" comes from SetGraph; destroying the first object wrote none.
    onPing();
    EXPECT_EQ(Tick(second), "A") << "the trigger went with the old graph";
    EXPECT_THAT(calls, ElementsAre("enter A #1", "enter A #1", "ping", "exit A", "enter A #1"));
}

TEST_F(AnimatorTest, ABehaviourMayDestroyItsObject) {
    Start(Graph(
        "states: {A: {behaviour: {type: Recorder, destroys: true}, transitions: {to: B}}, B: {behaviour: Recorder}}"));
    // A's transition has no condition, but with the object destroyed neither an exit nor an entry
    // to B may follow.
    EXPECT_THAT(calls, ElementsAre("enter A #1"));
}

TEST_F(AnimatorTest, RejectsMistakesInAGraph) {
    const std::pair<const char*, const char*> cases[] = {
        {"states: {}", "needs a state"},
        {"states:\n  A: {transitions: {to: B}}", "inline:2: unknown state 'B'"},
        {"states: {A: {transitions: {to: A, when: Go}}}", "unknown parameter 'Go'"},
        {"{integers: N, states: {A: {transitions: {to: A, when: N}}}}", "'N' is none of"},
        {"{triggers: T, bools: T, states: {A: ~}}", "declared twice"},
        {"states: {A: {behaviour: Transform}}", "'Transform'"},
        {"states: {A: {transition: {to: A}}}", "unknown field"}};
    // A mistake has to show while the graph is built, before an animator gets it. The second text
    // is a part of the message; "inline:2" points at the second line of the YAML.
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { Graph(mistake.first); }, ThrowsMessage<DataError>(HasSubstr(mistake.second)));
    }
}

}  // namespace
