/* QUENDO32: rates, prices and selects the air-to-air heat exchangers of ventilation units. Valid C99 and C++.
 *
 * Every call is complete in itself, and any number of threads may call at once. The library leaves the host's
 * floating-point state as it finds it and reads no locale. On Windows the exports are stdcall, with plain names.
 *
 * Numbers travel in arrays of double; the enums below name their elements, and each ..._COUNT is the size of one.
 * Elements without a name are not read, or are written as 0. Texts are ANSI and end with a NUL. The library writes
 * into a text buffer without knowing its size: each ..._ROOM is a number of bytes that is always enough.
 * Arguments named `unread` may hold anything.
 */
#ifndef QUENDO32_H
#define QUENDO32_H

#include <stdint.h>

#if !defined(_WIN32)
#include <stdlib.h>
#include <string.h>
#define QUENDO_API __attribute__((visibility("default")))
#define QUENDO_CALL
#elif defined(QUENDO_BUILDING_LIBRARY)
#define QUENDO_API __declspec(dllexport)
#define QUENDO_CALL __stdcall
#else
#define QUENDO_API __declspec(dllimport)
#define QUENDO_CALL __stdcall
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ---- OLE strings ------------------------------------------------------------------------------------------------ */

/* An OLE string that holds ANSI bytes: on Windows a BSTR from SysAllocStringByteLen, to be freed with SysFreeString.
 * A null one is empty. One passed by value stays the caller's. On Linux it has the same shape (a 32-bit byte count,
 * the text, a NUL; the pointer addresses the text) in a block from malloc. */
typedef char* QuendoString;

#if !defined(_WIN32)
/* A new OLE string that holds `text`; null when there is no memory. */
static inline QuendoString quendoMakeString(const char* text) {
    const uint32_t count = (uint32_t)strlen(text);
    char* block = (char*)malloc(sizeof count + count + 1);
    if (!block) return block;
    memcpy(block, &count, sizeof count);
    memcpy(block + sizeof count, text, count + 1);
    return block + sizeof count;
}

static inline void quendoFreeString(QuendoString string) {
    if (string) free(string - sizeof(uint32_t));
}
#endif

/* ---- Result codes: element 0 of every result array -------------------------------------------------------------- */

#define QUENDO_RESULT_CODE 0 /* the index */

#define QUENDO_OK 0

/* Refusals and failures: do not use the figures. */
#define QUENDO_OUT_OF_MEMORY 7
#define QUENDO_NO_SOUND_RESULT 51 /* outside what the model can calculate */
#define QUENDO_EXCHANGER_NOT_FOUND 1000
#define QUENDO_HOT_FLOW_TOO_LOW 1001  /* the exhaust flow is not above 0 */
#define QUENDO_COLD_FLOW_TOO_LOW 1004 /* the supply flow is not above 0 */
#define QUENDO_EXHAUST_WATER_CONTENT_OUT_OF_RANGE 1007
#define QUENDO_SUPPLY_WATER_CONTENT_OUT_OF_RANGE 1008
#define QUENDO_INLET_PRESSURE_NOT_ABSOLUTE 1009
#define QUENDO_EXCHANGER_TOO_SMALL_FOR_DAMPER 1010
#define QUENDO_PRODUCT_CODE_LENGTH_INVALID 1014
#define QUENDO_PLATE_SIZE_INVALID 1100
#define QUENDO_WELL_HEIGHT_NOT_SUPPORTED 1101 /* for plates: a spacing not offered, or no convergence */
#define QUENDO_COMBINATION_NOT_AVAILABLE 1103
#define QUENDO_EXHAUST_AIR_OVERSATURATED 1305
#define QUENDO_SUPPLY_AIR_OVERSATURATED 1306
#define QUENDO_WHEEL_NOT_OFFERED 1307
#define QUENDO_EQ_HYBRID_SIEVE_NOT_SUPPORTED 1309

/* Warnings: the figures are complete. */
#define QUENDO_PRESSURE_LOSS_TOO_LOW 1102
#define QUENDO_WHEEL_FROST 1301
#define QUENDO_WHEEL_CONDENSATION 1302
#define QUENDO_WHEEL_PRESSURE_LOSS_OVER_300 1303
#define QUENDO_WHEEL_PRESSURE_LOSS_TOO_LOW 1304
#define QUENDO_WHEEL_PRESSURE_LOSS_OVER_250 1308

/* ---- The library itself ----------------------------------------------------------------------------------------- */

/* The entry for the loader's notifications; hosts need not call it. 1 for reason 1 (process attach), else 0. A host's
 * own call, with any handle, changes nothing. */
QUENDO_API int32_t QUENDO_CALL LIBMAIN(void* instance, uint32_t reason, void* reserved);

enum { QUENDO_FOLDER_ROOM = 260 };

/* Writes the folder of the library's file, without a separator at its end. The file must be named QUENDO32. */
QUENDO_API void QUENDO_CALL SETDLLPATH(char* folder);

/* ---- Rating plate exchangers ------------------------------------------------------------------------------------ */

/* "Hot" is the exhaust air and "cold" the supply air, in any season. */
enum QuendoPlateInput {
    QUENDO_PLATE_IN_HOT_FLOW = 1,             /* kg/s */
    QUENDO_PLATE_IN_HOT_STATIC_PRESSURE = 2,  /* Pa, gauge */
    QUENDO_PLATE_IN_HOT_TEMPERATURE = 3,      /* deg C */
    QUENDO_PLATE_IN_HOT_WATER_CONTENT = 4,    /* kg/kg dry air */
    QUENDO_PLATE_IN_COLD_FLOW = 5,            /* kg/s */
    QUENDO_PLATE_IN_COLD_STATIC_PRESSURE = 6, /* Pa, gauge */
    QUENDO_PLATE_IN_COLD_TEMPERATURE = 7,     /* deg C */
    QUENDO_PLATE_IN_COLD_WATER_CONTENT = 8,   /* kg/kg dry air */
    QUENDO_PLATE_IN_PACK_LENGTH = 9,          /* m, in the stacking direction, damper included */
    QUENDO_PLATE_IN_EXCHANGER_COUNT = 10,     /* packs in series: 1, 2 or 3 */
    /* 0 none; 1, 101 a bypass damper as wide as the plate; 1001, 1101 a narrower one. A hundreds digit stands for a
     * higher loss coefficient. Add 10 for an even module count; 12 and 112 ask for that without a damper. */
    QUENDO_PLATE_IN_DAMPER_CODE = 11,
    QUENDO_PLATE_IN_MODULE_COUNT = 12,       /* found by the library; pass 0 */
    QUENDO_PLATE_IN_AIR_PRESSURE = 13,       /* Pa, absolute */
    QUENDO_PLATE_IN_LEAKAGE_MODE = 14,       /* 1: the difference of the static pressures acts on the plates */
    QUENDO_PLATE_IN_CORRECTION_PERCENT = 15, /* 0 to 50: raises the losses and lowers the efficiency */
    QUENDO_PLATE_IN_MODULE_LIMIT_FLAG = 16,  /* 1: the shorter modules, where a model has them */
    QUENDO_PLATE_IN_CELL_MODEL = 17,         /* decided by the library; pass 0 */
    QUENDO_PLATE_IN_BALANCE_SIDE = 20,       /* the flow at which the class is found: 0 the cold one, else the hot */
    QUENDO_PLATE_IN_COUNT = 21
};

