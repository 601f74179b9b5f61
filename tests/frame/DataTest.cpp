/*
 * Checks what saved and serialized values look like in their stored form and what comes back from
 * them, damaged or unusual input included. The first tests write through typed wrappers and read
 * the raw text or number from the player store, or the other way round, so both directions are
 * pinned down. The next ones cover the CSV dialect, and the last ones dictionaries, typed
 * parameters, JSON values and field diffs. Gun and its derived Cannon serve as sample records;
 * their attributes decide which fields a diff sees.
 */
#include "engine/storage/PlayerStore.h"
#include "frame/FrameTest.h"
#include "frame/data/CSVReader.h"
#include "frame/data/CustomPlayerPrefsObjects.h"
#include "frame/data/Stored.h"
#include "frame/data/serialization/JSONSerializedValue.h"
#include "frame/data/serialization/SerializableDictionary.h"
#include "frame/data/serialization/SerializeUtility.h"
#include "frame/data/serialization/SerializedValue.h"

using namespace testing;
using namespace Serialization;

namespace {

// The attribute sits on power alone, so a change of shots is invisible to a diff by attribute.
struct Gun {
    float power = 1;
    int shots = 1;
    static FieldAttributes Attributes() { return {{"power", SortingLayerAttribute()}}; }
    RECORD(Gun, power, shots)
};

// Lists only its own attribute; the one on power comes from Gun, and a search through the fields
// must find both.
struct Cannon : Gun {
    std::string shell = "snow";
    static FieldAttributes Attributes() { return {{"shell", PropertyValueAttribute()}}; }
    FIELDS(Cannon, Gun, shell)
};

using PrefsTest = FrameTest;
using SerializationTest = FrameTest;

TEST_F(PrefsTest, OnlyAStoredOneIsTrue) {
    const Stored<bool> flag("flag", StoredRule::Flag(), true);
    EXPECT_TRUE(flag);
    flag = false;
    EXPECT_EQ(PlayerStore::GetInt("flag", -1), 0);
    // A stored 2 is neither 0 nor 1. It reads as false and does not fall back to the default,
    // which is true.
    PlayerStore::SetInt("flag", 2);
    EXPECT_FALSE(flag);
}

TEST_F(PrefsTest, DatesAreStoredAsTheirBinaryForm) {
    const Stored<DateTime> date("date", StoredRule::DueTime(TimeSpan::FromDays(1)));
    date = DateTime(5, DateTimeKind::Utc);
    // The kind sits above the ticks, and UTC sets bit 62: 4611686018427387904 + 5 ticks.
    EXPECT_EQ(PlayerStore::GetString("date"), "4611686018427387909");
    date = DateTime(5);
    EXPECT_EQ(PlayerStore::GetString("date"), "4611686018427387909") << "digits of no clock count as UTC";
}

// A local date would move with the zone: the game keeps none, and code that tried would not compile.
template <class Date>
concept Kept = requires(const Date& date) {
    CustomPlayerPrefs::SetDateTime("date", date);
};
static_assert(Kept<DateTime> && !Kept<LocalDateTime>);
static_assert(std::is_assignable_v<Stored<DateTime>&, DateTime> &&
              !std::is_assignable_v<Stored<DateTime>&, LocalDateTime>);

// An older version kept the local time of the device, in its stored form: the UTC ticks with the top bit set. Each such
// date reads as the moment that it names, in UTC, whatever zone the device is in now.
TEST_F(PrefsTest, ALocalDateOfAnOlderVersionReadsAsTheMomentItNames) {
    const LocalDateTime local = deviceUtc.ToLocalTime();
    PlayerStore::SetString("date", std::to_string(local.ToBinary()));
    EXPECT_THAT(PlayerStore::GetString("date"), StartsWith("-"));
    const DateTime read = CustomPlayerPrefs::GetDateTime("date");
    EXPECT_EQ(read.ToBinary(), deviceUtc.ToBinary());
    EXPECT_EQ(read - deviceUtc, TimeSpan{});
}

TEST_F(PrefsTest, ADamagedDateReadsAsTheDefaultAndIsLeftAlone) {
    // Three kinds of damage: no number at all, a number with more ticks than a date can have, and
    // one that does not fit into 64 bits.
    for (const char* text : {"yesterday", "4611686018427387903", "99999999999999999999"}) {
        PlayerStore::SetString("date", text);
        EXPECT_EQ(CustomPlayerPrefs::GetDateTime("date", deviceUtc), deviceUtc);
        // Reading must not overwrite the damaged text with the default.
        EXPECT_EQ(PlayerStore::GetString("date"), text);
        EXPECT_EQ(TimesLogged(text), 1);
    }
}

TEST_F(PrefsTest, RecordsAreStoredAsJsonAndNullAsNothing) {
    CustomPlayerPrefs::SetObjectValue("gun", Gun{2.5f, 3});
    EXPECT_EQ(CustomPlayerPrefs::GetObjectValue<Gun>("gun")->shots, 3);
    CustomPlayerPrefs::SetObjectValue("gun", std::optional<Gun>());
    // The key still exists with an empty text, otherwise "absent" would come back.
    EXPECT_EQ(PlayerStore::GetString("gun", "absent"), "");
    EXPECT_FALSE(CustomPlayerPrefs::GetObjectValue<Gun>("gun"));
}

TEST_F(PrefsTest, DeletingSavesButWritingDoesNot) {
    const TemporaryFolder folder;
    // Reads the file anew on each call, so it sees what has been saved and not what the store
    // holds in memory.
    const auto isOnDisk = [&] {
        return Http::Get("file://" + (folder.Path() / "prefs.json").string())->response.body.find("coins") !=
               std::string::npos;
    };
    PlayerStore::Open(folder.Path());
    CustomPlayerPrefs::SetInt("coins", 5);
    EXPECT_FALSE(isOnDisk());
    // Even deleting a key that does not exist saves the whole store, and with it the coins written
    // before.
    CustomPlayerPrefs::DeleteKey("absent");
    EXPECT_TRUE(isOnDisk());
    PlayerStore::Close();
}

TEST(CSVReader, SplitsByItsOwnQuoting) {
    // An empty field at the end is dropped, so ",," gives two fields and not three. A quote that
    // is not closed keeps the rest of the row together, and doubled quotes become single ones.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"", {}},
        {"a,,b", {"a", "", "b"}},
        {"a,b,", {"a", "b"}},
        {",,", {"", ""}},
        {R"(a"b,c)", {R"(a"b)", "c"}},
        {R"(a",b)", {R"(a",b)"}},
        {R"(x,"y","z")", {"x", R"("y,z")"}},
        {R"(k,He said ""hi"")", {"k", R"(He said "hi")"}},
    };
    for (const auto& [row, fields] : cases) EXPECT_EQ(CSVReader::SplitCsvLine(row), fields) << row;

    // JSON is full of commas and quotes, so it has to be converted before it can stand in a cell
    // and come back unchanged.
    const std::string json = R"({"a":[1,2],"b":"c","d":2})";
    EXPECT_THAT(CSVReader::SplitCsvLine("key," + CSVReader::GetJsonStringWithCsvFormat(json)),
                ElementsAre("key", json));
}

