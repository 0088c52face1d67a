#pragma once

namespace wm {

/// The ways a batch is sold. A campaign replays a normal run on better terms.
enum class RunKind { Normal, Papers, Billboards, Internet, Contract, Resale };

inline constexpr int runKindCount = 6;
inline constexpr int campaignCount = 3;

/// Campaigns are numbered from 0.
constexpr RunKind CampaignRun(int campaign) { return static_cast<RunKind>(campaign + 1); }
constexpr bool IsCampaign(RunKind kind) { return kind >= RunKind::Papers && kind <= RunKind::Internet; }

}  // namespace wm