/* Elements 1 to 17 echo the inputs as they were used. */
enum QuendoPlateResult {
    QUENDO_PLATE_OUT_HOT_FLOW = 21,                /* kg/s */
    QUENDO_PLATE_OUT_HOT_PRESSURE = 22,            /* Pa: the static pressure less the loss */
    QUENDO_PLATE_OUT_HOT_TEMPERATURE = 23,         /* deg C */
    QUENDO_PLATE_OUT_HOT_WATER_CONTENT = 24,       /* kg/kg dry air */
    QUENDO_PLATE_OUT_COLD_FLOW = 25,               /* kg/s */
    QUENDO_PLATE_OUT_COLD_PRESSURE = 26,           /* Pa: the static pressure less the loss */
    QUENDO_PLATE_OUT_COLD_TEMPERATURE = 27,        /* deg C */
    QUENDO_PLATE_OUT_COLD_WATER_CONTENT = 28,      /* kg/kg dry air */
    QUENDO_PLATE_OUT_COLD_HEAT_FLOW = 29,          /* W, taken up by the supply air */
    QUENDO_PLATE_OUT_HOT_HEAT_FLOW = 30,           /* W, the sensible heat that the exhaust air gives off */
    QUENDO_PLATE_OUT_CONDENSATE_FLOW = 31,         /* kg/s */
    QUENDO_PLATE_OUT_HOT_EFFICIENCY = 32,          /* fraction */
    QUENDO_PLATE_OUT_COLD_EFFICIENCY = 33,         /* fraction */
    QUENDO_PLATE_OUT_LIMIT_TEMPERATURE = 34,       /* deg C, dew point of the exhaust air */
    QUENDO_PLATE_OUT_DAMPER_HEIGHT = 35,           /* m */
    QUENDO_PLATE_OUT_EXCHANGER_MASS = 36,          /* kg */
    QUENDO_PLATE_OUT_HOT_CHANNEL_VELOCITY = 37,    /* m/s */
    QUENDO_PLATE_OUT_COLD_CHANNEL_VELOCITY = 38,   /* m/s */
    QUENDO_PLATE_OUT_HOT_FACE_VELOCITY = 39,       /* m/s */
    QUENDO_PLATE_OUT_COLD_FACE_VELOCITY = 40,      /* m/s */
    QUENDO_PLATE_OUT_RATING_HOT_EFFICIENCY = 41,   /* fraction, with dry air of 25 and 5 deg C */
    QUENDO_PLATE_OUT_RATING_COLD_EFFICIENCY = 42,  /* fraction, likewise */
    QUENDO_PLATE_OUT_HOT_PRESSURE_CORRECTED = 43,  /* Pa, with the loss scaled by density */
    QUENDO_PLATE_OUT_COLD_PRESSURE_CORRECTED = 44, /* Pa, likewise */
    QUENDO_PLATE_OUT_EFFICIENCY_CLASS = 45,        /* 1 (best) to 5 */
    QUENDO_PLATE_OUT_FROST_LIMIT_TEMPERATURE = 46, /* deg C of the supply air; 0 when frost is not near */
    QUENDO_PLATE_OUT_NET_EFFICIENCY = 47,          /* %, after fan power */
    QUENDO_PLATE_OUT_RATING_EFFICIENCY = 48,       /* fraction, with dry air and equal flows */
    QUENDO_PLATE_OUT_COUNT = 51
};

/* Rates the model `key`, such as "K0600/2.7/E" or "K21200/2.7/E", at one operating point. A single-series key may
 * be in lower case and have blanks around it; it is written back without them, so only then must it be writable.
 * Such a model is refused, in this order, with 1007 to 1009 for the inlet air, 1000 for the key, 1001 and 1004 for the
 * flows, 1103 for an exchanger count that is not offered (the N series has 1 only; the U series is always rated as 2)
 * or a pack too short for one pair of plates, and 1010 for a damper that is not made or leaves no room for a pack.
 * 51 and 1101 mean that the point is outside what the models can calculate, as are equal inlet temperatures; 51 also
 * answers a rating that cannot give a sound result: outlets outside the inlets' span, heat or water not conserved, a
 * correction that leaves nothing of an efficiency, or air that would lose more pressure than it has. */
QUENDO_API void QUENDO_CALL GET_CALCULATION(const void* unread1, const void* unread2, const double* inputs, char* key,
                                            const void* unread5, const void* unread6, double* results);

/* The double series ("K2..." keys, exactly as in the catalogue) differs in these points:
 * - The inlet air is checked as for the other series (1009, 1007, 1008), after 1103, 1100 and 1101. 1103 also
 *   answers short modules that are not built, and comes first then.
 * - 1102 warns of a pressure loss, at the given or at the rating point, below 120 Pa (sizes from 1200), 80 Pa or 50 Pa
 *   (size 500).
 * - Only the exhaust air may condense: supply air that is cooled below its dew point gives 51. So do flows that are far
 *   too small for the pack.
 * - Elements 1 to 19 echo the inputs; the heat flow of the exhaust air and the mass are 0. */

