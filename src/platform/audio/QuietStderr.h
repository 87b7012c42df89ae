#pragma once

// While one lives, the process's standard error goes to the null device, so
// that the sound libraries' own complaints while a device is looked for (the
// ALSA library prints one line per configuration step it fails) do not reach
// the terminal; the caller logs one line of its own instead. Where standard
// error cannot be redirected it stays as it is.
class QuietStderr {
public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved = -1;  // the original standard error, -1 when not redirected
};
