/* Selects the heat recovery of one ventilation unit: the best few plate exchangers and rotary wheels. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "quendo32.h"

/* Runs one plate and one wheel selection for the same air and prints the most efficient offers of
   each. Each select function fills the input arrays by index, lets the library write its list into
   a static buffer and passes that to printBest. There the text is split at "_" into entries,
   readOffer takes the figures from each, and a small sorted array keeps the best. The Columns
   record is what lets both kinds of list share this code. */
#define FLOW 2.0                /* kg/s on each side */
#define MAX_PRESSURE_LOSS 200.0 /* Pa */
#define MAX_SIZE 1800.0         /* mm */
#define MAX_PRICE 20000.0

/* Enumerators are constant expressions in C, which the sizes of the arrays below need. */
enum { SHOWN = 5, DIAMETER_STEP = 100 };

/* The order code points into the list and is not copied, so an offer is good only as long as that
   buffer is unchanged. */
typedef struct Offer {
    const char* orderCode;
    double efficiency, exhaustLoss, supplyLoss, price;
} Offer;

/* Which fields of an entry hold the figures of an offer. */
typedef struct Columns {
    int efficiency, exhaustPressure, supplyPressure, price;
} Columns;

/* Reads an entry, which it cuts after the order code. A model that has failed has one field only. */
static int readOffer(char* entry, const Columns* columns, Offer* offer) {
    /* Slot 0 stays unused, so that field n is the number after the nth semicolon. Fields that an
       entry lacks read as 0. */
    double fields[QUENDO_WHEEL_FIELD_COUNT + 1] = {0};
    int count = 0;
    /* From "A;0.7;50" this gives fields[1] = 0.7, fields[2] = 50 and a count of 2; strtod stops by
       itself at the next semicolon. */
    for (const char* at = strchr(entry, ';'); at; at = strchr(at + 1, ';')) fields[++count] = strtod(at + 1, NULL);
    /* The cut has to wait until the numbers are read, since it may put a NUL over the first
       semicolon. */
    entry[strcspn(entry, "&;")] = '\0';
    /* The static pressures are 0, so an outlet pressure is the loss with a minus sign. */
    *offer = (Offer){entry, fields[columns->efficiency], -fields[columns->exhaustPressure],
                     -fields[columns->supplyPressure], fields[columns->price]};
    return count > 1;
}

static void printBest(const char* title, char* list, const Columns* columns) {
    /* The extra place takes the offer that drops out, or a new one that is not good enough, and is
       never printed. */
    Offer best[SHOWN + 1];
    int count = 0;
    /* A text without a semicolon is empty or a bare code. The loop below then finds no offer, and
       the function returns at the count of 0. */
    if (!strchr(list, ';')) printf("%s: none (%s)\n", title, *list ? list : "nothing within the limits");

    /* strtok remembers a position behind the current entry, so the cut that readOffer makes inside
       it does no harm. */
    for (char* entry = strtok(list, "_"); entry; entry = strtok(NULL, "_")) {
        Offer offer;
        if (!readOffer(entry, columns, &offer)) continue;
        int place = count < SHOWN ? count : SHOWN;
        /* Less efficient offers move down one place until the new one fits: 0.75 against 0.8 and
           0.7 pushes 0.7 to the third place and takes the second. Equal offers stay in list order,
           as the comparison is strict. */
        for (; place > 0 && best[place - 1].efficiency < offer.efficiency; --place) best[place] = best[place - 1];
        best[place] = offer;
        ++count;
    }
    if (count == 0) return;

    printf("\n%s: the most efficient of %d\n", title, count);
    printf("%-38s %10s %12s %11s %7s\n", "order code", "efficiency", "exhaust loss", "supply loss", "price");
    /* count runs on past SHOWN, so both bounds are needed. */
    for (const Offer* offer = best; offer < best + SHOWN && offer < best + count; ++offer) {
        printf("%-38s %8.1f %% %9.0f Pa %8.0f Pa %7.0f\n", offer->orderCode, 100 * offer->efficiency,
               offer->exhaustLoss, offer->supplyLoss, offer->price);
    }
}

