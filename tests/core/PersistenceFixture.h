/*
 * Gives persistence tests an empty in-memory store, log, texts, clock and resources, and puts the
 * class-wide player and game records back to their defaults. SetUp installs the services and then
 * resets the records; TearDown undoes both, because this state outlives the fixture object. Tests
 * reach the services through the shared pointers to plant values, make writes fail or read what
 * was logged.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/data/GlobalData.h"
#include "core/data/PlayerData.h"
#include "core/services/FixedClock.h"
#include "core/services/FixedCulture.h"
#include "core/services/MemoryLocalization.h"
#include "core/services/MemoryLog.h"
#include "core/services/MemoryPreferenceStore.h"
#include "core/services/MemoryResourceLoader.h"
#include "core/services/Services.h"

// Fresh class-wide records and in-memory services for each test. The cipher
// keys are the shipped ones (loaded by Helper at its first call).
class PersistenceFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Services::Reset();
        store = std::make_shared<MemoryPreferenceStore>();
        log = std::make_shared<MemoryLog>();
        texts = std::make_shared<MemoryLocalization>();
        clock = std::make_shared<FixedClock>();
        resources = std::make_shared<MemoryResourceLoader>();
        Services::SetStore(store);
        Services::SetLogger(log);
        Services::SetTexts(texts);
        Services::SetTime(clock);
        Services::SetResources(resources);
        SetCulture("en-US", ".");
        PlayerData::ResetToDefaults();
        GlobalData::ResetToDefaults();
    }
    void TearDown() override {
        PlayerData::ResetToDefaults();
        GlobalData::ResetToDefaults();
        Services::Reset();
    }

    // Installs a new culture object at each call, so a test can change the culture between saving
    // and loading.
    void SetCulture(const std::string& name, const std::string& separator) {
        Services::SetCulture(std::make_shared<FixedCulture>(name, separator));
    }
    // Compares whole lines and accepts either log, so it does not tell an error from an
    // information.
    bool Logged(const std::string& line) const {
        for (const auto& l : log->infos)
            if (l == line) return true;
        for (const auto& l : log->errors)
            if (l == line) return true;
        return false;
    }
    // at throws for a missing key, so a value that was not stored fails the test and is not added
    // as an empty text.
    std::string Stored(const std::string& key) { return store->Values().at(key); }

    std::shared_ptr<MemoryPreferenceStore> store;
    std::shared_ptr<MemoryLog> log;
    std::shared_ptr<MemoryLocalization> texts;
    std::shared_ptr<FixedClock> clock;
    std::shared_ptr<MemoryResourceLoader> resources;
};