/* Rates the double exchanger that a product code of 32 characters names, such as "K2E1200-1200-027-2EOO-2-0-0-1200":
 * its plate size (characters 4 to 7), spacing in 0.1 mm (14 to 16) and whole length in mm (29 to 32). A leading "2x"
 * is ignored. Any size and spacing that is built can be rated, listed in the catalogue or not.
 * Of the inputs, an exchanger count of 1 rates TWO exchangers in series and every other count one; every damper code
 * but 0 counts as 1; the air pressure is taken as 101323 Pa; pack length, leakage mode and correction are not read.
 * Codes: 1014 for the length of the code, 1100 for the size, 1101 for the spacing, and those of a double key above.
 * The frost limit stays 0. */
QUENDO_API void QUENDO_CALL GET_CALCULATION_2(const void* unread1, const void* unread2, const double* inputs,
                                              QuendoString productCode, const void* unread5, const void* unread6,
                                              double* results);

/* ---- Rating rotary wheels --------------------------------------------------------------------------------------- */

/* The matrix is aluminium foil: plain, thinly coated on the flat foil (hybrid), or fully coated (sorption). The
 * letters are those of a wheel's designation. Well heights on offer, in mm:
 *   detailed model  1.6, 1.8, 2.0, 2.2, 2.5; plain and hybrid also 1.4
 *   inline model    1.5, 1.7, 2.0; all but S and MS+ also 2.5 */
enum QuendoWheelMaterial {
    QUENDO_WHEEL_PLAIN_A = 0,
    QUENDO_WHEEL_PLAIN_E = 1,
    QUENDO_WHEEL_SORPTION_H = 4, /* detailed model only */
    QUENDO_WHEEL_SORPTION_S = 5,
    QUENDO_WHEEL_HYBRID_K = 6,
    QUENDO_WHEEL_SORPTION_MS = 7,
    QUENDO_WHEEL_SORPTION_MS_PLUS = 8, /* inline model only */
    QUENDO_WHEEL_HYBRID_SIEVE_L = 9    /* with molecular sieve; constructions 3 and 5 only */
};

enum QuendoWheelInput {
    QUENDO_WHEEL_IN_EXHAUST_FLOW = 1,          /* kg/s */
    QUENDO_WHEEL_IN_EXHAUST_PRESSURE = 2,      /* Pa, gauge */
    QUENDO_WHEEL_IN_EXHAUST_TEMPERATURE = 3,   /* deg C */
    QUENDO_WHEEL_IN_EXHAUST_WATER_CONTENT = 4, /* kg/kg dry air */
    QUENDO_WHEEL_IN_SUPPLY_FLOW = 5,           /* kg/s */
    QUENDO_WHEEL_IN_SUPPLY_PRESSURE = 6,       /* Pa, gauge */
    QUENDO_WHEEL_IN_SUPPLY_TEMPERATURE = 7,    /* deg C */
    QUENDO_WHEEL_IN_SUPPLY_WATER_CONTENT = 8,  /* kg/kg dry air */
    QUENDO_WHEEL_IN_MATERIAL = 9,              /* a QuendoWheelMaterial */
    QUENDO_WHEEL_IN_DIAMETER = 10,             /* m */
    QUENDO_WHEEL_IN_SPEED = 11,                /* rpm; the detailed model reads 0 as the material's usual speed */
    QUENDO_WHEEL_IN_WELL_HEIGHT = 12,          /* m, height of a channel */
    QUENDO_WHEEL_IN_DEPTH = 13,                /* m */
    QUENDO_WHEEL_IN_PRESSURE_DIFFERENCE = 14,  /* Pa between the streams, 0 to 600 */
    QUENDO_WHEEL_IN_AIR_PRESSURE = 16,         /* Pa, absolute */
    QUENDO_WHEEL_IN_BLOCKED_FACE_PERCENT = 17, /* %, for blocked-face code 4 */
    /* Detailed model: 5 (0.2 to 0.5 m), 3 (0.5 to 2.575 m), 6 (1.6 to 3.8 m). Inline model: 0, 1, 2. */
    QUENDO_WHEEL_IN_CONSTRUCTION = 18,
    /* 0 none, 4 the given share. Constructions 3 and 6: 5 a fixed share. Inline model: 1 rim and bars, which
     * construction 0 always has, and 2 the rim, which construction 1 always has. */
    QUENDO_WHEEL_IN_BLOCKED_FACE_CODE = 19,
    QUENDO_WHEEL_IN_BALANCE_ON_EXHAUST_FLOW = 20, /* the flow at which the class is found: 0 supply, else exhaust */
    QUENDO_WHEEL_IN_COUNT = 21
};

