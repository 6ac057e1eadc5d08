#include "platform/base/ProcessState.h"

#include <vector>

namespace platform {
namespace {

// Made on first use: owners register during static initialisation, in any order.
std::vector<ProcessState::Reset>& Resets() {
    static std::vector<ProcessState::Reset> resets;
    return resets;
}

}  // namespace

bool ProcessState::OnReset(Reset reset) {
    Resets().push_back(reset);
    return true;
}

void ProcessState::ResetAll() {
    for (const Reset reset : Resets()) reset();
}

}  // namespace platform
