#pragma once

namespace Engine {

// How long the windowed main loop waits after a frame. A drawn frame keeps
// the frame pace; a frame that drew nothing sleeps until the world next
// needs a frame (World::NextFrameDue) or an event wakes it, at least the
// rest of the frame interval and at most LongestSleepSeconds. Without a frame
// interval (no frame cap and no vertical sync) no frame waits.
class FrameWait {
public:
    // The longest sleep of a still window with nothing due: it wakes for
    // input and posted work long before.
    static constexpr double LongestSleepSeconds = 10;

    struct Frame {
        // Something was drawn and presented.
        bool drawn = false;
        // Seconds the frame took so far.
        double elapsed = 0;
        // The frame interval to keep (0: none).
        double interval = 0;
        // Seconds from the frame's start until a frame is due without input
        // (0: the next frame; infinity: none).
        double due = 0;
    };

    // Seconds to wait after the frame (0: go on at once).
    static double Seconds(const Frame& frame);

    // How the loop sleeps after a frame.
    struct Sleep {
        // Seconds to sleep (0: go on at once).
        double seconds = 0;
        // Input and posted work end the sleep early.
        bool wakes = false;
        // Ended early, the sleep goes on until this many seconds from its
        // start (a drawn frame's pace).
        double pace = 0;
    };

    // The sleep after a frame, `stillInterval` the interval a frame that
    // draws nothing keeps. A drawn frame after which nothing is due before
    // the pace's end sleeps as the still frame after it would have (until
    // the next is due, or input), which saves the loop a wake-up: a game's
    // clock then wakes it once a second rather than twice.
    static Sleep After(const Frame& frame, double stillInterval);
};

} // namespace Engine