/* Elements 1 to 19 echo the inputs as they were used. */
enum QuendoWheelResult {
    QUENDO_WHEEL_OUT_EXHAUST_FLOW = 21,                     /* kg/s */
    QUENDO_WHEEL_OUT_EXHAUST_PRESSURE = 22,                 /* Pa: the static pressure less the loss */
    QUENDO_WHEEL_OUT_EXHAUST_TEMPERATURE = 23,              /* deg C */
    QUENDO_WHEEL_OUT_EXHAUST_WATER_CONTENT_COPY = 24,       /* as 41; inline model only */
    QUENDO_WHEEL_OUT_SUPPLY_FLOW = 25,                      /* kg/s */
    QUENDO_WHEEL_OUT_SUPPLY_PRESSURE = 26,                  /* Pa: the static pressure less the loss */
    QUENDO_WHEEL_OUT_SUPPLY_TEMPERATURE = 27,               /* deg C */
    QUENDO_WHEEL_OUT_SUPPLY_WATER_CONTENT = 28,             /* kg/kg dry air */
    QUENDO_WHEEL_OUT_TOTAL_POWER = 29,                      /* W, taken up by the supply air */
    QUENDO_WHEEL_OUT_CONDENSATE_FLOW = 30,                  /* kg/s of water that drains */
    QUENDO_WHEEL_OUT_EXHAUST_TEMPERATURE_EFFICIENCY = 31,   /* fraction */
    QUENDO_WHEEL_OUT_SUPPLY_TEMPERATURE_EFFICIENCY = 32,    /* fraction */
    QUENDO_WHEEL_OUT_EXHAUST_DEW_POINT = 33,                /* deg C */
    QUENDO_WHEEL_OUT_WEIGHT = 34,                           /* kg; inline model only */
    QUENDO_WHEEL_OUT_EXHAUST_CHANNEL_VELOCITY = 35,         /* m/s */
    QUENDO_WHEEL_OUT_SUPPLY_CHANNEL_VELOCITY = 36,          /* m/s */
    QUENDO_WHEEL_OUT_EXHAUST_FACE_VELOCITY = 37,            /* m/s */
    QUENDO_WHEEL_OUT_SUPPLY_FACE_VELOCITY = 38,             /* m/s */
    QUENDO_WHEEL_OUT_EXHAUST_WATER_CONTENT_EFFICIENCY = 39, /* fraction */
    QUENDO_WHEEL_OUT_SUPPLY_WATER_CONTENT_EFFICIENCY = 40,  /* fraction */
    QUENDO_WHEEL_OUT_EXHAUST_WATER_CONTENT = 41,            /* kg/kg dry air */
    QUENDO_WHEEL_OUT_EXHAUST_PRESSURE_STANDARD = 42,        /* Pa, with the loss for standard air */
    QUENDO_WHEEL_OUT_SUPPLY_PRESSURE_STANDARD = 43,         /* Pa, likewise */
    QUENDO_WHEEL_OUT_SENSIBLE_POWER = 44,                   /* W */
    QUENDO_WHEEL_OUT_LATENT_POWER = 45,                     /* W */
    QUENDO_WHEEL_OUT_PRESSURE_DIFFERENCE_FACTOR = 46,       /* 0 for blocked-face code 0 */
    QUENDO_WHEEL_OUT_MATERIAL_FIGURE = 47,                  /* 0 for blocked-face code 0 */
    QUENDO_WHEEL_OUT_RECOVERY_CLASS = 50,                   /* 1 (best) to 5; 0 when not found */
    QUENDO_WHEEL_OUT_RATING_NET_EFFICIENCY = 51,            /* %, after fan power; 51 to 54: detailed model only */
    QUENDO_WHEEL_OUT_RATING_SUPPLY_EFFICIENCY = 52,         /* fraction, with dry air and equal flows */
    QUENDO_WHEEL_OUT_EXHAUST_ENTHALPY_EFFICIENCY = 53,      /* fraction */
    QUENDO_WHEEL_OUT_SUPPLY_ENTHALPY_EFFICIENCY = 54,       /* fraction */
    QUENDO_WHEEL_OUT_COUNT = 55
};

/* Rates one wheel. The two flags choose the fits of results 46 and 47: `flagA` not 0 those of a wheel with options,
 * `flagB` not 0 one quadratic fit for all wheels. `key` is not read.
 *
 * How much of `results` is written depends on the outcome; the other elements keep what they held:
 *   all elements       0, a warning, and the detailed model's 1305, 1306 and 1307; also 51 for a figure not finite
 *   elements 0 to 50   1001, 1004 and every refusal of the inline model: the code, then zeros
 *   element 0 alone    the detailed model's 51 and 1309
 * Water is kept at any flows: what the exhaust air loses, in kg/s, the supply air takes up or drains (result 30).
 * 1307 is a wheel not offered; the detailed model gives it for a diameter outside its construction's range whatever
 * the air, both models for a rotor of no depth, and the inline model for one whose hub, rim and bars leave no face to
 * the air. 51 is a rating without a sound result: its outlets would leave beyond the span of the inlets, take water
 * against their difference, or drain more than the air brings, or its iteration does not settle.
 * Constructions 0 and 2 above 4 m show the message box "Diameter too big" and are rated without a hub. */
QUENDO_API void QUENDO_CALL GET_WHEELCALC(const uint8_t* flagA, const uint8_t* flagB, const double* inputs,
                                          const char* key, const void* unread5, const void* unread6, double* results);

/* ---- Pricing plate exchangers ----------------------------------------------------------------------------------- */

/* A switch is on when it is 1. Keys such as "K21200/2.7/E" are the double series, all others the single series. */
enum QuendoPriceInput {
    /* 0 plain, 1 coated. The single series orders 4 as "S", at the plain price. The double series orders 6 as "H" and
     * 7 as "S", and charges the plates themselves for 0 and 1 only. Other codes are refused. */
    QUENDO_PRICE_IN_PLATE_MATERIAL = 1,
    QUENDO_PRICE_IN_VARIANT = 2,       /* 1, 5 and 7 cost more; in the double series only 7 */
    QUENDO_PRICE_IN_CONSTRUCTION = 3,  /* 1 to 4 */
    QUENDO_PRICE_IN_PACK_LENGTH = 4,   /* m, in the stacking direction, damper included */
    QUENDO_PRICE_IN_DAMPER_HEIGHT = 5, /* m */
    /* 0 none; 1 a damper, 11 one with an even module count; in the single series also 2 and 12. */
    QUENDO_PRICE_IN_DAMPER_CODE = 6,
    QUENDO_PRICE_IN_ACCESSORY_LENGTH = 7,   /* m */
    QUENDO_PRICE_IN_ACCESSORY_CODE = 8,     /* 0 none, up to 44; with 100 or 200 added it is weighed but not priced */
    QUENDO_PRICE_IN_EXCHANGER_COUNT = 9,    /* in series: 1 or 2; the single series also 3 */
    QUENDO_PRICE_IN_PAINTED_FRAMEWORK = 10, /* switch */
    QUENDO_PRICE_IN_TEST_REPORT = 11,       /* switch: a tightness test with its report */
    QUENDO_PRICE_IN_CLOSED_EDGES = 12,      /* switch: closed cutting edges of the plates */
    QUENDO_PRICE_IN_DISCOUNT_PERCENT = 13,  /* %, at most 100 */
    QUENDO_PRICE_IN_ACCESSORY_ADD_ON = 14,  /* switch */
    QUENDO_PRICE_IN_MODULE_LIMIT_FLAG = 15, /* switch: the shorter modules, where a model has them */
    QUENDO_PRICE_IN_COUNT = 21
};

/* Prices are in whole units of money; the net ones are after the discount. Elements 1 to 15 echo the inputs: for the
 * single series with the lengths in mm; for the double series in m, with input 14 moved in before input 9. */
