#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Text.h"

class Options;

// The language row of the options panel: the flag of the current language
// and text("ChooseLanguage"); NextButton switches between English and
// German.
class LanguageSelector : public Engine::Component {
public:
    // Index 0 the English flag, 1 the German one.
    std::array<Engine::Ref<Engine::Object>, 2> flags;
    // The frame the flags are shown in.
    Engine::Ref<Engine::Object> flagImage;
    Engine::Ref<Engine::Text> text;
    Engine::Ref<Options> optionsScreen;

    void NextButton();
    // The index of the flag shown, or -1.
    int ShownFlag() const;

protected:
    void OnCreate() override;

private:
    void ShowFlag(int index);
};
