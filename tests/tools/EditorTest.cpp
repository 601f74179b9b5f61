/*
 * Works the level editor's bench from code: tests create and change things through the bench and
 * the selection, save them to level.txt in a temporary folder, and check its text or the level
 * read back from it. Loading goes the other way, with the text written to that file first. Stage
 * sources are another way in, where ReadStageSource parses the text and BuildOn puts the result on
 * the bench. Refusals are looked for in `logged`, which holds no faults; a fault would fail the
 * test in the base fixture.
 */
#include <nlohmann/json.hpp>

#include "editor/source/StageSource.h"
#include "editor/window/Selection.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Templates.h"
#include "engine/storage/AtomicFile.h"
#include "flight/obstacles/ObstacleSpikes.h"
#include "frame/data/json/JsonConvert.h"
#include "levels/authoring/FormCreater.h"
#include "levels/authoring/LevelsCreater.h"
#include "levels/format/StageLevelsId.h"
#include "support/FileSizeLimit.h"
#include "support/SceneTest.h"
#include "support/TemporaryFolder.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

class EditorTest : public SceneTest {
protected:
    EditorTest() {
        bench.SetLevelsFolder(folder.Path());
        bench.SetLevelName("level");
        // New walls and obstacles appear at the camera, which is why the tests below find them
        // around 0, 10.
        bench.CameraTransform().SetPosition({0, 10, 0});
    }

    // A missing file gives a text that no level equals, so a comparison fails plainly instead of
    // throwing.
    std::string FileText() const { return AtomicFile::Read(folder.Path() / "level.txt").value_or("no file"); }
    // Reads the level back from the file, not from the bench, so whatever the writer loses shows
    // up in the checks.
    LevelDescription Saved() {
        EXPECT_TRUE(bench.SaveLevel());
        return *JsonConvert::DeserializeObject<LevelDescription>(FileText());
    }
    // Replaces level.txt with the text before loading, so FileText gives this text afterwards,
    // also when the load is refused.
    bool Load(std::string_view text) {
        bench.Clear();
        return bench.WriteString(text) && bench.LoadLevel();
    }
    ObstacleBase& Create(ObstacleTypes type) {
        bench.SetCreateObstacleType(type);
        return *bench.CreateObstacle();
    }

    TemporaryFolder folder;
    // Made after the base fixture has set the data folder and before this constructor's body uses
    // it. The selection is bound to the bench and has to be declared after it.
    LevelsCreater& bench = *Instantiate(*Templates::Load("editor/bench")).GetComponent<LevelsCreater>();
    Selection selection{bench};
};

/// Every value of a level file by its path, those of the records that it holds as text included.
void Flatten(const nlohmann::json& json, const std::string& prefix, std::map<std::string, nlohmann::json>& values) {
    const nlohmann::json flat = json.flatten();
    for (const auto& [path, value] : flat.items()) {
        // A text that starts with a brace is taken for a record and opened, its own path in front.
        // An additionalInfo of {"power":3} in the first obstacle becomes
        // /obstacleDescriptions/0/additionalInfo/power with the value 3.
        if (value.is_string() && value.get<std::string>().starts_with('{')) {
            Flatten(nlohmann::json::parse(value.get<std::string>()), prefix + path, values);
        } else {
            values[prefix + path] = value;
        }
    }
}

TEST_F(EditorTest, ShippedLevelsHaveWholeWallsAndAreSavedAsTheyWereLoaded) {
    for (const std::string_view id : StageLevelsId::All) {
        SCOPED_TRACE(id);
        const std::string shipped = Resources::ReadText(fmt::format("Levels/{}", id)).value();
        ASSERT_TRUE(Load(shipped));
        RunFrames();
        for (const auto& form : Saved().formInfos) {
            const FormInfo& info = *form->backgroundFormInfo->formInfo;
            // A simple outline of n corners divides into n - 2 triangles of three indices each: 4
            // corners give 6 indices.
            EXPECT_EQ(info.triangles.size(), 3 * (info.vertexes.size() - 2));
            EXPECT_EQ(info.innerTriangles->size(), info.triangles.size());
        }
        if (FileText() == shipped) continue;

        std::map<std::string, nlohmann::json> before, after;
        Flatten(nlohmann::json::parse(shipped), "", before);
        Flatten(nlohmann::json::parse(FileText()), "", after);
        ASSERT_EQ(after.size(), before.size());
        for (const auto& [path, value] : before) {
            // A path that is missing after saving reads as null here and so counts as a
            // difference.
            if (value == after[path]) continue;
            ASSERT_THAT(path, HasSubstr("/rotation/"));
            // Compared as angles, because the same turn can be written in two ways: 359.9999 and 0
            // are only 0.0001 apart.
            ASSERT_NEAR(DeltaAngle(value.get<float>(), after[path].get<float>()), 0, 0.001f) << path;
        }
    }
}

