/*
 * Writes a level with one trampoline as JSON and reads it back, checking both the text and the
 * values that return.
 */
#include "frame/data/json/JsonConvert.h"
#include "levels/format/LevelDescription.h"
#include "support/SceneTest.h"

namespace {

TEST(LevelFileTest, AbsentValuesAreLeftOutAndNestedRecordsSurvive) {
    // This is JSON kept as a string inside JSON, so its quotes must be escaped on writing and
    // restored exactly on reading.
    const std::string record = R"({"power":20.5,"finishLocalPoint":{"x":0,"y":7,"z":0}})";
    const ObstacleDescription trampoline{
        .position = {0.1f, 1e-7f, 0}, .obstacleTypes = ObstacleTypes::Trampoline, .additionalInfo = record};
    const std::string json = JsonConvert::SerializeObject(LevelDescription{.obstacleDescriptions = {trampoline}});

    // An empty list is written as [], whereas an absent value such as behaviourInfo loses its name
    // as well.
    EXPECT_THAT(json, testing::HasSubstr(R"("formInfos":[])"));
    EXPECT_THAT(json, testing::HasSubstr(R"("obstacleTypes":4)"));
    EXPECT_THAT(json, testing::Not(testing::HasSubstr("behaviourInfo")));
    EXPECT_THAT(JsonConvert::SerializeObject(FormInfo()), testing::Not(testing::HasSubstr("inner")));

    const ObstacleDescription read =
        *JsonConvert::DeserializeObject<LevelDescription>(json)->obstacleDescriptions.at(0);
    EXPECT_EQ(read.additionalInfo, record);
    EXPECT_EQ(read.position, trampoline.position);
}

}  // namespace