TEST(CSVReader, AGridHasASpareRowAndColumnAndNoComments) {
    // The widest line has 3 fields, plus 1 spare column. "d,e" lands in row 2, so the commented
    // and the empty line leave just one row between them, and it holds nothing. Lines are split at
    // the line feed alone, which is why "c" keeps its carriage return. At takes the column first.
    const CSVReader::Grid grid = CSVReader::SplitCsvGrid("a,b,c\r\nx,[@comment]\n\nd,e");
    EXPECT_EQ(grid.Columns(), 4);
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_THAT(grid.At(2, 0), Pointee(Eq("c\r")));
    EXPECT_THAT(grid.At(1, 2), Pointee(Eq("e")));
    EXPECT_FALSE(grid.At(0, 1) || grid.At(2, 2) || grid.At(0, 3));
}

TEST(CSVReader, WritesTablesAndReportsWhenItCannot) {
    const TemporaryFolder folder;
    // Rows are written in the order given, not sorted by key.
    CSVReader::SaveCSV({{"z", "1"}, {"a", "2"}}, folder.Path() / "table.csv");
    EXPECT_EQ((std::stringstream() << std::ifstream(folder.Path() / "table.csv").rdbuf()).str(), "z,1\na,2\n");
    // A missing folder is not created; the failure reaches the caller as an exception.
    EXPECT_THROW(CSVReader::SaveCSV({}, folder.Path() / "missing" / "table.csv"), std::ios::failure);
}

