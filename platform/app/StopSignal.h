#pragma once

namespace platform {

/// SIGINT, SIGTERM and SIGHUP as a request to stop. Once Catch() has run, the first of them
/// only sets a flag that the frame loops read, so the program ends the frame it is in, saves
/// and leaves as after its last frame instead of dying with its record half written; a second
/// one ends the process the default way, for a program that no longer gets to its loop.
class StopSignal {
public:
    /// Installs the handlers and forgets any signal received before.
    static void Catch();
    /// The stop signal received since Catch, or 0.
    static int Received();
};

}  // namespace platform
