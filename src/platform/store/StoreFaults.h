#pragma once

// Simulated kills and disk failures of the preference store, so that the
// crash test can stop a process at each of its writes instead of hoping a
// timed kill lands there.
//
// ZEMRA_FAULT_AT=N arms the Nth fault point of the process: there it ends at
// once with _exit(ExitCode), as a kill would, or, with ZEMRA_FAULT_MODE=fail,
// that one operation fails as a disk error would. Fault points, counted from
// 1 in the order they happen: every set and delete of the store before it
// runs, every commit of a group, and every write, sync, truncation and close of
// the store's files (through a file layer that is only put in place when armed).
// Honoured in every build: a kill or a failed write is what the store must
// survive anyway, so the variable can do no harm the world could not do.
class StoreFaults {
public:
    static constexpr int ExitCode = 86;
    static constexpr const char* AtVariable = "ZEMRA_FAULT_AT";
    static constexpr const char* ModeVariable = "ZEMRA_FAULT_MODE";
    enum class Action { Exit, Fail };

    // Arms point (counted from the next one; 0 disarms) with action.
    static void Arm(int point, Action action);
    // Arms what the environment asks for, once per process.
    static void ArmFromEnvironment();
    static bool Armed();
    // Counts one fault point. Ends the process at the armed one when its
    // action is Exit; true when this operation must fail.
    static bool Hit();
    // The name of the counting file layer, registered on first use.
    static const char* FileLayer();
};
