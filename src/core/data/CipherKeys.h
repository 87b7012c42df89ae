#pragma once

#include <array>
#include <cstdint>
#include <memory>

// The keys of the string-list cipher: eight list keys and a single key,
// Triple-DES keys of 24 bytes each (part of the save format). The settings
// install the shipped ones, tests their own; Helper's cipher reads them.
// Thread-safe: an installed set is never changed, only replaced.
class CipherKeys {
public:
    static constexpr int NumOfListKeys = 8;
    static constexpr std::size_t KeyLength = 24;

    using Key = std::array<std::uint8_t, KeyLength>;
    using ListKeys = std::array<Key, NumOfListKeys>;

    // One installed set.
    struct Set {
        ListKeys listKeys;
        Key key;
    };

    // Validates and installs: every key passes Crypt::IsValidTripleDESKey
    // and the list keys are distinct, else CryptError (without key
    // material) and the keys in place stay.
    static void Install(const ListKeys& listKeys, const Key& key);
    static bool IsInstalled();
    // The installed set, or null when none is.
    static std::shared_ptr<const Set> Current();
    // Forgets the installed keys.
    static void Reset();
};
