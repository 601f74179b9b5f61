/*
 * Builds a SkeletonData from a node tree. Reader starts from a copy of the skeleton that the file
 * extends, if any, and lays the file's own entries over it: bones and slots change field by field,
 * animations are replaced whole. Bones, slots and animations are read in that order, because slots
 * name bones and timelines name both. Sprites and nested animation names go into shared tables,
 * and slots and keys hold indices into them, so one changed table entry reaches all its users.
 */
#include "engine/animation/SkeletonReader.h"

#include <algorithm>
#include <map>
#include <span>
#include <sstream>

#include "engine/animation/Reading.h"
#include "engine/core/Text.h"
#include "engine/render/Sprite.h"
#include "engine/scene/FieldValues.h"

namespace {

using Property = Timeline::Property;

const std::map<std::string, KeyEase> eases = {
    {"smooth", KeyEase::Smooth}, {"linear", KeyEase::Linear},   {"in", KeyEase::In},         {"out", KeyEase::Out},
    {"back", KeyEase::Back},     {"elastic", KeyEase::Elastic}, {"bounce", KeyEase::Bounce}, {"step", KeyEase::Step}};

const std::map<std::string, Property> properties = {
    {"move", Property::Move},   {"turn", Property::Turn},   {"scale", Property::Scale}, {"sprite", Property::Sprite},
    {"color", Property::Color}, {"alpha", Property::Alpha}, {"play", Property::Play}};

float TimeOf(const Node& entry) {
    const float time = ParseNumber<float>(entry.key).value_or(-1);
    if (!(time >= 0)) entry.Fail("'{}' is not a time", entry.key);
    return time;
}

Vector2 ReadPair(std::span<const Node> values, const Node& where, bool oneWillDo) {
    if (values.size() != 2 && !(oneWillDo && values.size() == 1)) where.Fail("expected [x, y]");
    // A lone value is front and back at once, so a scale of 2 gives (2, 2).
    return {values.front().AsFloat(), values.back().AsFloat()};
}

Vector4 AsVector(Color color) {
    return {color.r, color.g, color.b, color.a};
}

void ReadPlacement(const Node& node, Placement& placement) {
    if (const Node* at = node.Find("at")) placement.at = ReadPair(OneOrMany(*at), *at, false);
    if (const Node* turn = node.Find("turn")) placement.turn = turn->AsFloat();
    if (const Node* scale = node.Find("scale")) placement.scale = ReadPair(OneOrMany(*scale), *scale, true);
}

template <class T>
int Intern(std::vector<T>& table, const T& item) {
    // The table only grows at its end, so indices handed out before stay valid. For sprites, null
    // finds entry 0, the one that stands for none.
    const auto index = std::ranges::find(table, item) - table.begin();
    if (index == std::ssize(table)) table.push_back(item);
    return static_cast<int>(index);
}

const Sprite* SpriteNamed(const Node& name) {
    if (name.AsText() == "none") return nullptr;
    const Sprite* sprite = Sprite::Find(name.text);
    if (!sprite) name.Fail("unknown sprite '{}'", name.text);
    return sprite;
}

std::shared_ptr<const SkeletonData> SkeletonNamed(const Node& name) {
    static int depth = 0;
    // Reading a skeleton can come back here through what it extends or nests; the limit ends a
    // circle. The guard counts down even when a read throws, so one bad file does not use up the
    // depth for later ones.
    if (depth > 16) name.Fail("'{}' contains itself", name.text);
    struct Nesting {
        Nesting() { ++depth; }
        ~Nesting() { --depth; }
    } nesting;
    return FieldValues::ReadResource<const SkeletonData>(name);
}

/// Replaces the item that `matches`, or else appends.
template <class T, class Predicate>
void Put(std::vector<T>& items, T item, Predicate matches) {
    // The new item goes to the end, not to the place of the old one, which matters for timelines
    // because they are applied in order.
    std::erase_if(items, [&](const T& old) { return matches(old, item); });
    items.push_back(std::move(item));
}

void PutTimeline(SkeletonData::Animation& animation, Timeline timeline) {
    Put(animation.timelines, std::move(timeline),
        [](const Timeline& a, const Timeline& b) { return a.property == b.property && a.target == b.target; });
}

class Reader {
public:
    SkeletonData Read(const Node& file) {
        ExpectKeys(file, {"extends", "swap", "mix", "bones", "slots", "animations"});
        // A copy, since the base is shared and must not change; everything below edits the copy.
        if (const Node* base = file.Find("extends")) data = *SkeletonNamed(*base);
        if (const Node* mix = file.Find("mix")) data.mix = mix->AsFloat();
        // Swaps come before this file's slots and animations, so they touch only sprites that come
        // from the base.
        SwapSprites(EntriesOf(file, "swap"));
        for (const Node& bone : EntriesOf(file, "bones")) ReadBone(bone);
        for (const Node& slot : EntriesOf(file, "slots")) ReadSlot(slot);
        for (const Node& animation : EntriesOf(file, "animations")) ReadAnimation(animation);
        return std::move(data);
    }

private:
    int Bone(const std::string& name, const Node& where) const {
        const auto bone = data.FindBone(name);
        if (!bone) where.Fail("unknown bone '{}'", name);
        return *bone;
    }

