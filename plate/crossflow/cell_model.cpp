// Solves the heat balances of all cells directly, by frontal elimination.
//
// The hot air runs down the columns and the cold air along the rows. The cells are visited column by column, and
// each one's balance eliminates its wall temperature. What is known so far is thus always a linear function of the
// "front": the next unvisited wall of every row. After the last cell no front is left, and the outlets are numbers.
#include "plate/crossflow/cell_model.hpp"

#include <array>

namespace quendo::crossflow {
namespace {

constexpr int rows = 10;
constexpr int columns = 10;

/// A temperature as weights of the front's walls, followed by a constant.
using Linear = std::array<Real, rows + 1>;
constexpr int constantTerm = rows;

/// Temperatures run from 0 at the cold inlet to 1 at the hot inlet.
struct Front {
    Linear hot;                     // arriving at the cell at hand
    std::array<Linear, rows> cold;  // arriving at the front, by row
    std::array<Linear, rows> wall;  // of the last visited cell, by row
};

/// How a lane of air meets the wall of one cell, when its mean temperature there drives the heat.
struct Contact {
    Real approach;     // the share of its difference to the wall that it loses
    Real conductance;  // W/K, over the difference with which it arrives
};

Contact contactOf(Real capacityRate, Real filmConductance, int lanes) {
    const Real laneRate = capacityRate / lanes;
    const Real film = filmConductance / (rows * columns);
    const Real approach = film / (laneRate + film / 2);
    return {approach, approach * laneRate};
}

/// Solves a cell's balance for its wall, whose place in the front goes to the wall on its right.
Linear solveWall(const Front& front, const CellPlate& plate, const HotAndCold<Contact>& contact, int row, int column) {
    const Real above = row > 0 ? plate.wallConductance.hot : Real(0);
    const Real below = row + 1 < rows ? plate.wallConductance.hot : Real(0);
    const Real left = column > 0 ? plate.wallConductance.cold : Real(0);
    const Real right = column + 1 < columns ? plate.wallConductance.cold : Real(0);
    const Linear& wallAbove = front.wall[row > 0 ? row - 1 : row];

    Linear wall;
    for (int i = 0; i <= constantTerm; ++i) {
        wall[i] = contact.hot.conductance * front.hot[i] + contact.cold.conductance * front.cold[row][i] +
                  above * wallAbove[i] + left * front.wall[row][i];
    }
    const Extended scale =
        1 / (contact.hot.conductance + contact.cold.conductance + above + below + left + right - wall[row]);
    wall[row] = right;
    wall[row + 1] += below;
    for (Real& weight : wall) weight *= scale;
    return wall;
}

/// Puts the solved wall of a row in the place of that row's unknown.
void substitute(const Linear& wall, int row, Linear& temperature) {
    const Extended weight = temperature[row];
    if (weight == 0) return;
    temperature[row] = 0;
    for (int i = 0; i <= constantTerm; ++i) temperature[i] += weight * wall[i];
}

void passWall(const Linear& wall, const Contact& contact, Linear& air) {
    for (int i = 0; i <= constantTerm; ++i) air[i] += contact.approach * (wall[i] - air[i]);
}

Real coldEffectivenessOf(const CellPlate& plate) {
    const HotAndCold<Contact> contact{contactOf(plate.capacityRate.hot, plate.filmConductance.hot, columns),
                                      contactOf(plate.capacityRate.cold, plate.filmConductance.cold, rows)};
    Front front;
    for (int column = 0; column < columns; ++column) {
        front.hot = {};
        front.hot[constantTerm] = 1;
        for (int row = 0; row < rows; ++row) {
            const Linear wall = solveWall(front, plate, contact, row, column);
            substitute(wall, row, front.hot);
            for (Linear& temperature : front.cold) substitute(wall, row, temperature);
            for (Linear& temperature : front.wall) substitute(wall, row, temperature);
            front.wall[row] = wall;
            passWall(wall, contact.hot, front.hot);
            passWall(wall, contact.cold, front.cold[row]);
        }
    }
    Real sum = 0;
    for (const Linear& outlet : front.cold) sum += outlet[constantTerm];
    return sum / rows;
}

}  // namespace

HotAndCold<> CALC_CELL_MODEL(const CellPlate& plate, const HotAndCold<>& inletTemperature, int exchangerCount) {
    const Real cold = coldEffectivenessOf(plate);
    const Real hot = cold * plate.capacityRate.cold / plate.capacityRate.hot;

    // The streams mix between two packs, so each has the effectiveness of one, over its own inlet difference.
    Real differences = inletTemperature.hot - inletTemperature.cold;
    if (exchangerCount == 2) differences *= (2 - hot - cold) / (1 - hot * cold);
    return {inletTemperature.hot - hot * differences, inletTemperature.cold + cold * differences};
}

}  // namespace quendo::crossflow
