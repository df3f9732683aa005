#pragma once

#include <string>
#include <string_view>

#include "model/card.h"

// Cards as text: a suit letter (D, C, H, S) and a rank (2 to 10, J, Q, K, A), as in "H10 SA". The spades above the ace
// go by their values, "S13" to "S16".

namespace spades::test {

[[nodiscard]] Card cardOf(std::string_view text);
/// "-" for null.
[[nodiscard]] std::string textOf(const Card* card);
[[nodiscard]] std::string textOf(const Cards& cards);

/// Cards that belong to no deck, in the order written.
class LooseCards {
public:
    explicit LooseCards(std::string_view text);
    LooseCards(const LooseCards&) = delete;
    LooseCards& operator=(const LooseCards&) = delete;

    Cards cards;

private:
    std::vector<Card> owned_;
};

}  // namespace spades::test
