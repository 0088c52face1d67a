/*
 * Generates numbered runs at preprocessing time by calling the caller's macro M once for each
 * number, in ascending order, and handing the trailing arguments through untouched. Longer runs
 * are put together from shorter ones, down to WM_RUN, WM_RUN2 and WM_RUN5, which paste the number
 * onto the stem. The order matters: SaveDataFamilies.cpp turns a run into an array and finds a
 * member by its position. The same holds for WM_PARTNERS, whose eleven flags have names instead of
 * numbers.
 */
#pragma once

// Runs of members that differ only by a number: WM_1_TO_3(M, bool, isFeatures, ...) is M(bool, isFeatures1, ...) to
// M(bool, isFeatures3, ...).

// clang-format off
#define WM_RUN(M, type, stem, number, ...) M(type, stem##number, __VA_ARGS__)
#define WM_RUN2(M, type, stem, a, b, ...) M(type, stem##a, __VA_ARGS__) M(type, stem##b, __VA_ARGS__)
// Two pairs and a single: 3, 4, 5, 6, 7 becomes (3, 4), (5, 6) and 7.
#define WM_RUN5(M, type, stem, a, b, c, d, e, ...) \
    WM_RUN2(M, type, stem, a, b, __VA_ARGS__) WM_RUN2(M, type, stem, c, d, __VA_ARGS__) M(type, stem##e, __VA_ARGS__)

#define WM_1_TO_3(M, T, S, ...) WM_RUN(M, T, S, 1, __VA_ARGS__) WM_RUN2(M, T, S, 2, 3, __VA_ARGS__)
#define WM_1_TO_4(M, T, S, ...) WM_1_TO_3(M, T, S, __VA_ARGS__) WM_RUN(M, T, S, 4, __VA_ARGS__)
#define WM_0_TO_4(M, T, S, ...) WM_RUN(M, T, S, 0, __VA_ARGS__) WM_1_TO_4(M, T, S, __VA_ARGS__)
#define WM_1_TO_7(M, T, S, ...) WM_RUN2(M, T, S, 1, 2, __VA_ARGS__) WM_RUN5(M, T, S, 3, 4, 5, 6, 7, __VA_ARGS__)
#define WM_0_TO_7(M, T, S, ...) WM_RUN(M, T, S, 0, __VA_ARGS__) WM_1_TO_7(M, T, S, __VA_ARGS__)
#define WM_0_TO_8(M, T, S, ...) WM_0_TO_7(M, T, S, __VA_ARGS__) WM_RUN(M, T, S, 8, __VA_ARGS__)
#define WM_0_TO_9(M, T, S, ...) WM_0_TO_8(M, T, S, __VA_ARGS__) WM_RUN(M, T, S, 9, __VA_ARGS__)
// A piece of its own because runs with different beginnings share it: WM_1_TO_14 puts 1 to 4
// before it, WM_2_TO_20 puts 2 to 4.
#define WM_5_TO_14(M, T, S, ...) \
    WM_RUN5(M, T, S, 5, 6, 7, 8, 9, __VA_ARGS__) \
    WM_RUN5(M, T, S, 10, 11, 12, 13, 14, __VA_ARGS__)
#define WM_1_TO_14(M, T, S, ...) WM_1_TO_4(M, T, S, __VA_ARGS__) WM_5_TO_14(M, T, S, __VA_ARGS__)
#define WM_1_TO_15(M, T, S, ...) WM_1_TO_14(M, T, S, __VA_ARGS__) WM_RUN(M, T, S, 15, __VA_ARGS__)
#define WM_1_TO_17(M, T, S, ...) WM_1_TO_15(M, T, S, __VA_ARGS__) WM_RUN2(M, T, S, 16, 17, __VA_ARGS__)
#define WM_1_TO_19(M, T, S, ...) WM_1_TO_17(M, T, S, __VA_ARGS__) WM_RUN2(M, T, S, 18, 19, __VA_ARGS__)
#define WM_2_TO_20(M, T, S, ...) \
    WM_RUN(M, T, S, 2, __VA_ARGS__) \
    WM_RUN2(M, T, S, 3, 4, __VA_ARGS__) \
    WM_5_TO_14(M, T, S, __VA_ARGS__) \
    WM_RUN5(M, T, S, 15, 16, 17, 18, 19, __VA_ARGS__) \
    WM_RUN(M, T, S, 20, __VA_ARGS__)
#define WM_0_TO_20(M, T, S, ...) WM_RUN2(M, T, S, 0, 1, __VA_ARGS__) WM_2_TO_20(M, T, S, __VA_ARGS__)
// 21 members from 0 to 20, three fives and the last one make 37.
#define WM_0_TO_36(M, T, S, ...) \
    WM_0_TO_20(M, T, S, __VA_ARGS__) \
    WM_RUN5(M, T, S, 21, 22, 23, 24, 25, __VA_ARGS__) \
    WM_RUN5(M, T, S, 26, 27, 28, 29, 30, __VA_ARGS__) \
    WM_RUN5(M, T, S, 31, 32, 33, 34, 35, __VA_ARGS__) \
    WM_RUN(M, T, S, 36, __VA_ARGS__)

// One flag for each supply partner: isBoltInProgress, isUberInProgress and so on.
#define WM_PARTNERS(M, T, state, ...) \
    M(T, isBolt##state, __VA_ARGS__) M(T, isUber##state, __VA_ARGS__) M(T, isUklon##state, __VA_ARGS__) \
    M(T, isGojek##state, __VA_ARGS__) M(T, isDidi##state, __VA_ARGS__) M(T, isLyft##state, __VA_ARGS__) \
    M(T, isGett##state, __VA_ARGS__) M(T, isGrab##state, __VA_ARGS__) M(T, isVia##state, __VA_ARGS__) \
    M(T, isCurb##state, __VA_ARGS__) M(T, isOzo##state, __VA_ARGS__)
// clang-format on
