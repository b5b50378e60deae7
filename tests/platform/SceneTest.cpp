/*
 * Steps a scene frame by frame and checks the order of what its objects, messages, routines,
 * tweens and stages do. A component writes its callbacks into a shared list, which the tests empty
 * between phases. Activation takes effect at once, while start, update and ordinary destruction
 * wait for the next step.
 */
#include <gmock/gmock.h>

#include "platform/scene/Path.hpp"
#include "platform/scene/SceneLoader.hpp"
#include "platform/scene/Singleton.hpp"
#include "platform/scene/Transform.hpp"

namespace ozm {
namespace {

using testing::ElementsAre;
using Events = std::vector<std::string>;

class Recorder : public Component {
public:
    // Messages are bound to handlers by name here, with or without a parameter. The list is only
    // referred to and must outlive the component.
    explicit Recorder(Events& events) : m_events(events) {
        on("Plain", &Recorder::plain);
        on("Numbered", &Recorder::numbered);
    }

    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void onDisable() override { note("disable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("late"); }

private:
    void note(const std::string& what) { m_events.push_back(object().name() + " " + what); }
    void plain() { note("plain"); }
    void numbered(int number) { note(std::to_string(number)); }

    Events& m_events;
};

class Manager : public Singleton<Manager> {};

Routine count(int* counter, Wait wait) {
    // Counts a wait once it is over, so the counter is still 0 when the routine first pauses. The
    // wait is taken by value because the coroutine outlives the caller's expression.
    for (;; ++*counter) co_await wait;
}

class SceneTest : public testing::Test {
protected:
    void run(int frames) {
        for (int i = 0; i < frames; ++i) scene.step();
    }
    // Empties the list, so the next check sees only what happened since.
    Events taken() { return std::exchange(events, {}); }

    // Declared before the scene and so destroyed after it; components that go down with the scene
    // can still write here.
    Events events;
    Scene scene;
    // Starts switched off, which keeps its child inactive although that one is switched on.
    SceneObject& parent = scene.root().addChild("a", false);
    SceneObject& child = parent.addChild("b");
    Component& worker = scene.root().addChild("worker").add<Component>();
};

TEST_F(SceneTest, ObjectsWakeOnceAndHearEveryActivation) {
    parent.add<Recorder>(events);
    child.add<Recorder>(events);
    EXPECT_TRUE(child.isSwitchedOn() && !child.isActive() && events.empty());

    parent.setActive(true);
    // Waking goes from parent to child, enabling from child to parent.
    EXPECT_THAT(taken(), ElementsAre("a awake", "b awake", "b enable", "a enable"));
    child.setActive(false);
    run(2);
    // The child was switched off before the first frame and so never starts. The parent starts
    // once, just before its first update.
    EXPECT_THAT(taken(), ElementsAre("b disable", "a start", "a update", "a late", "a update", "a late"));
    parent.setActive(false);
    parent.setActive(true);
    EXPECT_THAT(taken(), ElementsAre("a disable", "a enable"));
}

TEST_F(SceneTest, MessagesReachOnlyActiveObjects) {
    child.add<Recorder>(events);
    EXPECT_FALSE(child.send("Plain"));
    parent.setActive(true);
    taken();

    // A handler without a parameter accepts a message that carries one.
    EXPECT_TRUE(child.send("Plain", 7));
    parent.broadcast("Numbered", 7);
    EXPECT_FALSE(child.send("Unknown"));
    EXPECT_THAT(taken(), ElementsAre("b plain", "b 7"));
}

TEST_F(SceneTest, HandlesEmptyWhenTheObjectIsDestroyed) {
    const Handle<SceneObject> object = child;
    const Handle<Component> component = child.add<Component>();
    parent.destroy();
    // destroy() only marks the object; the handles hold until the next step.
    EXPECT_TRUE(object && component);
    run(1);
    EXPECT_FALSE(object || component);
    EXPECT_THROW(object->name(), std::logic_error);
}

TEST_F(SceneTest, RoutinesWaitForFramesSecondsAndFixedSteps) {
    int frames = 0, halves = 0, steps = 0, never = 0;
    worker.startRoutine(count(&frames, nextFrame()));
    worker.startRoutine("halves", count(&halves, seconds(0.5f)));
    worker.startRoutine(count(&steps, nextFixedStep()));
    child.add<Component>().startRoutine(count(&never, nextFrame()));
    run(60);
    // The numbers fit frames of 1/60 s: 60 of them hold two half seconds and 50 fixed steps of
    // 0.02 s. The last routine belongs to an inactive object and makes no progress.
    EXPECT_THAT((std::vector{frames, halves, steps, never}), ElementsAre(60, 2, 50, 0));

    worker.stopRoutine("halves");
    run(60);
    // Switching an object off ends its routines for good, so the last 60 frames add nothing.
    worker.setActive(false);
    worker.setActive(true);
    run(60);
    EXPECT_THAT((std::vector{frames, halves, steps}), ElementsAre(120, 2, 100));
}

Routine inner(Component* owner, Events* events) {
    events->push_back("inner");
    co_await nextFrame();
    // The owner is gone after this line and must not be touched again. The routine itself still
    // runs to its end, but the one that awaited it is not resumed.
    owner->object().destroyNow();
    events->push_back("destroyed");
}

Routine outer(Component* owner, Events* events) {
    co_await inner(owner, events);
    events->push_back("outer goes on");
}

TEST_F(SceneTest, ANestedRoutineMayDestroyItsOwnObject) {
    worker.startRoutine(outer(&worker, &events));
    // A routine runs at once up to its first wait, before any step.
    EXPECT_THAT(events, ElementsAre("inner"));
    run(3);
    EXPECT_THAT(events, ElementsAre("inner", "destroyed"));
}

TEST_F(SceneTest, ASingletonIsFoundAmongActiveObjectsOrMade) {
    Manager& hidden = child.add<Manager>();
    // The only manager sits on an inactive object, so a new one is made. It stays the singleton
    // until destroyed, even once the other is active.
    EXPECT_EQ(Manager::inst().object().name(), "Manager");
    parent.setActive(true);
    EXPECT_NE(&Manager::inst(), &hidden);

    Manager::inst().object().destroyNow();
    EXPECT_EQ(&Manager::inst(), &hidden);
}

TEST_F(SceneTest, ANewTweenReplacesTheOneOnItsChannel) {
    SceneObject& object = worker.object();
    tweenPosition(object, {100, 0, 0}, {.duration = 1, .onDone = [&] { events.push_back("first"); }});
    tweenAlong(object, Path({{0, 0, 0}, {1, 0, 0}, {10, 0, 0}}),
               {.duration = 1, .ease = Ease::Linear, .onDone = [&] { events.push_back("second"); }},
               PathFacing::Forward);
    run(45);
    // After 45 frames, 0.75 of the path's length of 10 is done. Counting by points instead would
    // give 5.5.
    EXPECT_NEAR(object.position.x, 7.5, 0.1);
    SceneObject& nose = object.addChild("nose");
    nose.position.z = 1;
    // Facing forward turns the object's z axis along the path, which moves the nose by 1 in x.
    EXPECT_NEAR(worldPosition(nose).x, 8.5, 0.1);
    run(20);
    EXPECT_THAT(events, ElementsAre("second"));
}

TEST_F(SceneTest, AStageReplacesTheLastOnlyWhenItIsComplete) {
    SceneLoader& loader = SceneLoader::inst();
    const auto addPart = [&](SceneObject& root) { root.addChild("part").add<Recorder>(events); };
    loader.define("Opening", {});
    loader.define("Game", {addPart, addPart});
    loader.load("Opening");

    const auto load = loader.loadAsync("Game");
    // One part is built per step: after the first, half is done, the old stage still stands and
    // the new part has not woken.
    run(1);
    EXPECT_EQ(load->progress, 0.5f);
    EXPECT_TRUE(loader.loaded("Opening") && events.empty());
    run(2);
    EXPECT_TRUE(load->isDone && loader.loaded("Game") && !loader.loaded("Opening"));
}

}  // namespace
}  // namespace ozm
