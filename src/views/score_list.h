#pragma once

#include "engine/render/picture.h"
#include "engine/ui/list_view.h"
#include "views/score_cells.h"
#include "views/score_layer.h"

namespace spades {

/// Where the score sheet's columns stand, as fractions of its width. The human's side comes first.
struct ScoreColumns {
    bool solo = false;

    /// From the left.
    [[nodiscard]] std::array<int, kSeats> seats() const;
    [[nodiscard]] float seatColumn(int column) const;
    [[nodiscard]] static float teamColumn(int team);
    /// The stripes differ with the columns, and so do their pictures.
    [[nodiscard]] std::string picture(const std::string& name) const { return solo ? "single_" + name : name; }
};

/// The scrolling list of a match's hands, the latest first: for each a header and a row for every `ScoreLine`.
class ScoreList : public engine::ListView {
public:
    /// `explainsPenalty` adds a line of small print to the row of the ten-bag penalty.
    ScoreList(const ScoreLayer& record, ScoreColumns columns, bool explainsPenalty);

    /// Takes that size and stretches the rows to its width, keeping its place in the list.
    void layOut(engine::Size size);

private:
    /// A node whose x is a fraction of the list's width.
    struct Cell {
        engine::Node* node;
        float x;
    };
    /// A picture as wide as the list, and `overhang` more on each side.
    struct Stripe {
        engine::Node* node;
        float overhang;
        float height;
    };

    void addHeader(int hand);
    void addLine(int hand, int line, const ScoreCells& cells);
    void addStripe(engine::Node& item, const engine::PictureName& picture, std::string name, float overhang = 0);

    ScoreColumns columns_;
    bool explainsPenalty_;
    std::vector<Cell> cells_;
    std::vector<Stripe> stripes_;
};

}  // namespace spades