    int Slot(const std::string& name, const Node& where) const {
        const auto slot = data.FindSlot(name);
        if (!slot) where.Fail("unknown slot '{}'", name);
        return *slot;
    }

    int NestedAnimation(const SkeletonData::Slot& slot, const Node& name) {
        if (!slot.nested || !slot.nested->FindAnimation(name.AsText())) {
            name.Fail("slot '{}' shows no skeleton with an animation '{}'", slot.name, name.AsText());
        }
        // The name is kept, not an index into the nested skeleton's animations: drawing looks it
        // up in whichever skeleton the slot then has.
        return Intern(data.nestedAnimations, name.AsText());
    }

    void SwapSprites(std::span<const Node> swaps) {
        // Matching against a copy keeps swaps from feeding one another: with A to B and B to A in
        // one file, {A, B} becomes {B, A} rather than ending as one sprite twice.
        const std::vector<const Sprite*> before = data.sprites;
        for (const Node& swap : swaps) {
            const Sprite* old = Sprite::Find(swap.key);
            if (!old || !std::ranges::count(before, old)) swap.Fail("nothing shows the sprite '{}'", swap.key);
            for (size_t i = 0; i < before.size(); ++i) {
                if (before[i] == old) data.sprites[i] = SpriteNamed(swap);
            }
        }
    }

    void ReadBone(const Node& node) {
        ExpectKeys(node, {"parent", "at", "turn", "scale"});
        // A new bone hangs on the root unless it names a parent. It is added before the parent is
        // looked up, so a bone that names itself is found and then refused by the order check.
        if (!data.FindBone(node.key)) data.bones.push_back({node.key, 0, {}});
        const int index = Bone(node.key, node);
        SkeletonData::Bone& bone = data.bones[index];
        if (const Node* parent = node.Find("parent")) bone.parent = Bone(parent->AsText(), *parent);
        // SkeletonPose::Solve depends on this order, as it takes the parent's matrix as already
        // computed.
        if (bone.parent >= index) node.Fail("a bone must come after its parent");
        ReadPlacement(node, bone.rest);
    }

    void ReadSlot(const Node& node) {
        if (!data.FindSlot(node.key)) {
            data.drawOrder.push_back(static_cast<int>(data.slots.size()));
            SkeletonData::Slot& added = data.slots.emplace_back();
            added.name = node.key;
            added.bone = data.FindBone(node.key).value_or(0);
        }
        const int index = Slot(node.key, node);
        SkeletonData::Slot& slot = data.slots[index];
        if (!node.IsMap()) {
            slot.sprite = Intern(data.sprites, SpriteNamed(node));
            return;
        }

        ExpectKeys(node, {"bone", "sprite", "at", "turn", "scale", "color", "alpha", "skeleton", "play", "phase",
                          "after", "before"});
        ReadPlacement(node, slot.offset);
        if (const Node* bone = node.Find("bone")) slot.bone = Bone(bone->AsText(), *bone);
        if (const Node* sprite = node.Find("sprite")) slot.sprite = Intern(data.sprites, SpriteNamed(*sprite));
        if (const Node* color = node.Find("color")) slot.color = ReadColor(*color);
        // A colour overwrites alpha, so `alpha` has to be read after it.
        if (const Node* alpha = node.Find("alpha")) slot.color.a = alpha->AsFloat();
        if (const Node* nested = node.Find("skeleton")) slot.nested = SkeletonNamed(*nested);
        // `skeleton` must be read first, as NestedAnimation checks the name against the skeleton
        // that the slot shows.
        if (const Node* play = node.Find("play")) slot.play = NestedAnimation(slot, *play);
        if (const Node* phase = node.Find("phase")) slot.phase = phase->AsFloat();
        if (const Node* other = node.Find("before")) DrawNextTo(index, *other, 0);
        if (const Node* other = node.Find("after")) DrawNextTo(index, *other, 1);
    }

    void DrawNextTo(int slot, const Node& otherName, int offset) {
        const int other = Slot(otherName.AsText(), otherName);
        if (other == slot) otherName.Fail("a slot cannot be drawn next to itself");
        // Taking the slot out before the search keeps the found place right. With {0, 1, 2}, slot
        // 2 before slot 0 gives {2, 0, 1}, and after it {0, 2, 1}.
        std::erase(data.drawOrder, slot);
        data.drawOrder.insert(std::ranges::find(data.drawOrder, other) + offset, slot);
    }

