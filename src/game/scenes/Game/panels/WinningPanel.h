#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "platform/engine/Text.h"

// The panel shown when the puzzle is complete. At start it records the
// result (the size's progress, the statistics, the saved player data) and
// fills its texts by index:
//   0 headline, 1 "solved, well done", 2/3 the playing time,
//   4/5 best time, 6/7 average time, 8/9 hints used, 10/11 average hints,
//   12/13 error views used, 14/15 average error views,
//   16/17 hint penalty, 18/19 error-view penalty, 20/21 total time
// (even indices the labels, odd ones the values). OK, or the back key,
// leads to the level list.
class WinningPanel : public Engine::Component {
public:
    static constexpr std::size_t TextCount = 22;

    std::array<Engine::Ref<Engine::Text>, TextCount> texts;
    // The colour of a penalty value that is not zero.
    Engine::Color penaltyTextColor{1, 0, 0, 1};
    Engine::Ref<Engine::RectTransform> buttonTransform;
    Engine::Vec2 buttonPortraitPosition{0, 0};
    // Replaced at start by the button's anchored position in the template.
    Engine::Vec2 buttonLandscapePosition{0, 0};
    // The dialog telling of statistics the store refused, over the panel.
    Engine::Template inputDialogPrefab;

    void OkayButtonAction();
    // Saves the player data with the result; when the store refuses, the
    // dialog over the panel says why and offers a retry, or a cancel that
    // keeps the panel.
    void SaveStatistics();
    void CloseFailureDialog();
    // The button on the card: anchored to the card's bottom centre when the
    // screen's height / width is above 0.8, else to its bottom-left corner.
    void Resize();

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void SetText(std::size_t index, const std::string& text);

    Engine::Ref<Engine::Object> failureDialog;
};