static void selectPlates(void) {
    /* Elements not named are 0, among them the static pressures that readOffer relies on. */
    const double inputs[QUENDO_PLATE_IN_COUNT] = {
        [QUENDO_PLATE_IN_HOT_FLOW] = FLOW,           [QUENDO_PLATE_IN_HOT_TEMPERATURE] = 22,
        [QUENDO_PLATE_IN_HOT_WATER_CONTENT] = 0.008, [QUENDO_PLATE_IN_COLD_FLOW] = FLOW,
        [QUENDO_PLATE_IN_COLD_TEMPERATURE] = -12,    [QUENDO_PLATE_IN_COLD_WATER_CONTENT] = 0.0012,
        [QUENDO_PLATE_IN_PACK_LENGTH] = 1,           [QUENDO_PLATE_IN_EXCHANGER_COUNT] = 1,
        [QUENDO_PLATE_IN_AIR_PRESSURE] = 101325,
    };
    const double limits[QUENDO_PLATE_LIMIT_COUNT] = {
        [QUENDO_PLATE_LIMIT_MAX_DIAGONAL] = MAX_SIZE,
        [QUENDO_PLATE_LIMIT_MAX_PRESSURE_LOSS] = MAX_PRESSURE_LOSS,
        [QUENDO_PLATE_LIMIT_MAX_PRICE] = MAX_PRICE,
    };
    const double options[QUENDO_PLATE_OPTION_COUNT] = {
        [QUENDO_PLATE_OPTION_VARIANT] = 2,
        [QUENDO_PLATE_OPTION_CONSTRUCTION] = 2,
    };
    /* The offset turns an index of the result array into a field number of an entry; the price is
       a field number already. */
    const Columns columns = {QUENDO_PLATE_OUT_COLD_EFFICIENCY - QUENDO_PLATE_FIELD_OFFSET,
                             QUENDO_PLATE_OUT_HOT_PRESSURE - QUENDO_PLATE_FIELD_OFFSET,
                             QUENDO_PLATE_OUT_COLD_PRESSURE - QUENDO_PLATE_FIELD_OFFSET, QUENDO_PLATE_FIELD_PRICE};
    static char list[QUENDO_PLATE_LIST_ROOM];

    GET_CALCULATIONALLVB6(inputs, list, 0, "K,M,G,K2", limits, options);
    printBest("Plate exchangers", list, &columns);
}

static void selectWheels(void) {
    const double inputs[QUENDO_WHEEL_SELECTION_IN_COUNT] = {
        [QUENDO_WHEEL_IN_EXHAUST_FLOW] = FLOW,
        [QUENDO_WHEEL_IN_EXHAUST_TEMPERATURE] = 22,
        [QUENDO_WHEEL_IN_EXHAUST_WATER_CONTENT] = 0.008,
        [QUENDO_WHEEL_IN_SUPPLY_FLOW] = FLOW,
        [QUENDO_WHEEL_IN_SUPPLY_TEMPERATURE] = -12,
        [QUENDO_WHEEL_IN_SUPPLY_WATER_CONTENT] = 0.0012,
        [QUENDO_WHEEL_SELECTION_IN_AIR_PRESSURE] = 101325,
    };
    const double limits[QUENDO_WHEEL_LIMIT_COUNT] = {
        [QUENDO_WHEEL_LIMIT_MAX_DIAMETER] = MAX_SIZE,
        [QUENDO_WHEEL_LIMIT_DIAMETER_STEP] = DIAMETER_STEP,
        [QUENDO_WHEEL_LIMIT_MAX_PRESSURE_LOSS] = MAX_PRESSURE_LOSS,
        [QUENDO_WHEEL_LIMIT_MAX_PRICE] = MAX_PRICE,
    };
    const double options[QUENDO_WHEEL_OPTION_COUNT] = {
        [QUENDO_WHEEL_OPTION_CASING] = 1,
        [QUENDO_WHEEL_OPTION_ROTOR_TYPE] = 1,
    };
    const Columns columns = {QUENDO_WHEEL_OUT_SUPPLY_TEMPERATURE_EFFICIENCY - QUENDO_WHEEL_FIELD_OFFSET,
                             QUENDO_WHEEL_OUT_EXHAUST_PRESSURE - QUENDO_WHEEL_FIELD_OFFSET,
                             QUENDO_WHEEL_OUT_SUPPLY_PRESSURE - QUENDO_WHEEL_FIELD_OFFSET, QUENDO_WHEEL_FIELD_PRICE};
    const uint8_t supplySide = 0;
    /* The room depends on the diameter step, so it has to use the same step as the limits. */
    static char list[QUENDO_WHEEL_LIST_ROOM(2, DIAMETER_STEP)];

    GET_WHEELCALCALLVB6(inputs, "0,5", list, &supplySide, limits, options, NULL, NULL);
    printBest("Rotary wheels", list, &columns);
}

int main(void) {
    printf("A unit of %.0f kg/s in winter (exhaust 22 C, outdoor -12 C), at most %.0f mm and %.0f Pa\n", FLOW, MAX_SIZE,
           MAX_PRESSURE_LOSS);
    selectPlates();
    selectWheels();
    return 0;
}
