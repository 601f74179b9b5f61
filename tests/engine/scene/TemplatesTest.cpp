/*
 * Checks how scene objects are built from text: copying with references remapped, extending one
 * template by another, and the messages for mistakes. The small types at the top register their
 * fields by name, and the keys in the text are matched against those names. Define stores a
 * template, Instantiate copies one, and Spawn makes an object from a description given on the
 * spot.
 */
#include "engine/scene/Templates.h"
#include "support/SceneTest.h"

namespace {

enum class Mood { Calm, Wild };
ENUM(Mood, Calm, Wild)

struct Link {
    Ref<Transform> target;
    float weight = 1;

    // The text may give a record as a list in this order, as [., 2] for target and weight, or as a
    // bare value for the first field, as Leaf.
    RECORD(Link, target, weight)
};

struct Habit : Object {
    Ref<SceneObject> place;

    FIELDS(Habit, Object, place)
};
REGISTER(Habit)

struct Gadget : Component {
    std::string label;
    Mood mood = Mood::Calm;
    Color tint;
    std::vector<Link> links;
    Ref<Gadget> other;
    Polymorphic<Habit> habit;

    COMPONENT(Gadget, Component, label, mood, tint, links, other, habit)
};
REGISTER(Gadget)

struct FancyGadget final : Gadget {
    int shine = 0;

    COMPONENT(FancyGadget, Gadget, shine)
};
REGISTER(FancyGadget)

using Template = SceneTest;

TEST_F(Template, ACopyRemapsReferencesIntoItselfAndSharesTheRest) {
    SceneObject& outside = Define("Gadget:", "outside");
    SceneObject& original = Define(R"(
        Gadget: {links: [Leaf, [., 2]], other: /outside, habit: {type: Habit, place: Branch/Leaf}}
        children: {Branch: {children: {Leaf: {}}}}
    )");
    const Gadget& copy = Instantiate(*original.GetComponent<Gadget>());
    SceneObject* leaf = copy.GetObject().FindDescendant("Leaf");

    EXPECT_NE(leaf, original.FindDescendant("Leaf"));
    EXPECT_EQ(copy.links.at(0).target, &leaf->GetTransform());
    EXPECT_EQ(copy.links.at(1).target, &copy.GetTransform());
    EXPECT_EQ(copy.links.at(1).weight, 2);
    EXPECT_EQ(copy.habit->place, leaf);
    // A reference to an object outside the copied tree keeps pointing at that object; only those
    // into the tree move to the copy.
    EXPECT_EQ(copy.other, outside.GetComponent<Gadget>());
}

TEST_F(Template, ExtendingFillsParametersOverridesAndRemoves) {
    Define(R"(
        params: {label: none, mood: Calm}
        Gadget: {label: $label, mood: $mood, tint: "#ff000080", links: Leaf}
        children: {Branch: {children: {Leaf: {}, Twig: {}}}}
    )",
           "base");
    Define("{extends: base, with: {mood: Wild}, FancyGadget: {shine: 3}}", "fancy");
    const SceneObject& root = Spawn(R"(
        children:
          A: {extends: fancy, with: {label: first}, children: {Branch/Twig: remove, Branch/Leaf: {position: [1, 2]}}}
          B: {extends: base}
    )");

    const SceneObject& a = *root.FindDescendant("A");
    // The FancyGadget of the middle template takes over the Gadget inherited from base instead of
    // joining it, and keeps its label, mood, tint and links.
    ASSERT_EQ(a.GetComponents<Gadget>().size(), 1);
    const FancyGadget& fancy = *a.GetComponent<FancyGadget>();
    EXPECT_EQ(std::tuple(fancy.label, fancy.mood, fancy.shine, fancy.tint.r), std::tuple("first", Mood::Wild, 3, 1));
    EXPECT_EQ(fancy.links.at(0).target->LocalPosition(), Vector3(1, 2, 0));
    EXPECT_EQ(a.FindDescendant("Twig"), nullptr);

    const Gadget& plain = *root.FindDescendant("B")->GetComponent<Gadget>();
    EXPECT_EQ(plain.label, "none");
    EXPECT_TRUE(plain.links.at(0).target->IsBelow(plain.GetTransform()));
}

TEST_F(Template, EveryMistakeNamesFileAndLine) {
    Define("params: {size: 1}", "base");
    const std::pair<const char*, const char*> mistakes[] = {
        {"Gizmo: {}", "unknown component 'Gizmo'"},
        {"Gadget: {lable: x}", "Gadget has no field 'lable'"},
        {"Gadget: {mood: Sleepy}", "unknown Mood 'Sleepy'"},
        {"Gadget: {links: [{wieght: 1}]}", "Link has no field 'wieght'"},
        {"Gadget: {links: Nowhere}", "there is no object 'Nowhere'"},
        {"Gadget: {other: .FancyGadget}", "'.FancyGadget' leads to no Gadget"},
        {"Gadget: {tint: red}", "'red' is not a colour"},
        {"position: [1, x]", "'x' is not a number"},
        {"extends: nothing", "there is no template 'nothing'"},
        {"extends: test", "'test' extends itself"},
        {"children: {A: {extends: base, with: {sise: 2}}}", "there is no parameter 'sise'"},
    };
    for (const auto& [line, message] : mistakes) {
        // The first line is right and the mistake stands on the second, so the expected place is
        // test:2, test being the name that Define uses when given none. That is also why "extends:
        // test" extends itself.
        EXPECT_THAT([&] { Define(fmt::format("active: true\n{}", line)); },
                    testing::ThrowsMessage<DataError>(testing::StartsWith(fmt::format("test:2: {}", message))));
    }
}

}  // namespace