enum QuendoPriceResult {
    QUENDO_PRICE_OUT_ACCESSORY_MASS = 17, /* kg; single series only */
    QUENDO_PRICE_OUT_PACK_PRICE = 21,     /* all packs with their options */
    QUENDO_PRICE_OUT_DAMPER_PRICE = 22,
    QUENDO_PRICE_OUT_ACCESSORY_PRICE = 23,
    QUENDO_PRICE_OUT_PACK_PRICE_NET = 24,
    QUENDO_PRICE_OUT_DAMPER_PRICE_NET = 25,
    QUENDO_PRICE_OUT_ACCESSORY_PRICE_NET = 26,
    QUENDO_PRICE_OUT_DAMPER_HEIGHT = 27,  /* m */
    QUENDO_PRICE_OUT_MODULE_COUNT = 28,   /* of all exchangers */
    QUENDO_PRICE_OUT_EXCHANGER_MASS = 29, /* kg, all exchangers with damper and accessory */
    QUENDO_PRICE_OUT_COUNT = 51
};

/* The order code of ordinary inputs has up to 35 characters. Up to four inputs are printed in it, though, each with as
 * many as 22 characters, beside 25 others. */
enum { QUENDO_PLATE_ORDER_CODE_ROOM = 114 };

/* Prices a model of the catalogue and writes its order code; a refusal leaves `orderCode` alone. The materials with a
 * letter are priced: in the single series 0, 1 and 4, in the double series 0, 1, 6 and 7. Codes: 1000 no such model;
 * 1103 any other material, variant 7 with paint or closed edges, a count other than 1 or 2 (single series also 3), a
 * pack length of 0 or below, a damper height below 0 or as high as the pack or higher, an accessory length below 0 with
 * an accessory, a discount above 100 %, and in the double series size 1200 in construction 1, short modules that are
 * not built, or a pack too short for plates; 51 a figure is not finite. A net price is never above its list price nor
 * below 0. */
QUENDO_API void QUENDO_CALL GET_PRICE(const void* unread1, const void* unread2, const double* inputs, const char* key,
                                      const void* unread5, const void* unread6, double* results, char* orderCode);

/* As GET_PRICE, but refuses neither variant 7 with paint or closed edges nor size 1200 in construction 1. */
QUENDO_API void QUENDO_CALL GET_KORVIL(const void* unread1, const void* unread2, const double* inputs, const char* key,
                                       const void* unread5, const void* unread6, double* results, char* orderCode,
                                       const void* unread9, const void* unread10);

enum QuendoTechData {
    QUENDO_TECH_PLATE_THICKNESS = 0,       /* mm */
    QUENDO_TECH_HOT_PLATE_SPACING = 2,     /* mm */
    QUENDO_TECH_COLD_PLATE_SPACING = 3,    /* mm */
    QUENDO_TECH_MODULE_END_ALLOWANCE = 10, /* mm at each end of a module */
    QUENDO_TECH_MIN_MODULE_LENGTH = 11,    /* mm */
    QUENDO_TECH_MAX_MODULE_LENGTH = 12,    /* mm; the module limit flag does not shorten it */
    QUENDO_TECH_PLATE_MASS = 13,           /* kg per plate */
    QUENDO_TECH_MODULE_FRAME_MASS = 14,    /* kg per module */
    QUENDO_TECH_COUNT = 15
};

/* The prices of a module at two different lengths. A plain, B construction 4, C coated plates, D both. */
enum QuendoPriceRow {
    QUENDO_PRICE_ROW_LENGTH_1 = 1, /* mm */
    QUENDO_PRICE_ROW_PRICE_1A = 2,
    QUENDO_PRICE_ROW_PRICE_1B = 3,
    QUENDO_PRICE_ROW_PRICE_1C = 4,
    QUENDO_PRICE_ROW_PRICE_1D = 5,
    QUENDO_PRICE_ROW_LENGTH_2 = 6, /* mm */
    QUENDO_PRICE_ROW_PRICE_2A = 7,
    QUENDO_PRICE_ROW_PRICE_2B = 8,
    QUENDO_PRICE_ROW_PRICE_2C = 9,
    QUENDO_PRICE_ROW_PRICE_2D = 10,
    QUENDO_PRICE_ROW_COUNT = 13 /* with a lower bound of 0 */
};

/* Describes an array whose element i is storage[i - lowerBound]. */
typedef struct QuendoArrayDescriptor {
    const double* storage; /* at byte 0 */
    char unread[24 - sizeof(const double*)];
    int32_t lowerBound; /* at byte 24 */
} QuendoArrayDescriptor;

/* As GET_KORVIL, but from the caller's data in place of the catalogue's, so it never answers 1000. A single-series key
 * is written back without the blanks around it, and the order code of two such exchangers begins "2x2X". The double
 * series reads neither `techData` nor `priceRow`, answers prices of 0 for the spacing 1.9, and 1103 for a plate size
 * that it has no prices for. */
QUENDO_API void QUENDO_CALL GET_PRICECOMPONENT(const void* unread1, const void* unread2, const double* inputs,
                                               char* key, const void* unread5, const void* unread6, double* results,
                                               char* orderCode, const double* techData,
                                               const QuendoArrayDescriptor* priceRow);

/* ---- Pricing rotary wheels -------------------------------------------------------------------------------------- */

