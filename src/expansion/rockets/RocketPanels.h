#pragma once

// The ways in which the panels of the rocket screens come and go. Each takes over from a movement under way.
namespace wm {

class Node;

/// Shows the panel and rolls it open from its middle line.
void Unfold(Node& panel);
void Fold(Node& panel);

/// Shows the panel and scales it in.
void SpringOpen(Node& panel, float seconds = 0.3f);
void SpringShut(Node& panel);

struct NoticeTiming {
    float scaling = 0.3f;
    float leavesAt = 2;
    float hiddenAt = 2.5f;
};

/// A box that scales in, waits, and goes again.
void Flash(Node& box, const NoticeTiming& timing = {});

}  // namespace wm
