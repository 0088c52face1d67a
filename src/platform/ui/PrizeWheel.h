#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/scene/Node.h"

namespace wm {

class Random;

/// A disc of equal pieces that spins and comes to rest with the winning one at the top. Its children are its picture:
/// unturned, the first piece is at the top and the others follow clockwise.
class PrizeWheel : public Node {
public:
    struct Piece {
        int index = 0;
        float chance = 0;  ///< Against the others'; at 0 it never wins.
    };

    PrizeWheel(std::vector<Piece> pieces, float spinSeconds);

    // Both hooks are cleared after each spin.
    Action onSpinStart;
    std::function<void(int index)> onSpinEnd;
    /// The edge of a piece has passed the top.
    Event<> onTick;

    /// Does nothing while a spin runs, or when no piece can win.
    void Spin();
    /// Ends a spin on its winner at once, without calling the end hook.
    void Halt();
    bool IsSpinning() const { return isSpinning_; }
    /// The index of the piece that the running or the last spin ends on.
    int Winner() const { return pieces_.at(winner_).index; }

    std::vector<Piece>& Pieces() { return pieces_; }

    /// A place in the list, drawn by the chances.
    static std::optional<std::size_t> DrawPlace(const std::vector<Piece>& pieces, Random& random);

private:
    float PieceDegrees() const { return 360.0f / static_cast<float>(pieces_.size()); }
    void TurnTo(float degrees);

    std::vector<Piece> pieces_;
    float spinSeconds_;
    std::size_t winner_ = 0;
    float restDegrees_ = 0;
    bool isSpinning_ = false;
};

}  // namespace wm