/* Construction 3 is priced by the cost model; 0, 1, 2, 5, 6 and 10 by the part-price model. */
enum QuendoWheelPriceInput {
    QUENDO_WHEEL_PRICE_IN_MATERIAL = 1,       /* as for the rating */
    QUENDO_WHEEL_PRICE_IN_DIAMETER = 2,       /* m */
    QUENDO_WHEEL_PRICE_IN_WELL_HEIGHT = 3,    /* m */
    QUENDO_WHEEL_PRICE_IN_DEPTH = 4,          /* m; all constructions but 3 and 5 are 0.2 m deep */
    QUENDO_WHEEL_PRICE_IN_CASING_VARIANT = 5, /* 0 or 1: changes the casing's letter only */
    /* 0 none. Part-price model: 1, 2, 3 and 6 of family "B"; 11 and 13 of family "Q" (construction 1) or "EQ"
     * (construction 6). Cost model: 1 with a frame, 3 without. Its other codes up to 10, and its rotor types 1 to 3,
     * give a casing that has no size and weighs nothing: the mass is then that of the rotor and its equipment. */
    QUENDO_WHEEL_PRICE_IN_CASING = 6,
    QUENDO_WHEEL_PRICE_IN_CASING_WIDTH = 7,        /* m; 0 to have it derived */
    QUENDO_WHEEL_PRICE_IN_CASING_HEIGHT = 8,       /* m; likewise */
    QUENDO_WHEEL_PRICE_IN_CASING_CONSTRUCTION = 9, /* 2, 5, 6 or 7 */
    QUENDO_WHEEL_PRICE_IN_ROTOR_TYPE = 10,         /* 0 to 21 */
    QUENDO_WHEEL_PRICE_IN_OPTION_A = 11,           /* 0, 1, 2, 5 or 6: a letter of the order code, without a price */
    QUENDO_WHEEL_PRICE_IN_OPTION_B = 12,           /* 0 to 4; in the cost model also 5 */
    QUENDO_WHEEL_PRICE_IN_DRIVE = 13,              /* 0 none, 1 "R", 2 "P" */
    /* The sum of 1 "DB", 10 "RA", 100 "RB", 1000 "RC", 10000 "RD", 100000 "RE" and 1000000 "CI". */
    QUENDO_WHEEL_PRICE_IN_OPTION_FLAGS = 14,
    QUENDO_WHEEL_PRICE_IN_DISCOUNT_PERCENT = 15, /* %, at most 100; one below 0 gives no discount */
    QUENDO_WHEEL_PRICE_IN_OPTION_C = 16,         /* 0 or 1 */
    QUENDO_WHEEL_PRICE_IN_ORIENTATION = 17,      /* 0 horizontal, 1 vertical */
    QUENDO_WHEEL_PRICE_IN_CONSTRUCTION = 18,     /* as for the rating; 10 is the same as 0 */
    QUENDO_WHEEL_PRICE_IN_PRICE_OPTION = 19,     /* 0 "A" or 1 "B"; cost model only */
    QUENDO_WHEEL_PRICE_IN_COUNT = 21
};

/* Elements 1 to 18 echo the inputs, and in the cost model 19 too. The part-price model echoes a rotor type above 15
 * as 6. */
enum QuendoWheelPriceResult {
    QUENDO_WHEEL_PRICE_OUT_ROTOR_PRICE = 21,      /* list price; in the cost model that of the whole wheel */
    QUENDO_WHEEL_PRICE_OUT_ROTOR_PRICE_NET = 22,  /* after the discount */
    QUENDO_WHEEL_PRICE_OUT_CASING_PRICE = 23,     /* list price of casing, drive and options; 0 in the cost model */
    QUENDO_WHEEL_PRICE_OUT_CASING_PRICE_NET = 24, /* after the discount */
    QUENDO_WHEEL_PRICE_OUT_MASS = 25,             /* kg, rotor and casing */
    QUENDO_WHEEL_PRICE_OUT_CASING_WIDTH = 26,     /* m; 0 where the casing has no size */
    QUENDO_WHEEL_PRICE_OUT_CASING_HEIGHT = 27,    /* m; likewise */
    QUENDO_WHEEL_PRICE_OUT_CASING_DEPTH = 28,     /* m */
    QUENDO_WHEEL_PRICE_OUT_COUNT = 51
};

/* Warnings of the cost model: the figures are complete. */
#define QUENDO_WHEEL_PRICE_RANGE 1001        /* the rotor type is not priced for this diameter or casing */
#define QUENDO_WHEEL_PRICE_OPTION_SMALL 1002 /* price option 1 with drive "R" on rotor type 8 or 9 below 1.8 m */
#define QUENDO_WHEEL_PRICE_OPTION_LARGE 1003 /* price option 1 from 1.8 m to 2.575 m */
#define QUENDO_WHEEL_PRICE_TYPE7_LARGE 1004  /* rotor type 7 above 1.2 m */

/* The longest code has 118 characters: eight segments say that they are not valid, and the well takes 23. */
enum { QUENDO_WHEEL_ORDER_CODE_ROOM = 119 };

/* Prices one wheel and writes its order code.
 *
 * The key changes no answer. For construction 5 without a casing it is overwritten with "EN", unless it is shorter.
 * A refusal leaves the order code as it was: 1309 for material 9 in construction 6; 1103 for a construction or a
 * material without a price, a casing above 10 in a construction other than 1 and 6 (outside construction 3, 14 and 20
 * order the rotor alone, as 4 and 10 do), a casing of the part-price model narrower than its rotor (the cost model
 * widens it), a drive that construction 3 cannot lay round the rotor in its casing: none in a casing without a size,
 * nor round a rotor below 0.5 m, and a discount above 100 %; 1307 for a casing "Q" or "EQ" whose larger side is too
 * small to have a price (at most about 0.32 m), and for a casing "B" beyond its list: a side above 2650 mm or, without
 * a size, a rotor above 2500 mm. Code 51, for a rotor price that is not above 0 or a figure that is not finite, comes
 * with the figures and the order code as computed.
 * In constructions 0, 2, 5 and 10, a diameter above 4 m shows the message box "Diameter too big". */
QUENDO_API void QUENDO_CALL GET_WHEELPRICE(const void* unread1, const void* unread2, const double* inputs, char* key,
                                           const void* unread5, const void* unread6, double* results, char* orderCode);

/* ---- Standard data ---------------------------------------------------------------------------------------------- */

enum QuendoStandardsResult {
    QUENDO_STANDARDS_OUT_OPEN_LIMIT = 1,      /* -9999 for the single series, 999999 for the double series */
    QUENDO_STANDARDS_OUT_MAX_PACK_LENGTH = 2, /* mm; -9999 for the single series, 0 for a spacing without a standard */
    QUENDO_STANDARDS_OUT_WEIGHT = 3,          /* kg */
    QUENDO_STANDARDS_OUT_LENGTH = 4,          /* mm, as the code states it */
    QUENDO_STANDARDS_OUT_PLATE_SIZE = 5,      /* mm */
    QUENDO_STANDARDS_OUT_PLATE_SIZE_COPY = 6,
    QUENDO_STANDARDS_OUT_COUNT = 51
};

/* The standard data behind the start of an order code. Single series: "KE0600-1200-027", looked up as the K model of
 * that size and spacing (else 1000, also for a whole order code). Double series: "K2E1200-1200-027", of exactly 16
 * characters (else 1014), of a size that has standard data (else 1100), and long enough to hold plates between the
 * end frames of its modules (else 1103). */
QUENDO_API void QUENDO_CALL GET_STANDARDS(const char* code, const void* unread2, const void* unread3, double* results);