    void ReadAnimation(const Node& node) {
        SkeletonData::Animation animation;
        animation.name = node.key;
        // Borrowed timelines go in first, wherever `like` stands, so that the animation's own
        // replace them. An animation may be like the one of its own name in the base, as that is
        // replaced only at the end.
        for (const Node& name : OneOrMany(node, "like")) Borrow(name, animation);
        for (const Node& entry : node.AsMap()) {
            const std::string& key = entry.key;
            if (key == "loop") {
                animation.loop = entry.AsBool();
            } else if (key == "mix") {
                animation.mix = entry.AsFloat();
            } else if (key == "events") {
                for (const Node& event : entry.AsMap()) ReadEvent(event, animation);
            } else if (key != "like" && key != "length") {
                ReadTimelines(entry, animation);
            }
        }
        // A given length overrides the one gathered from keys and events, even when it is shorter
        // than the keys; only events past it are refused.
        if (const Node* length = node.Find("length")) animation.duration = length->AsFloat();
        std::ranges::stable_sort(animation.events, {}, &AnimationEvent::time);
        if (!animation.events.empty() && animation.events.back().time > animation.duration) {
            node.Fail("the event '{}' lies after the end", animation.events.back().name);
        }
        Put(data.animations, std::move(animation), [](const auto& a, const auto& b) { return a.name == b.name; });
    }

    void Borrow(const Node& name, SkeletonData::Animation& animation) const {
        const auto* other = data.FindAnimation(name.AsText());
        if (!other) name.Fail("unknown animation '{}'", name.AsText());
        for (Timeline timeline : other->timelines) {
            // A looping animation of 0.5 seconds borrowed into one of 2 goes on repeating every
            // 0.5 seconds. A period from an earlier borrowing is kept. Loop, mix and events are
            // not borrowed.
            if (other->loop && timeline.period == 0) timeline.period = other->duration;
            PutTimeline(animation, std::move(timeline));
        }
        animation.duration = std::max(animation.duration, other->duration);
    }

    static void ReadEvent(const Node& node, SkeletonData::Animation& animation) {
        const auto values = OneOrMany(node);
        if (values.empty() || values.size() > 2) node.Fail("expected NAME or [NAME, INTEGER]");
        animation.events.push_back(
            {values[0].AsText(), TimeOf(node), values.size() == 2 ? ToInt(values[1].AsNumber()) : 0});
        animation.duration = std::max(animation.duration, animation.events.back().time);
    }

    void ReadTimelines(const Node& node, SkeletonData::Animation& animation) {
        // `arm hand.turn` splits at the last dot into the property `turn` and two targets, each
        // with a timeline of its own. Without a dot, npos + 1 wraps to 0 and the whole key is
        // looked up, which is why the dot is checked as well.
        const size_t dot = node.key.rfind('.');
        const auto property = properties.find(node.key.substr(dot + 1));
        if (dot == std::string::npos || property == properties.end()) node.Fail("unknown field '{}'", node.key);

        std::istringstream targets(node.key.substr(0, dot));
        for (std::string target; targets >> target;) {
            Timeline timeline;
            timeline.property = property->second;
            // This relies on the enum listing the bone properties first, with Scale as the last of
            // them.
            timeline.target = timeline.property <= Property::Scale ? Bone(target, node) : Slot(target, node);
            if (node.IsMap()) {
                for (const Node& key : node.AsMap()) timeline.keys.push_back(ReadKey(timeline, TimeOf(key), key));
            } else {
                timeline.keys.push_back(ReadKey(timeline, 0, node));
            }
            if (timeline.keys.empty()) node.Fail("a timeline needs a key");
            std::ranges::stable_sort(timeline.keys, {}, &Timeline::Key::time);
            animation.duration = std::max(animation.duration, timeline.keys.back().time);
            PutTimeline(animation, std::move(timeline));
        }
    }

    Timeline::Key ReadKey(const Timeline& timeline, float time, const Node& node) {
        Timeline::Key key{.time = time};
        auto values = OneOrMany(node);
        // A last value that names an ease is split off: [3, 4, out] leaves the pair (3, 4). A lone
        // value is never taken for an ease, so a sprite may bear such a name.
        if (values.size() > 1 && eases.contains(values.back().AsText())) {
            key.ease = eases.at(values.back().AsText());
            values = values.first(values.size() - 1);
        }
        if (timeline.property == Property::Move || timeline.property == Property::Scale) {
            key.value = {ReadPair(values, node, timeline.property == Property::Scale), 0, 0};
            return key;
        }

        if (values.size() != 1) node.Fail("expected VALUE or [VALUE, EASE]");
        const Node& value = values.front();
        switch (timeline.property) {
            case Property::Color: key.value = AsVector(ReadColor(value)); break;
            // Indices travel as floats, which are exact for whole numbers up to 16777216, and
            // SkeletonPose casts them back.
            case Property::Sprite: key.value.x = static_cast<float>(Intern(data.sprites, SpriteNamed(value))); break;
            case Property::Play:
                key.value.x = static_cast<float>(NestedAnimation(data.slots[timeline.target], value));
                break;
            default: key.value.x = value.AsFloat();
        }
        return key;
    }

    SkeletonData data;
};

}  // namespace

SkeletonData ReadSkeleton(std::string name, const Node& file) {
    SkeletonData data = Reader().Read(file);
    // Set last, as a base's name is copied in with its data.
    data.name = std::move(name);
    return data;
}
