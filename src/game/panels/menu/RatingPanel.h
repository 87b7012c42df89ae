#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Text.h"

// Asks the player to rate the app in the platform store.
class RatingPanel : public Engine::Component {
public:
    Engine::Ref<Engine::Text> headlineText;
    Engine::Ref<Engine::Text> questionText;

    // Records the rating and opens the app's store page (settings.ini
    // [store]: details_uri + "?id=" + package_id).
    void RateYes();
    // Closes the panel; nothing is recorded.
    void RateCancel();

protected:
    void OnCreate() override;
    void OnFrame() override;
};