/* The same from a whole double-series code such as "K2E1200-1200-027-2EDB-2-2-1-1500": 32 characters, after a "2x" for
 * two exchangers. The weight includes the damper. */
QUENDO_API void QUENDO_CALL GET_STANDARDS_2(int16_t unread1, int16_t unread2, QuendoString code, int16_t unread4,
                                            int16_t unread5, double* results);

/* ---- Selecting from the catalogue ------------------------------------------------------------------------------- */

/* A run answers with one text: its entries joined by "_", "" when no model suits, or a code alone when the request is
 * refused or there is no memory. An entry is either "name;code" for a model that could not be rated or priced, or
 *     order code [& warning] ; field 1 ; field 2 ...
 * Plate exchangers that answer 1101 and wheels that are not offered (1307) have no entry.
 * The OLE variants free the string that `list` holds and put a new one there, which the host frees. */

enum QuendoPlateLimit {
    QUENDO_PLATE_LIMIT_MAX_DIAGONAL = 0,           /* mm */
    QUENDO_PLATE_LIMIT_MIN_PRESSURE_LOSS = 1,      /* Pa, on each side */
    QUENDO_PLATE_LIMIT_MAX_PRESSURE_LOSS = 2,      /* Pa, on each side */
    QUENDO_PLATE_LIMIT_MIN_EFFICIENCY_PERCENT = 3, /* %; of the cold side for `efficiencySelector` 0, else of the hot */
    QUENDO_PLATE_LIMIT_MAX_PRICE = 4,              /* the price without the damper must be below it */
    QUENDO_PLATE_LIMIT_COUNT = 6
};

/* As the price inputs of the same names. Material 4 selects the I series alone, which needs construction 2. */
enum QuendoPlateOption {
    QUENDO_PLATE_OPTION_PLATE_MATERIAL = 0,
    QUENDO_PLATE_OPTION_VARIANT = 1,
    QUENDO_PLATE_OPTION_CONSTRUCTION = 2,
    QUENDO_PLATE_OPTION_COUNT = 4
};

/* Field n of an entry is element n + QUENDO_PLATE_FIELD_OFFSET of the plate results, with 15 digits and a blank in
 * place of a plus sign. The mass is that of the price, and the price stands in the place of the frost limit. */
#define QUENDO_PLATE_FIELD_OFFSET 20
enum { QUENDO_PLATE_FIELD_PRICE = 26, QUENDO_PLATE_FIELD_COUNT = 28 };

/* 375 models, each with an order code (113), a warning (5), 27 figures (23 each), a price (311) and a separator. */
enum { QUENDO_PLATE_LIST_ROOM = 375 * 1051 };

/* Rates and prices every model of the series in `seriesFilter`, such as "K,M,G,J,U,Y,N,K2", for the plate inputs, and
 * lists those within the limits in the order of the catalogue. Refusals: "1007" to "1009", "1001" and "1004". */
QUENDO_API void QUENDO_CALL GET_CALCULATIONALL(const double* inputs, QuendoString* list, uint8_t efficiencySelector,
                                               const QuendoString* seriesFilter, const double* limits,
                                               const double* options);
QUENDO_API void QUENDO_CALL GET_CALCULATIONALLVB6(const double* inputs, char* list, uint8_t efficiencySelector,
                                                  const char* seriesFilter, const double* limits,
                                                  const double* options);

/* Elements 1 to 8 are the two air streams, as in the wheel inputs. */
enum QuendoWheelSelectionInput {
    QUENDO_WHEEL_SELECTION_IN_AIR_PRESSURE = 9, /* Pa, absolute */
    QUENDO_WHEEL_SELECTION_IN_BALANCE_ON_EXHAUST_FLOW = 10,
    QUENDO_WHEEL_SELECTION_IN_COUNT = 11
};

/* The diameters run upward to the maximum or, when width and height are both above 0, downward from the largest that
 * fits. The efficiencies are those of the supply side for `efficiencySelector` 0, else of the exhaust side. */
enum QuendoWheelLimit {
    QUENDO_WHEEL_LIMIT_MAX_DIAMETER = 0,                 /* mm */
    QUENDO_WHEEL_LIMIT_MIN_DIAMETER = 1,                 /* mm */
    QUENDO_WHEEL_LIMIT_MIN_PRESSURE_LOSS = 2,            /* Pa, on each side; a loss below 50 is never listed */
    QUENDO_WHEEL_LIMIT_MAX_PRESSURE_LOSS = 3,            /* Pa, on each side */
    QUENDO_WHEEL_LIMIT_MAX_PRICE = 4,                    /* the price must be below it */
    QUENDO_WHEEL_LIMIT_MIN_TEMPERATURE_EFFICIENCY = 5,   /* % */
    QUENDO_WHEEL_LIMIT_MIN_WATER_CONTENT_EFFICIENCY = 6, /* % */
    QUENDO_WHEEL_LIMIT_PRESSURE_DIFFERENCE = 7,          /* Pa between the streams */
    QUENDO_WHEEL_LIMIT_DIAMETER_STEP = 8,                /* whole mm, at least 1 */
    QUENDO_WHEEL_LIMIT_AVAILABLE_WIDTH = 9,              /* mm */
    QUENDO_WHEEL_LIMIT_AVAILABLE_HEIGHT = 10,            /* mm */
    QUENDO_WHEEL_LIMIT_COUNT = 11
};

/* All but the first are the wheel price inputs of the same names. */
enum QuendoWheelOption {
    /* 0 the families without a casing, "O" and "EV"; else "E" and "EQ" in casing 1 (for 1, 3) or 3 (for 2, 4), where
     * 3 and 4 take the casing's variant. */
    QUENDO_WHEEL_OPTION_CASING = 0,
    QUENDO_WHEEL_OPTION_ORIENTATION = 1, /* 0, 1 */
    QUENDO_WHEEL_OPTION_B = 2,           /* 0 to 4 */
    QUENDO_WHEEL_OPTION_ROTOR_TYPE = 3,  /* 0, 2, 3, 4, 6, 8, 10; 1 for each family's preset rotor type and drive */
    QUENDO_WHEEL_OPTION_A = 4,           /* 0, 1, 2, 5, 6 */
    QUENDO_WHEEL_OPTION_DRIVE = 5,       /* 0, 1, 2 */
    QUENDO_WHEEL_OPTION_C = 6,           /* 0, 1 */
    QUENDO_WHEEL_OPTION_FLAGS = 7,
    QUENDO_WHEEL_OPTION_COUNT = 11
};

