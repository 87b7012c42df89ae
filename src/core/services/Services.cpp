/*
 * Gives the program one shared set of services, reached through static getters and replaced one at
 * a time by the setters. Each slot starts with a default, so the getters work before anything is
 * installed. They dereference without a check, so a setter must not be given null. A returned
 * reference lasts only as long as something owns that service, so fetch it again after a setter or
 * Reset.
 */
#include "core/services/Services.h"

#include "core/services/FixedCulture.h"
#include "core/services/MemoryLocalization.h"
#include "core/services/MemoryLog.h"
#include "core/services/MemoryPreferenceStore.h"
#include "core/services/MemoryResourceLoader.h"
#include "core/services/SystemClock.h"

namespace {
struct Registry {
    std::shared_ptr<PreferenceStore> store;
    std::shared_ptr<ResourceLoader> resources;
    std::shared_ptr<Localization> texts;
    std::shared_ptr<Culture> culture;
    std::shared_ptr<Clock> clock;
    std::shared_ptr<Log> log;

    Registry() { Reset(); }
    // Makes new objects, so stored preferences, texts and log lines go with the old ones unless
    // another owner holds them.
    void Reset() {
        store = std::make_shared<MemoryPreferenceStore>();
        resources = std::make_shared<MemoryResourceLoader>();
        texts = std::make_shared<MemoryLocalization>();
        culture = std::make_shared<FixedCulture>();
        clock = std::make_shared<SystemClock>();
        // With true, errors still reach stderr while no other log is installed.
        log = std::make_shared<MemoryLog>(true);
    }
};

Registry& registry() {
    // Built on the first call, so it is ready even for code that runs during static
    // initialization.
    static Registry r;
    return r;
}
}  // namespace

PreferenceStore& Services::Store() { return *registry().store; }
ResourceLoader& Services::Resources() { return *registry().resources; }
Localization& Services::Texts() { return *registry().texts; }
Culture& Services::CurrentCulture() { return *registry().culture; }
Clock& Services::Time() { return *registry().clock; }
Log& Services::Logger() { return *registry().log; }

void Services::SetStore(std::shared_ptr<PreferenceStore> store) { registry().store = std::move(store); }
void Services::SetResources(std::shared_ptr<ResourceLoader> resources) {
    registry().resources = std::move(resources);
}
void Services::SetTexts(std::shared_ptr<Localization> texts) { registry().texts = std::move(texts); }
void Services::SetCulture(std::shared_ptr<Culture> culture) { registry().culture = std::move(culture); }
void Services::SetTime(std::shared_ptr<Clock> clock) { registry().clock = std::move(clock); }
void Services::SetLogger(std::shared_ptr<Log> log) { registry().log = std::move(log); }
void Services::Reset() { registry().Reset(); }
