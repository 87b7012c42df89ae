/*
 * Keeps one process-wide key set behind a mutex and hands it out as shared pointers, with all key
 * checks done before the lock is taken.
 */
#include "core/data/CipherKeys.h"

#include <mutex>
#include <string>

#include "core/data/Crypt.h"

namespace {
std::mutex keysMutex;
std::shared_ptr<const CipherKeys::Set> installedKeys;
}  // namespace

void CipherKeys::Install(const ListKeys& listKeys, const Key& key) {
    for (std::size_t i = 0; i < listKeys.size(); ++i) {
        if (!Crypt::IsValidTripleDESKey(listKeys[i])) {
            throw CryptError("List key " + std::to_string(i) + " is not a valid Triple-DES key.");
        }
        // Looking only at earlier keys meets each pair once: i = 2 is compared with 0 and 1.
        for (std::size_t j = 0; j < i; ++j) {
            if (listKeys[i] == listKeys[j]) {
                throw CryptError("List key " + std::to_string(i) + " repeats list key " + std::to_string(j) + ".");
            }
        }
    }
    if (!Crypt::IsValidTripleDESKey(key)) throw CryptError("The single key is not a valid Triple-DES key.");
    auto keys = std::make_shared<const Set>(Set{listKeys, key});
    std::lock_guard lock(keysMutex);
    installedKeys = std::move(keys);
}

// The answer may be outdated once the lock is released, so callers needing the keys should test
// Current() for null.
bool CipherKeys::IsInstalled() {
    std::lock_guard lock(keysMutex);
    return installedKeys != nullptr;
}

std::shared_ptr<const CipherKeys::Set> CipherKeys::Current() {
    std::lock_guard lock(keysMutex);
    return installedKeys;
}

void CipherKeys::Reset() {
    std::lock_guard lock(keysMutex);
    installedKeys.reset();
}
