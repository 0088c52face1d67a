#pragma once

#include "platform/ui/View.h"

namespace wm {

void BuildAccountNotices();
void BuildStaffPanel();
void BuildDreams();
void BuildDreamAlbum();
void BuildShareList();
void BuildTicker();
void BuildStockPanel();

/// A full-screen panel that its component slides between two heights. The content is in its own place at `openY`, and
/// fades on the way to `closedY`, so that it is gone there at every window shape. It starts closed.
View SlidingPanel(std::string name, float openY, float closedY, View content);

}  // namespace wm
