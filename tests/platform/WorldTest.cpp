/*
 * Drives a World one Step at a time and checks when components are created, enabled, started, run,
 * notified and destroyed, and when scenes change. Small components write their call-ins to the
 * fixture's log, and a test compares that log, or its last entry, with the order it expects.
 * Object::Create takes no World, yet the objects it makes are found and stepped through the
 * fixture's world. The order within a frame matters: destruction and an ordinary scene load take
 * effect only by the end of a Step, so tests look both before and after one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Input.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

using namespace Engine;

namespace {

// Records every call-in into a shared log as "<name>:<call>".
class Recorder : public Component {
public:
    // The log is held by reference, so it must outlive the component.
    Recorder(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
    int frames = 0;

protected:
    void OnCreate() override { log.push_back(name + ":create"); }
    void OnEnable() override { log.push_back(name + ":enable"); }
    void OnDisable() override { log.push_back(name + ":disable"); }
    void OnStart() override { log.push_back(name + ":start"); }
    void OnFrame() override {
        ++frames;
        log.push_back(name + ":frame");
    }
    void OnDestroy() override { log.push_back(name + ":destroy"); }

private:
    std::vector<std::string>& log;
    std::string name;
};

class FixedCounter : public Component {
public:
    // Counts fixed steps apart from frames, since one Step may run none, one or several of them.
    int steps = 0;

protected:
    void OnFixedStep() override { ++steps; }
};

// Creates a Recorder child from its first frame call.
class Spawner : public Component {
public:
    explicit Spawner(std::vector<std::string>& log) : log(log) {}

protected:
    void OnFrame() override {
        // Without the flag the second Step would create another "late" and add its entries to the
        // log.
        if (!done) {
            done = true;
            Object::Create("late").Add<Recorder>(log, "late");
        }
    }

private:
    std::vector<std::string>& log;
    bool done = false;
};

// Logs the notifications and the application call-ins as "<name>:<what>";
// onLanguage runs on LanguageChanged.
class Listener : public Component {
public:
    // Left out, onLanguage is an empty std::function, which throws when called; OnNotification
    // therefore tests it first.
    Listener(std::vector<std::string>& log, std::string name, std::function<void()> onLanguage = nullptr)
        : log(log), name(std::move(name)), onLanguage(std::move(onLanguage)) {}

protected:
    void OnApplicationPause(bool paused) override { log.push_back(name + (paused ? ":pause" : ":resume")); }
    void OnApplicationQuit() override { log.push_back(name + ":quit"); }
    void OnNotification(Notification what) override {
        // Indexed by the numeric value of Notification, so the order here must match the
        // enumerators; a fifth enumerator would need a fifth name, or the lookup would read past
        // the array.
        static const char* const names[] = {"paused", "resumed", "quitting", "language"};
        log.push_back(name + ":" + names[static_cast<int>(what)]);
        // Runs after the entry is logged, so whatever the handler causes to be logged comes after
        // the notification itself.
        if (what == Notification::LanguageChanged && onLanguage) onLanguage();
    }

private:
    std::vector<std::string>& log;
    std::string name;
    std::function<void()> onLanguage;
};

class WorldTest : public ::testing::Test {
protected:
    // Time, Input and SceneManager are used through static calls, so what one test leaves in them
    // would otherwise reach the next. The world member is already built when this runs.
    void SetUp() override {
        Time::Reset();
        Input::Reset();
        SceneManager::Reset();
    }
    void TearDown() override { SceneManager::Reset(); }

    // Declared before world so that it is destroyed after it: components hold references to this
    // log and must not outlive it.
    std::vector<std::string> log;
    World world;
};

TEST_F(WorldTest, StartRunsBeforeTheFirstFrameCallAlsoForComponentsMadeDuringAFrame) {
    Object::Create("spawner").Add<Spawner>(log);
    world.Step(0.016);
    // Create and enable run at once inside Add, in the middle of the frame; start and the first
    // frame call wait for the next Step.
    EXPECT_EQ(log, (std::vector<std::string>{"late:create", "late:enable"}));
    world.Step(0.016);
    EXPECT_EQ(log, (std::vector<std::string>{"late:create", "late:enable", "late:start", "late:frame"}));
}

TEST_F(WorldTest, HiddenComponentsNeitherStartNorRunUntilShown) {
    Object& o = Object::Create("o");
    o.SetShown(false);
    auto& r = o.Add<Recorder>(log, "r");
    world.Step(0.016);
    // Adding to a hidden object still runs create; enable waits until the object is shown.
    EXPECT_EQ(log, (std::vector<std::string>{"r:create"}));
    o.SetShown(true);
    world.Step(0.016);
    EXPECT_EQ(log, (std::vector<std::string>{"r:create", "r:enable", "r:start", "r:frame"}));
    EXPECT_EQ(r.frames, 1);
}

TEST_F(WorldTest, EnableAndDisableFollowOwnFlagAndEveryAncestor) {
    Object& parent = Object::Create("parent");
    Object& child = Object::Create("child", &parent);
    auto& r = child.Add<Recorder>(log, "r");
    // Drops the create and enable entries from Add, leaving only the changes made below.
    log.clear();

    parent.SetShown(false);
    child.SetShown(false);  // already inactive: no second disable
    parent.SetShown(true);  // child still hidden: stays inactive
    EXPECT_EQ(log, (std::vector<std::string>{"r:disable"}));
    child.SetShown(true);
    r.SetEnabled(false);
    r.SetEnabled(true);
    EXPECT_EQ(log, (std::vector<std::string>{"r:disable", "r:enable", "r:disable", "r:enable"}));

    Object& other = Object::Create("other");
    other.SetShown(false);
    // Moving a shown child under a hidden parent disables it at once, without a Step.
    child.SetParent(&other);
    EXPECT_EQ(log.back(), "r:disable");
}

TEST_F(WorldTest, DestructionTakesEffectAtTheEndOfTheFrameAndRefsBecomeNone) {
    Object& victim = Object::Create("victim");
    Object& child = Object::Create("child", &victim);
    // Sits on the child, not on the victim, to show that destroying an object also destroys those
    // below it.
    child.Add<Recorder>(log, "c");
    Ref<Object> handle(victim);
    Ref<Object> childHandle(child);

    // A component that destroys the victim in its frame call and checks that
    // the victim is still there for the rest of that frame.
    struct Killer : Component {
        Ref<Object> target;
        bool stillThere = false;
        void OnFrame() override {
            if (Object* t = target.Get()) {
                t->Destroy();
                // Reads the Ref again after Destroy: it must still resolve until the frame ends.
                stillThere = static_cast<bool>(target);
            }
        }
    };
    auto& killer = Object::Create("killer").Add<Killer>();
    killer.target = handle;
    world.Step(0.016);
    EXPECT_TRUE(killer.stillThere);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(childHandle);
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_EQ(log.back(), "c:destroy");
    EXPECT_EQ(world.Find("victim"), nullptr);
}

TEST_F(WorldTest, DelayedDestructionWaitsForItsTime) {
    Ref<Object> handle(Object::Create("panel"));
    handle->Destroy(0.25);
    for (int i = 0; i < 14; ++i) {  // 14 frames of 1/60 s: 0.233 s
        world.Step(1.0 / 60);
    }
    EXPECT_TRUE(handle);
    // The fifteenth frame: 15/60 s is 0.25 s, the first frame at which the delay has run out.
    world.Step(1.0 / 60);  // 0.25 s
    EXPECT_FALSE(handle);
}

TEST_F(WorldTest, FixedStepsFollowSteppedTimeAtFiftyPerSecond) {
    auto& counter = Object::Create("c").Add<FixedCounter>();
    for (int i = 0; i < 60; ++i) {
        world.Step(1.0 / 60);
    }
    // Sixty frames of 1/60 s make one second, which holds 50 fixed steps of 0.02 s.
    EXPECT_EQ(counter.steps, 50);
    // One long frame runs several fixed steps: 0.05 s holds two of 0.02 s, and the remaining 0.01
    // s is not enough for a third.
    world.Step(0.05);
    EXPECT_EQ(counter.steps, 52);
}

TEST_F(WorldTest, TemplateCallsCreateOnlyOnceTheWholeCopyIsBuilt) {
    // OnCreate of the root component must already see the child built after it.
    struct Finder : Component {
        bool sawChild = false;
        void OnCreate() override { sawChild = Owner().Find("Child") != nullptr; }
    };
    // Finder is added before Child exists, so if Add called OnCreate at once, as it does outside a
    // template, sawChild would stay false.
    Template tpl("Panel", [](Object& root) {
        root.Add<Finder>();
        Object::Create("Child", &root);
        root.SetLocalPosition({1, 2, 0});
        root.SetLocalScale({2, 2, 1});
    });
    Object& parent = Object::Create("parent");
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalScale({2, 2, 1});

    // With true the built position and scale are taken as local to the parent: x is 10 + 2 * 1 =
    // 12 and y is 0 + 2 * 2 = 4.
    Object& local = tpl.Instantiate(&parent, true);
    EXPECT_TRUE(local.Get<Finder>()->sawChild);
    EXPECT_EQ(local.Parent(), &parent);
    EXPECT_EQ(local.LocalPosition(), (Vec3{1, 2, 0}));
    EXPECT_EQ(local.WorldPosition(), (Vec3{12, 4, 0}));

    // With false the built values are kept as world values, and the local ones are worked out from
    // the parent: world scale 2 under a parent scaled by 2 gives local scale 1.
    Object& kept = tpl.Instantiate(&parent, false);
    EXPECT_EQ(kept.WorldPosition(), (Vec3{1, 2, 0}));
    EXPECT_EQ(kept.WorldScale(), (Vec3{2, 2, 1}));
    EXPECT_EQ(kept.LocalScale(), (Vec3{1, 1, 1}));
}

TEST_F(WorldTest, SceneLoadKeepsOnlyObjectsMarkedToSurvive) {
    SceneManager::Register("A", [] {
        Object::Create("a-thing");
        Object::Create("survivor").KeepAcrossScenes();
    });
    SceneManager::Register("B", [] { Object::Create("b-thing"); });
    // LoadNow builds the scene before returning, so its objects can be found without a Step; Load
    // below waits for the end of the frame.
    SceneManager::LoadNow("A");
    Ref<Object> survivor(world.Find("survivor"));
    Ref<Object> aThing(world.Find("a-thing"));

    SceneManager::Load("B");
    EXPECT_TRUE(aThing);  // not before the end of the frame
    world.Step(0.016);
    EXPECT_FALSE(aThing);
    EXPECT_TRUE(survivor);
    EXPECT_NE(world.Find("b-thing"), nullptr);
    EXPECT_EQ(SceneManager::Current(), "B");
}

TEST_F(WorldTest, BackgroundLoadCompletesOnALaterFrame) {
    SceneManager::Register("A", [] { Object::Create("a-thing"); });
    SceneManager::Register("B", [] { Object::Create("b-thing"); });
    SceneManager::LoadNow("A");
    world.Step(0.016);

    struct Loader : Component {
        void OnFrame() override {
            if (!asked) {
                asked = true;
                SceneManager::LoadInBackground("B");
            }
        }
        bool asked = false;
    };
    Object::Create("loader").Add<Loader>();
    // The request is made during this frame, which must end with A still current and the load only
    // pending.
    world.Step(0.016);
    EXPECT_EQ(SceneManager::Current(), "A");
    EXPECT_TRUE(world.SceneLoadPending());
    world.Step(0.016);
    EXPECT_EQ(SceneManager::Current(), "B");
    EXPECT_EQ(world.Find("a-thing"), nullptr);
}

TEST_F(WorldTest, UnknownSceneIsRefusedAndTheCurrentOneStays) {
    SceneManager::Register("A", [] { Object::Create("a-thing"); });
    SceneManager::LoadNow("A");
    SceneManager::Load("Nowhere");
    // Gives a wrongly accepted load the frame it would need to replace A.
    world.Step(0.016);
    EXPECT_EQ(SceneManager::Current(), "A");
    EXPECT_NE(world.Find("a-thing"), nullptr);
}

// ---- Notifications ---------------------------------------------------------

TEST_F(WorldTest, NotifyReachesTheActiveComponentsInCreationOrderAndNoOthers) {
    Object::Create("a").Add<Listener>(log, "a");
    Object& hidden = Object::Create("hidden");
    hidden.SetShown(false);
    hidden.Add<Listener>(log, "hidden");
    // Here the component's own flag is off while its object stays shown; the object above is
    // hidden instead. Either one silences a listener.
    Object::Create("disabled").Add<Listener>(log, "disabled").SetEnabled(false);
    Object& gone = Object::Create("gone");
    gone.Add<Listener>(log, "gone");
    gone.Destroy();
    // Completes the destruction of "gone", so the notification below finds it already removed.
    world.Step(0.016);
    // Asked to go in this frame: active until its end, so still told.
    Object& leaving = Object::Create("leaving");
    leaving.Add<Listener>(log, "leaving");
    leaving.Destroy();
    // Made in this frame and not started yet: told as well.
    Object::Create("new").Add<Listener>(log, "new");

    world.Notify(Notification::LanguageChanged);
    EXPECT_EQ(log, (std::vector<std::string>{"a:language", "leaving:language", "new:language"}));
    world.Step(0.016);
    log.clear();
    hidden.SetShown(true);
    world.Notify(Notification::LanguageChanged);
    // "hidden" comes before "new" although it was shown later: the order follows creation, not
    // activation. "leaving" went with the Step above.
    EXPECT_EQ(log, (std::vector<std::string>{"a:language", "hidden:language", "new:language"}));
}

TEST_F(WorldTest, ComponentsAHandlerCreatesWaitForTheNextNotification) {
    Object::Create("maker").Add<Listener>(log, "maker", [this] {
        // Creates "made" while the notification is being delivered. The check keeps the second
        // notification from creating another.
        if (!world.Find("made")) Object::Create("made").Add<Listener>(log, "made");
    });
    world.Notify(Notification::LanguageChanged);
    EXPECT_EQ(log, (std::vector<std::string>{"maker:language"}));
    log.clear();
    world.Notify(Notification::LanguageChanged);
    EXPECT_EQ(log, (std::vector<std::string>{"maker:language", "made:language"}));
}

// The application's notifications arrive twice at each component: first as the dedicated call-in,
// then through OnNotification. Sending ApplicationPaused with Notify gives the same pair as
// SendApplicationPause(true), so either route may be used.
TEST_F(WorldTest, TheApplicationsNotificationsComeFirstAsTheirOwnCallIns) {
    Object::Create("a").Add<Listener>(log, "a");
    struct Case {
        std::function<void()> send;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {[this] { world.SendApplicationPause(true); }, {"a:pause", "a:paused"}},
        {[this] { world.SendApplicationPause(false); }, {"a:resume", "a:resumed"}},
        {[this] { world.Notify(Notification::ApplicationPaused); }, {"a:pause", "a:paused"}},
        {[this] { world.SendApplicationQuit(); }, {"a:quit", "a:quitting"}},
    };
    for (const Case& c : cases) {
        // The cases share one listener and one log, so entries from the case before must go first.
        log.clear();
        c.send();
        EXPECT_EQ(log, c.expected);
    }
}

} // namespace
