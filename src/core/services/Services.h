#pragma once

#include <memory>

#include "core/services/Clock.h"
#include "core/services/Culture.h"
#include "core/services/Localization.h"
#include "core/services/Log.h"
#include "core/services/PreferenceStore.h"
#include "core/services/ResourceLoader.h"

// The platform services the core takes from outside, class-wide. Each starts
// as an in-memory default (the Memory* and Fixed* classes beside this file); the platform layer installs
// the real ones at start-up, tests install their own or call Reset().
class Services {
public:
    static PreferenceStore& Store();
    static ResourceLoader& Resources();
    static Localization& Texts();
    static Culture& CurrentCulture();
    static Clock& Time();
    static Log& Logger();

    static void SetStore(std::shared_ptr<PreferenceStore> store);
    static void SetResources(std::shared_ptr<ResourceLoader> resources);
    static void SetTexts(std::shared_ptr<Localization> texts);
    static void SetCulture(std::shared_ptr<Culture> culture);
    static void SetTime(std::shared_ptr<Clock> clock);
    static void SetLogger(std::shared_ptr<Log> log);

    // Back to the in-memory defaults (an empty store, no resources, ...).
    static void Reset();
};
