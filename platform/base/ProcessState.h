#pragma once

namespace platform {

/// The process-wide state that a run builds up (the scene registry, the game's hub, cached
/// waits, the SDK's callback slots and switches, …) stays with its owner; each owner
/// registers here how to put its part back as a fresh process has it. An engine that no other
/// engine encloses runs those resets when it starts and again when it ends, so a program or a
/// test starts from the same state whatever ran before it and leaves nothing that outlives its
/// objects; an engine made while another one runs shares that engine's state. Settings the
/// program chooses, such as the data-folder override, are not run state and are kept.
class ProcessState {
public:
    using Reset = void (*)();

    /// Adds `reset`. Returns true, so that an owner registers by initialising a constant at
    /// namespace scope in its own source file.
    static bool OnReset(Reset reset);
    /// Runs every reset in the order they were added.
    static void ResetAll();
};

}  // namespace platform