TEST_F(EditorTest, AWallIsDrawnWithItsHandlesAndKeepsThree) {
    FormCreater& form = bench.CreateForm();
    EXPECT_FALSE(form.GetFormInfo().innerVertexes);
    // The wall stands at 0, 10 and has a corner at 1, 0 of its own, which is 0.1 from the point
    // picked and so within 0.3.
    selection.Pick({1.1f, 10}, 0.3f);
    // Changes nothing, as a wall keeps at least three corners; the corner at 1, 0 is still in the
    // list below.
    selection.Delete();
    EXPECT_EQ(form.OuterOutline().size(), 3u);

    selection.InsertPoint(true);
    // In the wall's own coordinates the new corner is at 0, 9 - 10 = -1, which completes a square.
    selection.MoveTo({0, 9});
    form.CreateInnerMesh();

    const FormInfo info = form.GetFormInfo();
    EXPECT_EQ(info.vertexes, (std::vector<Vector3>{{-1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, -1, 0}}));
    EXPECT_EQ(info.uvs[1], Vector2(0, 0.048828125f));
    // Edges move inwards by 0.2, and at a right-angled corner that moves the tip by 0.2 * 1.414 =
    // 0.283, to 0.717. The collider's 0.3 gives 0.576 in the same way.
    EXPECT_NEAR(info.innerVertexes->at(1).y, 1 - 0.2f * std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(info.colliderVertexes[1].y, 1 - 0.3f * std::sqrt(2.0f), 1e-5f);
    // The collider's outline is closed, so after four corners the first comes again.
    EXPECT_EQ(info.colliderVertexes.at(4), info.colliderVertexes.front());

    // The new corner is still selected, and with four there is one to spare; three are left, which
    // make one triangle.
    selection.Delete();
    EXPECT_EQ(form.GetFormInfo().triangles.size(), 3u);
}

TEST_F(EditorTest, AnObstacleIsSavedOnceWithItsRecordAndMovementOrWithItsWall) {
    bench.CreateForm();
    // Switched off, the coin is left out of the file, so only the spikes are counted below.
    Create(ObstacleTypes::Coin).GetObject().SetActive(false);
    selection.Select(&Create(ObstacleTypes::Spikes));
    selection.SetRecord(R"({"spriteDimentions": {"x": 510, "y": 113}})");
    selection.SetMovement(BehaviourType::Rotate, "");
    // The broken record must be refused without touching the movement set before, which is checked
    // after saving as Rotate.
    EXPECT_THROW(selection.SetMovement(BehaviourType::Move, "{"), JsonError);

    LevelDescription level = Saved();
    ASSERT_EQ(level.obstacleDescriptions.size(), 1u);
    EXPECT_THAT(level.obstacleDescriptions[0]->additionalInfo, HasSubstr("510"));
    EXPECT_EQ(level.obstacleDescriptions[0]->behaviourType, BehaviourType::Rotate);

    // The point lies inside the wall at 0, 10. From here on the spikes are saved with that wall
    // and no longer in the level's own list, at a position relative to it: 0, 10 less 0, 10 is 0.
    selection.PutUnderFormAt({0, 10.3f});
    level = Saved();
    EXPECT_TRUE(level.obstacleDescriptions.empty());
    EXPECT_EQ(level.formInfos.at(0)->backgroundFormInfo->childObstacleDescriptions.at(0)->position, Vector3(0));
}

TEST_F(EditorTest, ADamagedFileLoadsNothing) {
    // There is no file yet, which is no damage: the load fails without a word in the log.
    EXPECT_FALSE(bench.LoadLevel());
    EXPECT_TRUE(logged.empty());

    // Cut off, a wall without its contents, and a good coin followed by an obstacle with a broken
    // record. The coin must not stay behind on the bench.
    for (const char* damaged :
         {R"({"formInfos": [{)", R"({"formInfos": [{}]})",
          R"({"obstacleDescriptions": [{"obstacleTypes": 9}, {"obstacleTypes": 2, "additionalInfo": "{"}]})"}) {
        logged.clear();
        EXPECT_FALSE(Load(damaged)) << damaged;
        EXPECT_EQ(bench.ParentTransform().ChildCount(), 0);
        EXPECT_THAT(logged, Contains(HasSubstr("level.txt was not loaded")));
    }
}

// Whatever the editor could not save again as it stands, it refuses to load, naming it, and then does not save over.
TEST_F(EditorTest, AStageThatWouldLoseSomethingOnSavingIsRefusedWithItsPlace) {
    bench.CreateForm();
    bench.SetCreateObstacleType(ObstacleTypes::Coin);
    bench.CreateObstacle();
    bench.SetCreateObstacleType(ObstacleTypes::Trampoline);
    bench.CreateObstacle();
    ASSERT_TRUE(bench.SaveLevel());
    const std::string sound = FileText();
    const std::string corner = R"("vertexes":[{"x":-1,"y":0,"z":0})";
    const std::string coin = R"("obstacleTypes":9,)";
    const std::string power = R"(\"power\":)";
    // If one of these were not found, its replacement would change nothing and the case would try
    // a sound file.
    ASSERT_NE(sound.find(corner), std::string::npos);
    ASSERT_NE(sound.find(coin), std::string::npos);
    ASSERT_NE(sound.find(power), std::string::npos);
    const auto damaged = [&](const std::string& from, const std::string& to) { return Replaced(sound, from, to); };
    // Most complaints give a line and a column of the file. Those that start with "the " name an
    // obstacle and its position instead, and a column there counts within its record: in
    // {"power":1e300 the number starts at column 10.
    const std::pair<std::string, std::string> cases[]{
        {damaged(coin, R"("obstacleTypes":99999999,)"), "99999999 is no ObstacleTypes"},
        {damaged(coin, R"("obstacleTypes":14,)"), "the Chest at 0, 10 is of a kind that has no template"},
        {damaged(corner, R"("vertexes":[{"x":1e300,"y":1e300,"z":0})"), "1e300 does not fit a float"},
        {damaged(corner, R"("vertexes":[{"x":1e999,"y":-1e999,"z":0})"), "1e999 does not fit a float"},
        {damaged(corner, R"("vertexes":[{"x":-1,"y":0,"z":0,"w":0})"), R"(Vector3 has no field "w")"},
        {damaged(coin, R"("obstacleTypes":9,"colour":"red",)"), R"(ObstacleDescription has no field "colour")"},
        {damaged(coin, R"("obstacleTypes":true,)"), R"("obstacleTypes" is no ObstacleTypes)"},
        {damaged(power, R"(\"power\":1e300,\"power\":)"),
         "the Trampoline at 0, 10: line 1, column 10: 1e300 does not fit"},
        {sound + "{}", "more follows the value"},
    };
    for (const auto& [text, complaint] : cases) {
        SCOPED_TRACE(complaint);
        logged.clear();
        EXPECT_FALSE(Load(text));
        EXPECT_EQ(bench.ParentTransform().ChildCount(), 0);
        ASSERT_THAT(logged, Contains(AllOf(HasSubstr("level.txt was not loaded: "), HasSubstr(complaint))));
        if (!complaint.starts_with("the ")) {
            EXPECT_THAT(logged, Contains(testing::ContainsRegex("not loaded: line 1, column [0-9]+: ")));
        }

        // With something new on the bench there would be a level to save, but the refused file has
        // to stay as it is, byte for byte.
        bench.CreateForm();
        EXPECT_FALSE(bench.SaveLevel());
        EXPECT_EQ(FileText(), text);
    }

    // Mended, it loads, and is saved as before.
    EXPECT_TRUE(Load(sound));
    EXPECT_TRUE(bench.SaveLevel());
    EXPECT_EQ(FileText(), sound);
}

TEST_F(EditorTest, ASavedLevelKeepsThePermissionsOfItsFile) {
    // With a mask of 022 a file made with 0666 gets 0644. The mask belongs to the whole process
    // and so is put back at once.
    const mode_t previous = umask(022);
    EXPECT_TRUE(bench.SaveLevel());
    umask(previous);
    EXPECT_EQ(std::filesystem::status(folder.Path() / "level.txt").permissions(), std::filesystem::perms(0644));
    std::filesystem::permissions(folder.Path() / "level.txt", std::filesystem::perms(0664));
    EXPECT_TRUE(bench.SaveLevel());
    EXPECT_EQ(std::filesystem::status(folder.Path() / "level.txt").permissions(), std::filesystem::perms(0664));
}

TEST_F(EditorTest, AFailedSaveIsReportedAndAPathIsRefused) {
    ASSERT_TRUE(bench.WriteString("old"));
    {
        // No file can grow while this lives; the block ends it before the folder and names below
        // are tried.
        const FileSizeLimit full(0);
        EXPECT_FALSE(bench.SaveLevel());
    }
    EXPECT_THAT(logged, Contains(HasSubstr("was not saved")));

    std::filesystem::create_directory(folder.Path() / "levels");
    bench.SetLevelsFolder(folder.Path() / "levels");
    // From the inner folder, both the relative and the absolute name lead to the level.txt outside
    // it, the file whose old text is checked last. The empty name must be refused too.
    for (const std::string& name : {std::string("../level"), (folder.Path() / "level").string(), std::string()}) {
        bench.SetLevelName(name);
        EXPECT_FALSE(bench.SaveLevel()) << name;
    }
    EXPECT_EQ(FileText(), "old");
}

// The spikes are named before any wall exists, so mounting them has to wait until the whole source
// is read.
TEST_F(EditorTest, ASourceMirrorsMountsAndMovesWhatItNames) {
    ReadStageSource(
        "both spikes -5,30 long 4.1  # Before the walls that they stand on.\n"
        "finish 50; slab 0,20 5 move 3,0 2; slime 0,21\n"
        "boulder 0,40 2; trail 0,34 0,46",
        "test")
        .BuildOn(bench);
    const LevelDescription level = Saved();

    const auto spikes = bench.GetObject().GetComponentsInChildren<ObstacleSpikes>();
    ASSERT_EQ(spikes.size(), 2u);
    for (const ObstacleBase* row : spikes) {
        EXPECT_NEAR(row->GetTransform().Position().y, 30, 0.01f);
        // Points away from the side wall towards the middle: a row on the left, with a negative x,
        // has an up of +1 across.
        EXPECT_NEAR(row->GetTransform().Up().x, -Sign(row->GetTransform().Position().x), 0.001f);
        EXPECT_THAT(row->Serialize(), HasSubstr("408"));
    }

    // The two side walls come first in the list, so the slab is the third.
    const FormDescription& slab = *level.formInfos.at(2);
    EXPECT_EQ(slab.obstacleDescription->behaviourType, BehaviourType::Move);
    // The slime at 0, 21 is saved as a child of the slab at 0, 20, and so moves with it.
    EXPECT_EQ(slab.backgroundFormInfo->childObstacleDescriptions.at(0)->obstacleTypes, ObstacleTypes::StickyWall);

    EXPECT_GE(level.obstacleDescriptions.size(), 5u);
    // The trail from 34 to 46 runs through the boulder at 40, so nothing may be left standing from
    // 38 to 42.
    for (const auto& free : level.obstacleDescriptions) EXPECT_GT(std::abs(free->position.y - 40), 2);
}

TEST_F(EditorTest, SideWallsReachAsFarOutAndDownAsTheSourceSays) {
    // The first two sources leave out back and bottom and so get 8 and -16; the last one sets
    // both.
    const std::tuple<const char*, float, float> cases[]{
        {"walls 100", 8, -16}, {"finish 80", 8, -16}, {"walls 100 back 30 bottom -40", 30, -40}};
    for (const auto& [source, back, bottom] : cases) {
        SCOPED_TRACE(source);
        bench.Clear();
        RunFrames();
        ReadStageSource(source, "test").BuildOn(bench);
        const LevelDescription level = Saved();
        ASSERT_GE(level.formInfos.size(), 2u);
        for (const std::size_t side : {0u, 1u}) {
            const std::vector<Vector3>& corners = level.formInfos[side]->backgroundFormInfo->formInfo->vertexes;
            const auto [lowest, highest] = std::ranges::minmax(corners | std::views::transform(&Vector3::y));
            const float reach =
                std::ranges::max(corners | std::views::transform([](Vector3 c) { return std::abs(c.x); }));
            EXPECT_FLOAT_EQ(reach, back);
            EXPECT_FLOAT_EQ(lowest, bottom);
            // One bound for both heights in the sources, 80 and 100.
            EXPECT_GT(highest, 79);
        }
    }
}

TEST_F(EditorTest, AMistakeInASourceNamesItsLine) {
    const std::pair<const char*, const char*> cases[]{
        {"cake 0,5", "unknown word 'cake'"},   {"ledge up 0,5", "left or right"},
        {"boulder 0;5", "expected x,y"},       {"floe 0,5 3", "ends too soon"},
        {"spikes 0,30", "no wall near"},       {"cage 0,5 fanged", "makes no sense"},
        {"slab 0,5 nan", "expected a number"}, {"slab 0,5 4 move 1,0", "lacks a value"}};
    for (const auto& [line, complaint] : cases) {
        const std::string text = fmt::format("finish 50\n{}", line);
        // Each mistake has to come out in reading, before anything is built on a bench.
        EXPECT_THAT([&] { ReadStageSource(text, "bad"); },
                    testing::ThrowsMessage<DataError>(testing::AllOf(HasSubstr("bad.stage:2"), HasSubstr(complaint))));
    }
}

}  // namespace