#define QUENDO_WHEEL_SIZE_LIMITS_MISSING 2401 /* no maximum and no space, a step below 1, or a limit that is NaN */
#define QUENDO_WHEEL_OPTION_INVALID 2402      /* plus the index of the first option that has no allowed value */

/* Up to 27, field n of an entry is element n + QUENDO_WHEEL_FIELD_OFFSET of the wheel results, with at most 5 decimals
 * and, but for pressures and temperatures, without its sign. Field 4 is filled for every wheel, and the weight is that
 * of the price. Fields 37 to 40 are elements 51 to 54. */
#define QUENDO_WHEEL_FIELD_OFFSET 20
enum QuendoWheelField {
    QUENDO_WHEEL_FIELD_RECOVERY_CLASS = 28,
    QUENDO_WHEEL_FIELD_DIAMETER = 29,              /* m */
    QUENDO_WHEEL_FIELD_WELL_HEIGHT = 30,           /* m */
    QUENDO_WHEEL_FIELD_EXHAUST_PRESSURE_LOSS = 31, /* Pa */
    QUENDO_WHEEL_FIELD_SUPPLY_PRESSURE_LOSS = 32,  /* Pa */
    QUENDO_WHEEL_FIELD_CASING_WIDTH = 33,          /* mm */
    QUENDO_WHEEL_FIELD_CASING_HEIGHT = 34,         /* mm; for family "O" the rotor's depth */
    QUENDO_WHEEL_FIELD_CASING_DEPTH = 35,          /* mm */
    QUENDO_WHEEL_FIELD_PRICE = 36,
    QUENDO_WHEEL_FIELD_COUNT = 40
};

/* An order code (118), a warning (5), 40 fields (21 each) and a separator. A wheel with a figure of 1e18 or more, which
 * would need a longer field, fails with 51. */
enum { QUENDO_WHEEL_ENTRY_ROOM = 964 };

/* The most candidates of a run over so many material codes: up to 6 well heights at each diameter of two families,
 * whose ranges span at most 2000 and 2600 mm. `step` is the diameter step as a whole number. */
#define QUENDO_WHEEL_CANDIDATES(materials, step) ((materials)*6 * (2000 / (step) + 2600 / (step) + 2))
#define QUENDO_WHEEL_LIST_ROOM(materials, step) (QUENDO_WHEEL_CANDIDATES(materials, step) * QUENDO_WHEEL_ENTRY_ROOM + 5)

/* Rates and prices every wheel of the materials in `materialCodeList` ("0,1,6") and lists those within the limits, by
 * family, material, diameter and well height. `wellHeightList` (mm: "1.6,2") and `familyCodeList` ("O,EV") narrow the
 * search; null or empty means all. Refusals: "2401" to "2408", "1001" and "1004". */
QUENDO_API void QUENDO_CALL GET_WHEELCALCALL(const double* inputs, const QuendoString* materialCodeList,
                                             QuendoString* list, uint8_t efficiencySelector, const double* limits,
                                             const double* options, const QuendoString* wellHeightList,
                                             const QuendoString* familyCodeList);
QUENDO_API void QUENDO_CALL GET_WHEELCALCALLVB6(const double* inputs, const char* materialCodeList, char* list,
                                                const uint8_t* efficiencySelector, const double* limits,
                                                const double* options, const char* wellHeightList,
                                                const char* familyCodeList);

/* ---- Product list, drawings and printer ------------------------------------------------------------------------- */

/* The data files named here lie in the library's folder, and their lines end with CR LF. */

enum { QUENDO_PRODUCT_LINE_ROOM = 121 };

/* Writes the lines of qprodukt.dat, each cut to 119 characters, trimmed and followed by CR LF; "" when the file cannot
 * be read. `products` needs QUENDO_PRODUCT_LINE_ROOM bytes for each line and one more; twice the file's size and 3
 * bytes are enough too. */
QUENDO_API void QUENDO_CALL GET_PRODUCTS(char* products);

/* A drawing, which the host frees. On Windows it is an HBITMAP (DeleteObject) or an HMETAFILE (DeleteMetaFile). On
 * Linux it addresses a block from malloc (free): a uint32_t byte count, and then the whole bitmap file, or the metafile
 * without its placeable header. */
typedef void* QuendoHandle;

/* Look `name` up, whatever its letter case and outer blanks, in bmp.dat or wmf.dat, and load the .BMP or .WMF file
 * listed there. The handle is null when the name is not listed, or the file is missing, truncated or no picture. */
QUENDO_API void QUENDO_CALL GET_PICTURE(const char* name, QuendoHandle* bitmap);
QUENDO_API void QUENDO_CALL GET_WMF(const char* name, QuendoHandle* metafile);

/* The printers are the first 20 entries of the section [PrinterPorts] in the user's profile, and the default one is
 * the value Device in [Windows]. On Linux the profile is the file win.ini in the library's folder, which is replaced
 * in one step when it changes; there is no spooler, and no window is told of the change. */

enum { QUENDO_PRINTER_NAME_ROOM = 255 };

/* Writes the name of the default printer; "" when it is not one of the printers. */
QUENDO_API void QUENDO_CALL SAVEPRINTERDEFAULT(char* name);

/* Makes a printer the default, whatever the letter case of `name`; the Windows 95 family does it through the spooler.
 * A failure is shown to the user in a message box. */
QUENDO_API void QUENDO_CALL SETPRINTERDEFAULT(const char* name);

/* ---- Diagnostics ------------------------------------------------------------------------------------------------ */

/* These show that a host reaches the library. Each message box waits for the user; on Linux it is a line on standard
 * error. */

/* Answers 0. */
QUENDO_API int32_t QUENDO_CALL TestIt(const void* unread1);

/* Shows the text, the number of its comma-separated fields, and each field. `text` may be null. */
QUENDO_API void QUENDO_CALL AHA(const void* unread1, const QuendoString* text);

/* Shows one fixed message. */
QUENDO_API void QUENDO_CALL AHA2(void);

/* Shows the number. */
QUENDO_API void QUENDO_CALL INCERCARE(const int16_t* number);

#ifdef __cplusplus
}
#endif

#endif
