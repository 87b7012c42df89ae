#include <gtest/gtest.h>

#include <functional>

#include "platform/engine/Bind.h"
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Input.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/Toggle.h"
#include "platform/engine/World.h"

using namespace Engine;

namespace {

// Counts its calls in counters that outlive it.
class Target : public Component {
public:
    Target(int& hits, int& total) : hits(hits), total(total) {}
    void Hit() { ++hits; }
    void Add(int amount) { total += amount; }

private:
    int& hits;
    int& total;
};

class BindTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Input::Reset();
    }
    // A button bound to Hit, a toggle to Add(amount), both on one object,
    // and their target on another.
    void Build(int amount) {
        Object& controls = Object::Create("controls");
        button = &controls.Add<Button>();
        toggle = &controls.Add<Toggle>();
        target = &Object::Create("target").Add<Target>(hits, total);
        button->ClickActions().Add(Bind(*target, &Target::Hit));
        toggle->ChangeActions().Add(Bind(*target, &Target::Add, amount));
    }

    World world;
    Button* button = nullptr;
    Toggle* toggle = nullptr;
    Target* target = nullptr;
    int hits = 0;
    int total = 0;
};

TEST_F(BindTest, ControlsCallTheMemberWithTheGivenArgumentsAndNotTheirOwn) {
    Build(5);
    button->Click();
    button->Click();
    toggle->SetIsOn(true);
    toggle->SetIsOn(false);
    EXPECT_EQ(hits, 2);
    EXPECT_EQ(total, 10);
    // Any action list takes it.
    std::function<void()> plain = Bind(*target, &Target::Add, -1);
    plain();
    EXPECT_EQ(total, 9);
}

TEST_F(BindTest, AnActionDoesNothingOnceItsTargetIsDestroyed) {
    // The target goes with its object, or alone.
    for (bool alone : {false, true}) {
        SCOPED_TRACE(alone ? "component destroyed" : "object destroyed");
        hits = total = 0;
        Build(1);
        if (alone) {
            target->Destroy();
        } else {
            target->Owner().Destroy();
        }
        // It lives until the end of the frame in which it was asked to go.
        button->Click();
        EXPECT_EQ(hits, 1);
        world.Step(0.016);
        button->Click();
        toggle->SetIsOn(true);
        EXPECT_EQ(hits, 1);
        EXPECT_EQ(total, 0);
        world.DestroyAll();
    }
}

} // namespace
