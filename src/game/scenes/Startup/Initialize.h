#pragma once

#include "platform/engine/Component.h"

// The start-up work, once per run when the start-up scene starts: the
// player data (none stored marks the first start), the start bookkeeping,
// the language and the advertising SDK, then the main menu.
class Initialize : public Engine::Component {
public:
    // All of it but the main menu: also the start of a run that goes
    // straight into a game.
    static void PrepareRun();

protected:
    void OnStart() override;
};
