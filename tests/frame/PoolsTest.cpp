/*
 * Follows copies of a template through their pool: popped, returned, parked and popped again.
 * PoolEar writes each callback into one shared list, which shows their order and which objects
 * hear them. The remaining tests cover destroyed copies, pools prepared in a scene and clones that
 * no pool handed out.
 */
#include "frame/FrameTest.h"
#include "frame/render/pools/IPoolCallback.h"
#include "frame/render/pools/ObjectPoolHelper.h"
#include "frame/render/pools/PoolManager.h"

using namespace testing;

namespace {

std::vector<std::string> heard;

struct PoolEar final : Component, IPoolCallback {
    void OnCreateFromPool() override { heard.push_back(GetObject().Name() + " create"); }
    void OnReturnToPool() override { heard.push_back(GetObject().Name() + " return"); }
    void OnPop() override { heard.push_back(GetObject().Name() + " pop"); }
    void OnPush() override { heard.push_back(GetObject().Name() + " push"); }
    COMPONENT(PoolEar, Component)
};
REGISTER(PoolEar)

class PoolsTest : public FrameTest {
protected:
    ObjectPool& Pool() { return PoolManager::Instance()->PoolForObject(cloud); }

    // Parent and child both carry an ear, to tell callbacks that reach the whole copy from those
    // for its root alone.
    SceneObject& cloud = Define("{PoolEar: {}, children: {Rain: {PoolEar: {}}}}", "Cloud");
};

TEST_F(PoolsTest, ACopyIsParkedOnceAndComesOutAgain) {
    SceneObject& copy = *Pool().Pop([] { heard.push_back("prepare"); });
    RunFrames();
    // The second return must do nothing: the list below holds one return for each object and one
    // push. Create and return reach Rain too, pop and push only Cloud.
    for (int i = 0; i < 2; ++i) ObjectPoolHelper::ReturnToPool(copy);
    EXPECT_THAT(heard, ElementsAre("prepare", "Cloud create", "Rain create", "Cloud pop", "Cloud return", "Rain return",
                                   "Cloud push"));
    EXPECT_FALSE(copy.IsActiveSelf());
    EXPECT_EQ(copy.GetTransform().Parent()->GetObject().Name(), "CloudPool");

    EXPECT_EQ(Pool().Pop(), &copy);
    EXPECT_TRUE(copy.IsActiveInHierarchy());
    // The only parked copy is already out, so this one must be another.
    EXPECT_NE(Pool().Pop(), &copy);
}

TEST_F(PoolsTest, ADestroyedCopyIsNeverHandedOut) {
    SceneObject* copy = Pool().Pop();
    Destroy(*copy);
    ObjectPoolHelper::ReturnToPool(*copy);
    EXPECT_FALSE(Pool().Pop()->IsDestroyed());
}

TEST_F(PoolsTest, TheFirstPreparedPoolOfATemplateCountsAndRunsDry) {
    Spawn(R"(
        PoolManager: {}
        children:
          First: {ObjectPool: {objectTemplate: /Cloud, preInstantiateCount: 2}}
          Second: {ObjectPool: {objectTemplate: /Cloud, autoExtend: true}}
          Empty: {ObjectPool: {preInstantiateCount: 1}})");
    RunFrames();
    EXPECT_THAT(logged, ElementsAre("Duplicate : Cloud", "Missing template in pool : Empty"));
    EXPECT_THAT(TakeFaults(), ElementsAre("Missing template in pool : Empty"));
    // First was prepared with two copies and does not extend. Second is reported as a duplicate
    // and its autoExtend has no effect, so the third Pop yields null.
    EXPECT_TRUE(Pool().Pop() && Pool().Pop());
    EXPECT_EQ(Pool().Pop(), nullptr);

    SceneObject& stray = ObjectPoolHelper::Clone(cloud);
    ObjectPoolHelper::ReturnToPool(stray);
    EXPECT_TRUE(stray.IsDestroyed());
}

}  // namespace
