/*
 * Pins down the exact JSON text that JsonConvert writes and how leniently it reads. Small records,
 * enums and curves go out through SerializeObject and come back through DeserializeObject, which
 * answers with a value, with nothing, or with a JsonError. The later tests turn to size, nesting
 * depth and randomly damaged text.
 */
#include "engine/core/Curve.h"
#include "engine/core/Random.h"
#include "frame/FrameTest.h"
#include "frame/data/json/JsonConvert.h"

using namespace testing;
using JsonConvert::DeserializeObject;
using JsonConvert::SerializeObject;

namespace {

enum class Kind { None, Small, Large };
ENUM(Kind, None, Small, Large)

struct Base {
    int inherited = 7;
    RECORD(Base, inherited)
};

struct Sample : Base {
    float speed = 0;
    Kind kind = Kind::None;
    std::optional<std::string> note;
    std::vector<int> ids;
    Vector2 place;
    DateTime when;
    FIELDS(Sample, Base, speed, kind, note, ids, place, when)
};

struct Chain {
    std::shared_ptr<Chain> next;
    RECORD(Chain, next)
};

struct Keyed {
    // A default other than zero shows whether a read has touched the key.
    Keyframe key{.time = 5};
    RECORD(Keyed, key)
};

using JsonTest = FrameTest;

TEST_F(JsonTest, RecordsKeepTheirStoredForm) {
    const DateTime moment = DateTime::Of({2024, 3, 5, 7, 8, 9}, DateTimeKind::Utc);
    // The empty note is left out of the text altogether, and the 0.9 seconds are dropped, so the
    // date reads back equal to the whole second in moment.
    const std::string text =
        SerializeObject(Sample{{}, 1.5f, Kind::Large, {}, {1, 2}, {3, -0.25f}, moment.AddSeconds(0.9)});
    EXPECT_EQ(text, R"({"speed":1.5,"kind":2,"ids":[1,2],"place":{"x":3,"y":-0.25},)"
                    R"("when":{"__type":"DateTime","iso":"2024-03-05T07:08:09Z"},"inherited":7})");

    const Sample read = DeserializeObject<Sample>(text).value();
    EXPECT_EQ(SerializeObject(read), text);
    EXPECT_EQ(read.when.ToBinary(), moment.ToBinary());
}

TEST_F(JsonTest, FloatsTakeSevenDigitsOrNineAndReadBackUntyped) {
    // Seven digits are enough for 0.1f, but 0.3333333 would read back as a different float than
    // 1.0f / 3, so that one takes nine.
    const std::pair<float, const char*> cases[] = {{0.1f, "0.1"},   {1.0f / 3, "0.333333343"}, {1e-5f, "1E-05"},
                                                   {1e7f, "1E+07"}, {1.5e-5f, "1.5E-05"},      {-1e20f, "-1E+20"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(SerializeObject(value), text);
        EXPECT_EQ(DeserializeObject<JsonValue>(text), JsonValue(value)) << text;
    }
    EXPECT_EQ(SerializeObject(0.1 + 0.2), "0.30000000000000004");
    // 3000000000 is beyond the 32-bit maximum of 2147483647 and so is kept as a 64-bit integer,
    // while the malformed -x reads as 0.
    EXPECT_EQ(DeserializeObject<JsonArray>("[3,3000000000,-x,null]"),
              (JsonArray{3, std::int64_t{3'000'000'000}, 0, nullptr}));
}

TEST_F(JsonTest, StringsAreEscapedToAscii) {
    const std::string text = "é/\t\"\\\x7f🐧";
    // The penguin is U+1F427, beyond 16 bits, so it becomes a surrogate pair: 0xF427 remains after
    // subtracting 0x10000, its upper bits give d83d and its lower ten dc27.
    EXPECT_EQ(SerializeObject(text), R"("\u00e9/\t\"\\\u007f\ud83d\udc27")");
    EXPECT_EQ(DeserializeObject<std::string>(SerializeObject(text)), text);
    // The leading no-break space is skipped as blank, the unknown escape \q vanishes whole, and a
    // high surrogate without its partner becomes U+FFFD.
    EXPECT_EQ(DeserializeObject<std::string>("\u00a0"
                                             R"("a\qb\u00E9\ud83d open)"),
              "abé\ufffd open");
}

TEST_F(JsonTest, MapsKeepTheirOrderAndLeaveNumberKeysBare) {
    using Names = OrderedMap<Kind, std::optional<std::string>>;
    const Names names{{Kind::Large, "x"}, {Kind::None, std::nullopt}};
    EXPECT_EQ(SerializeObject(names), R"({2:"x",0:null})");
    // An enum key may come as a name, a quoted number or a bare one. "Large" and 2 are the same
    // key, so the later "x" replaces "first".
    EXPECT_EQ(DeserializeObject<Names>(R"({"Large":"first","0":null,2:"x"})"), names);

    // The flag holds for one call only: the second line below writes a number again.
    Ravel::JSONSerializer::SerializeEnumAsString = true;
    EXPECT_EQ(SerializeObject(Kind::Small), R"("Small")");
    EXPECT_EQ(SerializeObject(Kind::Small), "1");
}

TEST_F(JsonTest, ARecordSkipsWhatItCannotUse) {
    // The missing comma after the first speed is forgiven and the later speed wins. Values of the
    // wrong type leave their members at the defaults, so inherited stays 7, and the x after the
    // closing brace is ignored.
    const auto read = DeserializeObject<Sample>(
        R"({"zzz":[1,{"q":2}], "speed":1 "speed":3, "inherited":"5", "note":5, "place":NaN, "when":null, "kind":"Small", "ids":[4]} x)");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->speed, 3);
    EXPECT_EQ(read->inherited, 7);
    EXPECT_EQ(read->note, std::nullopt);
    EXPECT_EQ(read->kind, Kind::Small);
    EXPECT_THAT(read->ids, ElementsAre(4));
}

TEST_F(JsonTest, CurvesComeBackButLoneKeysDoNot) {
    const Curve curve({{0, 1, 2, 3, 0.25f, 0.5f, 3}, {1, 1e-5f}});
    EXPECT_THAT(SerializeObject(curve),
                StartsWith(R"({"__type":"AnimationCurve","keys":[{"inTangent":2,"outTangent":3,)"
                           R"("inWeight":0.25,"outWeight":0.5,"weightedMode":3,"time":0,"value":1},)"));
    EXPECT_EQ(DeserializeObject<Curve>(SerializeObject(curve)), curve);
    // The key is written with time 9, yet the record comes back with its default of 5.
    EXPECT_EQ(DeserializeObject<Keyed>(SerializeObject(Keyed{{.time = 9}}))->key.time, 5);
}

TEST_F(JsonTest, SomeFaultsReadAsNullAndOthersThrow) {
    // Blank text reads as null here, whereas the wholly empty text in the next list throws.
    for (const char* text : {"  ", "null", "True", "[1:2]", "[1,undefined]", R"({"a" 1})", "{a:1}", "[1 "}) {
        EXPECT_EQ(DeserializeObject<JsonValue>(text), std::nullopt) << text;
    }
    // Enum names are matched by case, 30 February is no date, and a typed object is checked even
    // under a key that the record lacks, as x shows.
    for (const char* text :
         {"", "{", R"({"speed":)", "[1]", "5", R"({"kind":"small"})", R"({"ids":[null]})", R"({"ids":["1"]})",
          R"({"note":"\u12"})", R"({"when":{"__type":"DateTime","iso":"2024-02-30T00:00:00Z"}})",
          R"({"x":{"__type":"AnimationCurve","keys":[{"time":0}]}})"}) {
        EXPECT_THROW(DeserializeObject<Sample>(text), JsonError) << text;
    }
}

TEST_F(JsonTest, AHugeObjectIsReadAndARepeatedKeyKeepsItsFirstPlace) {
    constexpr std::size_t Count = 300'000;  // Minutes of work, if each key were searched for.
    std::string text = "{";
    for (std::size_t i = 0; i < Count; ++i) text += fmt::format(R"("key{}":0,)", i);
    // Each generated member ends in a comma, so the repeated key0 can follow directly. It changes
    // the value to 7 but adds no member and stays first.
    const auto members = DeserializeObject<JsonObject>(text + R"("key0":7})");
    EXPECT_EQ(members->size(), Count);
    EXPECT_EQ(*members->begin(), JsonObject::Entry("key0", 7));
}

TEST_F(JsonTest, NestingIsLimited) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_EQ(SerializeObject(DeserializeObject<JsonValue>(nested(512))), nested(512));
    EXPECT_THROW(DeserializeObject<JsonValue>(nested(513)), JsonError);

    // A record that points to itself would be written without end, so the writer has to give up
    // with an error.
    const auto ring = std::make_shared<Chain>();
    ring->next = ring;
    EXPECT_THROW(SerializeObject(ring), JsonError);
    // Breaks the cycle, as the shared pointer would otherwise keep the record alive for good.
    ring->next = nullptr;
}

TEST_F(JsonTest, DamagedTextEndsInAValueOrAJsonError) {
    const std::string sound = SerializeObject(JsonObject{
        {"ids", JsonArray{1, 2}}, {"when", deviceUtc}, {"note", "é"}, {"curve", JsonValue::FromAny(Curve::Linear())}});
    constexpr std::string_view Noise = "{}[],:\"\\u-.e1 \xc2";
    for (int round = 0; round < 5000; ++round) {
        // The length is at least 1, so there is a character to overwrite below. It may exceed the
        // text, which substr then returns whole, so about half of the rounds damage a complete
        // text.
        std::string text = sound.substr(0, Random::Range(1, 2 * static_cast<int>(sound.size())));
        for (int i = 0; i < 3; ++i) text[Random::Range(0, static_cast<int>(text.size()))] = Noise[Random::Range(0, 15)];
        EXPECT_NO_THROW(JsonConvert::TryDeserializeObject<Sample>(text)) << text;
        EXPECT_NO_THROW(SerializeObject(JsonConvert::TryDeserializeObject<JsonValue>(text))) << text;
    }
}

}  // namespace
