#pragma once

#include <string>

#include "platform/engine/Component.h"

// Keeps the Text on its object showing the localization table's text for
// a key: set when the object is enabled, on Refresh(), and when the
// current language changes (a language chosen in the options relabels the
// screen behind them). The key is held in a variable,
// so it must also be listed in tests/data/localization_keys.txt.
class LocalizedText : public Engine::Component {
public:
    const std::string& Key() const { return key; }
    void SetKey(std::string value);
    void Refresh();

protected:
    void OnEnable() override { Refresh(); }
    void OnNotification(Engine::Notification what) override;

private:
    std::string key;
};
