/*
 * Draws the winner first, then turns the wheel by a tween to an angle that shows it at the top.
 * TurnTo follows the tween and ticks at the edges, and Halt settles the wheel whether the tween
 * has run out or is cut short.
 */
#include "platform/ui/PrizeWheel.h"

#include <cmath>
#include <utility>

#include "platform/services/Random.h"

namespace wm {
namespace {

constexpr float fullTurns = 5;
/// How far off a piece's middle the wheel may stop, as a share of the piece.
constexpr float scatter = 0.35f;

}  // namespace

PrizeWheel::PrizeWheel(std::vector<Piece> pieces, float spinSeconds)
    : pieces_(std::move(pieces)), spinSeconds_(spinSeconds) {}

std::optional<std::size_t> PrizeWheel::DrawPlace(const std::vector<Piece>& pieces, Random& random) {
    float total = 0;
    for (const Piece& piece : pieces) total += std::max(piece.chance, 0.0f);

    float roll = random.Value() * total;
    std::optional<std::size_t> place;
    // With chances 1, 0 and 3 and a roll of 2, place 0 leaves 1, place 1 is skipped and place 2 is
    // drawn. If rounding keeps the roll from going below zero, the last piece with a chance
    // stands.
    for (std::size_t candidate = 0; candidate < pieces.size() && roll >= 0; ++candidate) {
        if (pieces[candidate].chance <= 0) continue;
        place = candidate;
        roll -= pieces[candidate].chance;
    }
    return place;
}

void PrizeWheel::Spin() {
    if (isSpinning_) return;
    const std::optional<std::size_t> place = DrawPlace(pieces_, Rng());
    if (!place) return;
    winner_ = *place;
    isSpinning_ = true;
    restDegrees_ = (static_cast<float>(winner_) + Rng().Range(-scatter, scatter)) * PieceDegrees();

    TweenValue(
        Rotation(), restDegrees_ - 360 * (fullTurns + 1), spinSeconds_, [this](float degrees) { TurnTo(degrees); })
        .With(Ease::OutCubic)
        .Then([this] {
            // Taken out first, because Halt clears it, and called last, so that it may start the
            // next spin.
            const auto hook = std::move(onSpinEnd);
            Halt();
            if (hook) hook(Winner());
        });
    if (onSpinStart) onSpinStart();
}

void PrizeWheel::Halt() {
    CancelTweens();
    SetRotation(restDegrees_);
    isSpinning_ = false;
    onSpinStart = nullptr;
    onSpinEnd = nullptr;
}

void PrizeWheel::TurnTo(float degrees) {
    // The middles of the pieces lie on whole multiples, so the rounded number changes at an edge.
    const bool passesEdge = std::round(degrees / PieceDegrees()) != std::round(Rotation() / PieceDegrees());
    SetRotation(degrees);
    if (passesEdge) onTick();
}

}  // namespace wm
