#pragma once

namespace wm {

/// Puts the office's scenery away for a panel that covers it, or brings it back. A running sale keeps its own scenery:
/// then nothing changes.
void SetOfficeCovered(bool covered);

}  // namespace wm
