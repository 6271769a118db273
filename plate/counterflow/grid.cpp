// Sweeps the grid of a counter-flow plate: first without, then with conduction in the plate.
//
// The cold air runs straight up every column. A lane of hot air enters from the right, runs left through the upper
// header, turns down at the diagonal, and turns left again to leave through the lower header. With four lanes:
//
//     v < < <     row 1
//     v v < <
//     v v v <
//     v v v v     the counter-flow band, ten cells of each lane
//     < v v v
//     < < v v
//     < < < v
//     < < < <
#include "plate/counterflow/grid.hpp"

#include <array>

#include "frame/maths.hpp"
#include "frame/result_codes.hpp"
#include "plate/correlations/heat_transfer.hpp"
#include "plate/segment.hpp"

namespace quendo::counterflow {
namespace {

constexpr int columns = 10;
constexpr int bandLength = 10;
constexpr int rows = columns + bandLength + 1;
constexpr int cellCount = rows * columns;
static_assert(rows <= segmentCount, "a lane has as many cells as the grid has rows, and each takes one segment");

constexpr Real gridHeatCapacity = 1007;  // J/(kg K) of the cold air
constexpr Extended tolerance = 0.001_s;  // K

/// Rows and columns count from 1; a border around them holds the inlets and the mirrored walls.
constexpr int rowStep = columns + 2;
constexpr int placeOf(int row, int column) { return row * rowStep + column; }
using Field = std::array<Real, placeOf(rows + 2, 0)>;

struct Cell {
    int place;
    int hotSource;  // the place from which the hot air arrives
    int segment;    // the number of cells before it in its lane
    Real share;     // of a band cell's heat transfer
};

/// All cells, in the order of a sweep.
constexpr auto cells = [] {
    constexpr Real header = 0.5, turn = 0.25, band = 1;
    std::array<Cell, cellCount> all{};
    auto next = all.begin();
    const auto fromRight = [&next](int row, int column, int segment, Real share) {
        *next++ = {placeOf(row, column), placeOf(row, column + 1), segment, share};
    };
    const auto fromAbove = [&next](int row, int column, Real share) {
        *next++ = {placeOf(row, column), placeOf(row - 1, column), columns + row - 2 * column, share};
    };
    for (int column = columns; column > 1; --column) {
        for (int row = 1; row < column; ++row) fromRight(row, column, columns - column, header);
    }
    for (int column = 1; column <= columns; ++column) fromRight(column, column, columns - column, turn);
    for (int column = 1; column <= columns; ++column) {
        for (int row = column + 1; row <= column + bandLength; ++row) fromAbove(row, column, band);
    }
    for (int column = 1; column <= columns; ++column) fromAbove(column + bandLength + 1, column, turn);
    for (int row = rows; row > bandLength + 2; --row) {
        for (int column = row - bandLength - 2; column >= 1; --column) fromRight(row, column, rows - column, header);
    }
    return all;
}();

struct Grid {
    Field hot, cold, wall;  // °C; the air as it leaves a cell
};

/// A cell without conduction.
struct PlainCell {
    HotAndCold<> mixShare;
    Real hotWallShare;  // the weight of the hot air in the wall temperature
};

/// A cell with conduction.
struct ConductingCell {
    HotAndCold<> approach;   // the share of its difference to the wall that each stream loses
    HotAndCold<> airWeight;  // of each arriving stream in the wall temperature
    Real neighbourWeight;    // of each of the four walls around
};

/// The transfer units of a cell for a coefficient of 1 W/(m² K).
HotAndCold<> unitsPerCoefficient(const GridPlate& plate, const Cell& cell, const HotSide& hotSide) {
    const Extended area = cell.share * (2 * plate.platePairs - 1) * square(plate.flowLength / columns) * columns;
    return {area / (hotSide.heatCapacity * plate.massFlow.hot), area / (gridHeatCapacity * plate.massFlow.cold)};
}

Real coldCoefficientOf(const GridPlate& plate) {
    return gridHeatCapacity * plate.massFlow.cold * plate.coldTransferUnits /
           (square(plate.flowLength) * (2 * plate.platePairs - 1));
}

PlainCell plainCellOf(const GridPlate& plate, const Cell& cell, const HotSide& hotSide) {
    const HotAndCold<> units = unitsPerCoefficient(plate, cell, hotSide);
    const Real coldCoefficient = coldCoefficientOf(plate);
    const Real overall = overallCoefficientOf(hotSide.coefficient, coldCoefficient);
    return {.mixShare = {segment::mixShareOf(overall * units.hot), segment::mixShareOf(overall * units.cold)},
            .hotWallShare = hotSide.coefficient / (hotSide.coefficient + coldCoefficient)};
}

ConductingCell conductingCellOf(const GridPlate& plate, const Cell& cell, const HotSide& hotSide) {
    const auto approachAt = [](Real transferUnits) { return transferUnits / (1 + transferUnits / 2); };
    const HotAndCold<> units = unitsPerCoefficient(plate, cell, hotSide);
    const HotAndCold<> approach{approachAt(hotSide.coefficient * units.hot),
                                approachAt(coldCoefficientOf(plate) * units.cold)};

    // Conductances to the wall, W/K.
    const Extended hot = approach.hot * hotSide.heatCapacity * plate.massFlow.hot;
    const Extended cold = approach.cold * gridHeatCapacity * plate.massFlow.cold;
    const Extended neighbour = 2 * plate.plateThickness * plate.plateConductivity * plate.platePairs * columns;
    const Extended total = hot + cold + 4 * neighbour;
    return {approach, {hot / total, cold / total}, neighbour / total};
}

/// Repeats the mixing step, from an estimate of the outlets, until the cold one stands.
HotAndCold<> MIX_CELL_TEMPERATURES(const HotAndCold<>& inlet, const HotAndCold<>& mixShare, HotAndCold<> outlet) {
    constexpr int maxSteps = 1000;
    for (int step = 0; step < maxSteps; ++step) {
        const Real previous = outlet.cold;
        outlet = segment::MIX_SEGMENT_TEMPERATURES(inlet, mixShare, outlet.hot, false);
        if (ABS(outlet.cold - previous) < tolerance) return outlet;
    }
    throw CalculationFailure{CODE_PLATE_NOT_CONVERGED};
}

/// The wall temperature at which the heat from both streams and from the four walls around adds up to nothing.
Real SOLVE_CELL_WALL_TEMPERATURE(const ConductingCell& cell, const HotAndCold<>& inlet, Extended neighbourSum) {
    return cell.airWeight.hot * inlet.hot + cell.airWeight.cold * inlet.cold + cell.neighbourWeight * neighbourSum;
}

HotAndCold<> inletOf(const Cell& cell, const Grid& grid) {
    return {grid.hot[cell.hotSource], grid.cold[cell.place + rowStep]};
}

void balance(const PlainCell& figures, const Cell& cell, Grid& grid) {
    const HotAndCold<> inlet = inletOf(cell, grid);
    const HotAndCold<> outlet =
        MIX_CELL_TEMPERATURES(inlet, figures.mixShare, {grid.hot[cell.place], grid.cold[cell.place]});
    grid.hot[cell.place] = outlet.hot;
    grid.cold[cell.place] = outlet.cold;
    const HotAndCold<> mean{(inlet.hot + outlet.hot) / 2, (inlet.cold + outlet.cold) / 2};
    grid.wall[cell.place] = mean.cold + figures.hotWallShare * (mean.hot - mean.cold);
}

void balance(const ConductingCell& figures, const Cell& cell, Grid& grid) {
    const int place = cell.place;
    const HotAndCold<> inlet = inletOf(cell, grid);
    const Extended neighbours =
        grid.wall[place + 1] + grid.wall[place - 1] + grid.wall[place + rowStep] + grid.wall[place - rowStep];
    const Real wall = SOLVE_CELL_WALL_TEMPERATURE(figures, inlet, neighbours);
    grid.wall[place] = wall;
    grid.hot[place] = inlet.hot + figures.approach.hot * (wall - inlet.hot);
    grid.cold[place] = inlet.cold + figures.approach.cold * (wall - inlet.cold);
}

/// No heat leaves through the plate's edges.
void mirrorEdges(Field& wall) {
    for (int row = 1; row <= rows; ++row) {
        wall[placeOf(row, 0)] = wall[placeOf(row, 1)];
        wall[placeOf(row, columns + 1)] = wall[placeOf(row, columns)];
    }
    for (int column = 1; column <= columns; ++column) {
        wall[placeOf(0, column)] = wall[placeOf(1, column)];
        wall[placeOf(rows + 1, column)] = wall[placeOf(rows, column)];
    }
}

HotAndCold<> mixedOutletsOf(const Grid& grid) {
    HotAndCold<> sum;
    for (int lane = 1; lane <= columns; ++lane) {
        sum.hot += grid.hot[placeOf(rows - columns + lane, 1)];
        sum.cold += grid.cold[placeOf(1, lane)];
    }
    return {sum.hot / columns, sum.cold / columns};
}

/// Sweeps with the cells that `figuresOf` makes until the mixed outlets stand, 200 times at most.
template <class Figures>
HotAndCold<> settle(Grid& grid, const GridPlate& plate, const HotSides& hotSides,
                    Figures (*figuresOf)(const GridPlate&, const Cell&, const HotSide&), int minSweeps) {
    constexpr int maxSweeps = 200;
    std::array<Figures, cellCount> figures;
    for (int i = 0; i < cellCount; ++i) figures[i] = figuresOf(plate, cells[i], hotSides[cells[i].segment]);

    HotAndCold<> outlet;
    for (int sweeps = 1; sweeps <= maxSweeps; ++sweeps) {
        const HotAndCold<> previous = outlet;
        mirrorEdges(grid.wall);
        for (int i = 0; i < cellCount; ++i) balance(figures[i], cells[i], grid);
        outlet = mixedOutletsOf(grid);
        const bool moves = ABS(outlet.hot - previous.hot) >= tolerance || ABS(outlet.cold - previous.cold) >= tolerance;
        if (!moves && sweeps >= minSweeps) break;
    }
    return outlet;
}

}  // namespace

HotAndCold<> CALC_COUNTERFLOW_GRID(const GridPlate& plate, const HotSides& hotSides) {
    Grid grid;
    grid.cold.fill(plate.inletTemperature.cold);
    for (int row = 1; row <= columns; ++row) grid.hot[placeOf(row, columns + 1)] = plate.inletTemperature.hot;

    settle(grid, plate, hotSides, plainCellOf, 5);
    return settle(grid, plate, hotSides, conductingCellOf, 1);
}

}  // namespace quendo::counterflow
