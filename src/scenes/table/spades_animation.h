#pragma once

#include "scenes/table/table_context.h"

namespace spades {

/// The flourish that marks the breaking of spades.
class SpadesAnimation {
public:
    explicit SpadesAnimation(const TableContext& table) : table_(table) {}

    /// Shows it standing on `level` until it is removed. Calls `ended` about a second later, removed or not.
    void playQueenOfTheSpadesAnimation(float level, std::function<void()> ended);
    void remove();

private:
    const TableContext& table_;
};

}  // namespace spades