TEST_F(SerializationTest, TheLastPairOfARepeatedKeyCounts) {
    SerializableDictionary<std::string, int> table;
    ReadValue(ParseYaml("pairData: [[a, 1], [b, 2], [a, 3]]", "table"), table);
    // The value and the index, 2, both come from the last pair for "a", while the list of keys
    // names it once, in its first place.
    EXPECT_THAT(table.TryGetValue("a"), Pointee(3));
    EXPECT_THAT(table.Keys(), ElementsAre("a", "b"));
    EXPECT_EQ(table.TryGetIndexOfKey("a"), 2);
    EXPECT_EQ(TimesLogged("Duplicate keys in serializable dicitonary"), 1);
}

TEST_F(SerializationTest, AParameterKeepsItsType) {
    SerializedValue parameter(Vector3(1, 2, 3), "place");
    EXPECT_EQ(std::any_cast<Vector3>(parameter.Value()), Vector3(1, 2, 3));
    // The type is fixed by the first value, so an int is refused and not converted.
    EXPECT_THROW(parameter.SetValue(5), std::bad_any_cast);
    EXPECT_THROW(SerializedValue(Vector4(), "place"), std::invalid_argument);
    // Vector4 exists as a type but is not supported as a value: the constructor throws, and
    // reading gives an empty result.
    parameter.parameterType = SerializedType::Vector4;
    EXPECT_FALSE(parameter.Value().has_value());
}

TEST_F(SerializationTest, AJsonValueIsRestoredByItsTypeName) {
    JSONSerializedValue stored;
    ReadValue(ParseYaml(R"({json: '{"shots":4}', type: Gun})", "value"), stored);
    // Reading fills only the text and the type name; this call turns them into an object.
    stored.OnAfterDeserialize();
    ASSERT_THAT(stored.Value<Gun>(), Pointee(Field(&Gun::shots, 4)));

    stored.SetValue(Gun{2, 5});
    // Changing the object leaves the text as it was until OnBeforeSerialize writes it again, hence
    // 6 and not 5 in the JSON.
    stored.Value<Gun>()->shots = 6;
    stored.OnBeforeSerialize();
    EXPECT_EQ(stored.json, R"({"power":2,"shots":6})");
}

TEST_F(SerializationTest, ADiffCarriesTheMarkedFieldsOverInheritedOnesIncluded) {
    // All three fields differ, but shots has no attribute and is left out. The sorting layer
    // attribute on power counts as a property value too, though the search below for sorting
    // layers finds only power. Fields of the derived type come first.
    const auto changes = SerializeUtility::DiffFields<PropertyValueAttribute>(Cannon(), Cannon{{2.5f, 9}, "ice"});
    EXPECT_EQ(JsonConvert::SerializeObject(changes),
              R"([{"field":"shell","jsonValue":"\"ice\""},{"field":"power","jsonValue":"2.5"}])");
    EXPECT_EQ(SerializeUtility::FindFields<SortingLayerAttribute>(Cannon()).size(), 1u);

    Cannon copy;
    for (const SerializedField& change : changes) change.ApplyValue(copy);
    // Text does not fit a number field, so this change is ignored and shots keeps its default of
    // 1.
    SerializedField{"shots", "\"many\""}.ApplyValue(copy);
    EXPECT_EQ(JsonConvert::SerializeObject(copy), R"({"shell":"ice","power":2.5,"shots":1})");
}

}  // namespace
